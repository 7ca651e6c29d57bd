// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The program's style: Fusion, which honours the design's per-control colours
// on every desktop, with five differences.
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle(); // on a new Fusion

    // Fusion opens a pick-only list as a menu: in the menu's colours, and for
    // the 151 years as tall as the screen. A list below the box keeps the
    // box's colours and shows a dozen rows with a scroll bar.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Every menu bar asks for the icon of its overflow button when it is
    // made. Fusion reads it from a file, which wakes every image plug-in
    // installed; this one is drawn once for each ink it is asked in.
    //
    // A dialog button (OK, Yes, No, ...) is asked for its icon only where the
    // platform theme wants icons on such buttons. Qt then takes it from the
    // desktop's icon theme or, lacking one there, draws its own (a green
    // arrow, coloured balls) that no desktop shows. Here a button gets the
    // icon theme's picture or none.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Fusion draws a group box's frame from a picture file too, which wakes
    // the plug-ins at the first paint; this draws it itself.
    //
    // Fusion draws an edge a shade darker than the window behind it: on the
    // design's black windows, or a dark theme's, a box, a list, a button or
    // a frame loses its edge. Each edge here stands out at least 3:1 from
    // what surrounds the control, as do scroll-bar handles from their groove.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    // Drawn once for each edge colour: most windows have a group box.
    mutable QHash<QRgb, QPixmap> m_groupBoxFrames;
    mutable QHash<QRgb, QIcon> m_overflowIcons;
};

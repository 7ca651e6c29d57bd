// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ProgramStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Two chevrons pointing right, in the given ink, at the sizes a menu bar's
// button asks for at one and two times scale.
QIcon chevrons(const QColor &ink)
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const qreal s = size / 16.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (qreal x : {4.0, 9.0}) {
            QPainterPath chevron;
            chevron.moveTo(x * s, 4 * s);
            chevron.lineTo((x + 3) * s, 8 * s);
            chevron.lineTo(x * s, 12 * s);
            painter.drawPath(chevron);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The freedesktop icon name of a dialog button's picture, as icon themes
// file it: empty for a button with no such name, nothing for a picture that
// is not a dialog button's.
std::optional<QLatin1String> dialogButtonIconName(QStyle::StandardPixmap pixmap)
{
    switch (pixmap) {
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogYesButton:
    case QStyle::SP_DialogYesToAllButton:
        return QLatin1String("dialog-ok");
    case QStyle::SP_DialogCancelButton:
    case QStyle::SP_DialogNoButton:
    case QStyle::SP_DialogNoToAllButton:
    case QStyle::SP_DialogAbortButton:
        return QLatin1String("dialog-cancel");
    case QStyle::SP_DialogCloseButton:
        return QLatin1String("window-close");
    case QStyle::SP_DialogOpenButton:
        return QLatin1String("document-open");
    case QStyle::SP_DialogSaveButton:
    case QStyle::SP_DialogSaveAllButton:
        return QLatin1String("document-save");
    case QStyle::SP_DialogHelpButton:
        return QLatin1String("help-contents");
    case QStyle::SP_DialogResetButton:
    case QStyle::SP_RestoreDefaultsButton:
        return QLatin1String("document-revert");
    case QStyle::SP_DialogDiscardButton:
        return QLatin1String("edit-delete");
    case QStyle::SP_DialogRetryButton:
        return QLatin1String("view-refresh");
    case QStyle::SP_DialogApplyButton:
    case QStyle::SP_DialogIgnoreButton:
        return QLatin1String();
    default:
        return std::nullopt;
    }
}
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a control stands on: the nearest of its parents that paints
// its own background.
QColor surroundingsOf(const QWidget *widget, const QStyleOption *option)
{
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return option->palette.color(QPalette::Window);
}

// The grey nearest to mid grey that stands out at least 3:1 (WCAG's figure
// for the edges of controls) from each colour around it; failing that, the
// one that stands out most from the least different of them.
QColor edgeOn(std::initializer_list<QColor> around)
{
    static QHash<QList<QRgb>, QColor> chosen;
    QList<QRgb> key;
    for (const QColor &c : around)
        key.append(c.rgb());
    if (const auto found = chosen.constFind(key); found != chosen.cend())
        return *found;
    QColor best;
    double bestLeast = 0;
    for (int step = 0; step <= 2 * 0x80; ++step) {
        // 0x76, 0x77, 0x75, 0x78, 0x74, ...: outward from mid grey.
        const int grey = 0x76 + (step % 2 ? (step + 1) / 2 : -(step / 2));
        if (grey < 0 || grey > 0xff)
            continue;
        const QColor edge(grey, grey, grey);
        double least = 99;
        for (const QColor &c : around)
            least = std::min(least, contrast(edge, c));
        if (least >= 3.0)
            return chosen[key] = edge;
        if (least > bestLeast)
            bestLeast = least, best = edge;
    }
    return chosen[key] = best;
}

// Draws the edge over the one Fusion drew, where Fusion's own (a shade
// darker than the window) is too faint against the surroundings.
void drawEdge(QPainter *painter, const QRect &rect, std::initializer_list<QColor> around, const QPalette &palette,
              qreal radius)
{
    const QColor fusions = palette.color(QPalette::Window).darker(140);
    if (std::all_of(around.begin(), around.end(), [&](const QColor &c) { return contrast(fusions, c) >= 3.0; }))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setPen(edgeOn(around));
    painter->setBrush(Qt::NoBrush);
    if (radius > 0)
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    else
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (const std::optional<QLatin1String> name = dialogButtonIconName(standardIcon))
        return name->isEmpty() || !QIcon::hasThemeIcon(*name) ? QIcon() : QIcon::fromTheme(*name);
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QColor ink = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    QIcon &icon = m_overflowIcons[ink.rgba()];
    if (icon.isNull())
        icon = chevrons(ink);
    return icon;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        switch (element) {
        case PE_Frame:
        case PE_FrameMenu:
            if (widget && widget->windowType() == Qt::Popup) {
                // A list's pop-up opens over the window's controls: its edge
                // stands out from the list, the window and a button's face,
                // which Fusion shades up to a quarter lighter than its colour.
                const QColor face = QApplication::palette().color(QPalette::Button);
                drawEdge(painter, option->rect,
                         {option->palette.color(QPalette::Base), surroundingsOf(widget, option), face,
                          face.lighter(125)},
                         option->palette, 0);
            } else {
                drawEdge(painter, option->rect, {surroundingsOf(widget, option)}, option->palette, 0);
            }
            break;
        case PE_FrameLineEdit:
        case PE_PanelButtonCommand:
            drawEdge(painter, option->rect, {surroundingsOf(widget, option)}, option->palette, 2);
            break;
        default:
            break;
        }
        return;
    }
    // Where Fusion puts its frame: below the title, or 3 pixels down without one.
    constexpr int topGap = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? topGap
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) + topGap;
    // Drawn once for each edge colour into a small picture whose corners are
    // kept and whose middle is stretched: an antialiased frame the size of the
    // box costs far more. The frame parts the box's own background.
    const QColor around = widget && widget->autoFillBackground() ? widget->palette().color(widget->backgroundRole())
                                                                 : surroundingsOf(widget, option);
    const QColor edge = edgeOn({around});
    constexpr int corner = 6;
    QPixmap &picture = m_groupBoxFrames[edge.rgba()];
    if (picture.isNull()) {
        QPixmap pixmap(2 * corner + 2, 2 * corner + 2);
        pixmap.fill(Qt::transparent);
        QPainter frame(&pixmap);
        frame.setRenderHint(QPainter::Antialiasing);
        frame.setPen(edge);
        frame.drawRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        frame.end();
        picture = pixmap;
    }
    // Measured from the whole box, whatever part of it the caller passes
    // (Qt 6.4's Fusion passes the box, 6.8's the frame already moved down):
    // the frame stands in one place on every Qt.
    const QRect boxRect = box ? box->rect() : option->rect;
    qDrawBorderPixmap(painter, boxRect.adjusted(1, top + 1, 0, 0), QMargins(corner, corner, corner, corner), picture);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    // The handle's edge against its groove, which Fusion shades from the
    // window's colour and the button's, up to a quarter lighter.
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    const QColor face = option->palette.color(QPalette::Button);
    if (!handle.isEmpty())
        drawEdge(painter, handle, {option->palette.color(QPalette::Window), face, face.lighter(125)}, option->palette,
                 0);
}

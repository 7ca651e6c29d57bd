#include "ProgramStyle.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {
// Two chevrons pointing right, drawn in the given ink at whatever size is
// asked for, and only when the button is shown: the menu bar asks for the
// icon when it is made, and most never overflow.
class ChevronIconEngine : public QIconEngine
{
public:
    explicit ChevronIconEngine(const QColor &ink)
        : m_ink(ink)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal s = qMin(rect.width(), rect.height()) / 16.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->setPen(QPen(m_ink, 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (qreal x : {4.0, 9.0}) {
            QPainterPath chevron;
            chevron.moveTo(x * s, 4 * s);
            chevron.lineTo((x + 3) * s, 8 * s);
            chevron.lineTo(x * s, 12 * s);
            painter->drawPath(chevron);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ChevronIconEngine(m_ink); }

private:
    QColor m_ink;
};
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
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QColor ink = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    return QIcon(new ChevronIconEngine(ink));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts its frame: below the title, or 3 pixels down without one.
    constexpr int topGap = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? topGap
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) + topGap;
    // Drawn once into a small picture whose corners are kept and whose middle
    // is stretched: an antialiased frame the size of the box costs far more.
    constexpr int corner = 6;
    if (m_groupBoxFrame.isNull()) {
        QPixmap pixmap(2 * corner + 2, 2 * corner + 2);
        pixmap.fill(Qt::transparent);
        QPainter frame(&pixmap);
        frame.setRenderHint(QPainter::Antialiasing);
        frame.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        frame.setBrush(QColor(0, 0, 0, 3));
        frame.drawRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        frame.end();
        m_groupBoxFrame = pixmap;
    }
    qDrawBorderPixmap(painter, option->rect.adjusted(1, top + 1, 0, 0), QMargins(corner, corner, corner, corner),
                      m_groupBoxFrame);
}

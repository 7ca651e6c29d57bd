#include "ProgramStyle.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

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
    // Measured from the whole box, whatever part of it the caller passes
    // (Qt 6.4's Fusion passes the box, 6.8's the frame already moved down):
    // the frame stands in one place on every Qt.
    const QRect boxRect = box ? box->rect() : option->rect;
    qDrawBorderPixmap(painter, boxRect.adjusted(1, top + 1, 0, 0), QMargins(corner, corner, corner, corner),
                      m_groupBoxFrame);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Controls.h"

#include "BuildConfig.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Twips {
int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect rect(int left, int top, int width, int height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, toPixels(left + width) - x, toPixels(top + height) - y};
}
} // namespace Twips

namespace Controls {

QString programTitle()
{
    return QStringLiteral("Qel Vexora " QV_SHORT_VERSION);
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

QString familyToAskFor(const QString &designFamily)
{
    // A family Qt does not find sends it to fontconfig for that family's
    // whole fallback list at once, a slow query for each style; a family
    // it finds looks for fallbacks only when a character is missing.
    static const QStringList installed = QFontDatabase::families();
    QStringList candidates{designFamily};
    candidates += QFont::substitutes(designFamily);
    for (const QString &family : std::as_const(candidates)) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&family](const QString &name) {
            return name.compare(family, Qt::CaseInsensitive) == 0;
        });
        if (found != installed.end())
            return *found; // as the font database spells it
    }
    return designFamily;
}

QFont designFont(const char *family, double points, bool bold, bool underline)
{
    QFont font(familyToAskFor(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont verdana(double points, bool bold, bool underline)
{
    return designFont("Verdana", points, bold, underline);
}

namespace {
const char fixedTextProperty[] = "qvFixedTextColor";

// Gives the widget the design palette's colour for each role it has not set itself.
void pinRoles(QWidget *widget, const QPalette &design, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette pal = widget->palette();
    bool changed = false;
    for (QPalette::ColorRole role : roles) {
        if (pal.isBrushSet(QPalette::Active, role))
            continue;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setBrush(group, role, design.brush(group, role));
        changed = true;
    }
    if (changed)
        widget->setPalette(pal);
}

void pinAllRoles(QWidget *widget, const QPalette &design)
{
    QPalette pal = widget->palette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        if (role == QPalette::NoRole || pal.isBrushSet(QPalette::Active, role))
            continue;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setBrush(group, role, design.brush(group, role));
    }
    widget->setPalette(pal);
}

// The widget whose background shows behind a transparent widget.
QWidget *backdropOf(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        const auto *area = w->parentWidget() ? qobject_cast<QAbstractScrollArea *>(w->parentWidget()) : nullptr;
        if (w->autoFillBackground() || w->isWindow() || (area && area->viewport() == w))
            return w;
    }
    return widget;
}
} // namespace

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, color);
    widget->setPalette(pal);
    widget->setProperty(fixedTextProperty, true);
}

QPalette designPalette()
{
    // Spelled out, not read from the style: a platform theme (GTK's dark
    // one, say) changes what the style calls its standard palette.
    struct Role
    {
        QPalette::ColorRole role;
        QRgb active, inactive, disabled;
    };
    static constexpr Role light[] = {
        {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const Role &r : light) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.active));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.inactive));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

void keepDesignContrast(QWidget *window)
{
    const QPalette design = designPalette();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->property(fixedTextProperty).toBool())
            continue;
        // The surfaces the widget paints itself: a button's face and bevel, a box's base.
        pinRoles(widget, design,
                 {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                  QPalette::Shadow, QPalette::Base, QPalette::AlternateBase});
        if (widget->autoFillBackground()) {
            pinRoles(widget, design, {QPalette::Window});
            continue;
        }
        // A transparent widget shows its backdrop: that one takes the light
        // theme whole, so its other texts stay readable on it as well.
        QWidget *backdrop = backdropOf(widget);
        if (backdrop != widget && !backdrop->palette().isBrushSet(QPalette::Active, backdrop->backgroundRole()))
            pinAllRoles(backdrop, design);
    }
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setFixedClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}

QWidget *addBlackClientArea(QMainWindow *window, int widthTwips, int heightTwips)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    setBackground(client, Colors::Black);
    client->setFont(verdana(8.25));
    setFixedClientSize(client, widthTwips, heightTwips);
    window->setCentralWidget(client);
    return client;
}

namespace {
// The frame around the window's client area as the window system reports it
// now; none while the window manager has not framed the window. Read from
// the window itself each time: a manager reframing a window can be caught
// half way, with a frame smaller than the client area, which counts as none.
QMargins frameMarginsOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
}

// Puts the client area where the frame around it is centred on the point,
// or as near as the screen's free area allows (its top left corner first).
// The client's own geometry, not move(): a window's position includes a
// frame Qt may not have caught up with.
void placeFrameCentred(QWidget *window, const QMargins &margins, const QPoint &centre)
{
    QRect frame = window->geometry().marginsAdded(margins);
    frame.moveCenter(centre);
    const QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = window->screen(); // a point off every screen
    if (screen) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    }
    window->setGeometry(frame.marginsRemoved(margins));
}

// Watches a window placed before its window manager framed it, and centres
// it again, once, when the frame becomes known, if the window is still where
// it was put: framing leaves either the client area there or the frame's
// corner. Right after a window is shown the window system may still report
// an older place or size for a moment; a window the user moved elsewhere is
// left there. The watch ends when the window is hidden, and after a few
// seconds: a desktop without a manager has no frame to wait for.
class FrameCentring : public QObject
{
public:
    FrameCentring(QWidget *window, const QPoint &centre)
        : QObject(window)
        , m_window(window)
        , m_centre(centre)
        , m_placed(window->geometry())
    {
        m_clock.start();
        connect(&m_poll, &QTimer::timeout, this, &FrameCentring::check);
        m_poll.start(10);
    }

private:
    void check()
    {
        if (!m_window->isVisible() || m_clock.hasExpired(5000)) {
            finish();
            return;
        }
        const QMargins margins = frameMarginsOf(m_window);
        if (margins.isNull())
            return;
        const QRect client = m_window->geometry();
        const QPoint corner = client.topLeft() - QPoint(margins.left(), margins.top());
        if (client.size() != m_placed.size()
            || (client.topLeft() != m_placed.topLeft() && corner != m_placed.topLeft()))
            return;
        placeFrameCentred(m_window, margins, m_centre);
        finish();
    }

    void finish()
    {
        m_poll.stop();
        deleteLater();
    }

    QWidget *m_window;
    QPoint m_centre;
    QRect m_placed;
    QTimer m_poll;
    QElapsedTimer m_clock;
};
} // namespace

QRect frameGeometryOf(const QWidget *window)
{
    return window->geometry().marginsAdded(frameMarginsOf(window));
}

void centerFrameOn(QWidget *window, const QPoint &centre)
{
    const QMargins margins = frameMarginsOf(window);
    placeFrameCentred(window, margins, centre);
    if (margins.isNull() && window->isVisible())
        new FrameCentring(window, centre);
}

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    centerFrameOn(window, screen->availableGeometry().center());
}

namespace {
class CenterOnFirstShow : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            centerOnScreen(static_cast<QWidget *>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void centerWhenFirstShown(QWidget *window)
{
    window->installEventFilter(new CenterOnFirstShow(window));
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, const QColor &color,
                 Qt::Alignment align, bool wordWrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(align);
    label->setWordWrap(wordWrap);
    setTextColor(label, color);
    return label;
}

QMenu *addMenu(QMenuBar *bar, const char *text, const char *name)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("Menus", text));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *addMenuItem(QMenu *menu, const char *text, const char *name)
{
    QAction *action = menu->addAction(QCoreApplication::translate("Menus", text));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction *addMenuSeparator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction *addMenuBarItem(QMenuBar *bar, const char *text, const char *name)
{
    QAction *action = bar->addAction(QCoreApplication::translate("Menus", text));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace Controls

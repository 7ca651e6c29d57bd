// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Small helpers that let each window's layout read like its design: twip
// positions, design fonts and colours.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace Twips {
// 15 twips are one pixel at 96 dpi; Qt scales pixels for other screens.
int toPixels(int twips);
QRect rect(int left, int top, int width, int height);
} // namespace Twips

namespace Colors {
inline const QColor Orange{255, 128, 0};
inline const QColor LightOrange{255, 192, 128};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor Yellow{255, 255, 0};
inline const QColor DarkBlue{0, 0, 192};
} // namespace Colors

namespace Controls {

// "Qel Vexora 1.0": every window's title, with the build's version.
QString programTitle();

void place(QWidget *widget, int left, int top, int width, int height);
// The design's font family where it is installed, else the first installed
// stand-in of those set with QFont::insertSubstitution.
QString familyToAskFor(const QString &designFamily);
QFont designFont(const char *family, double points, bool bold = false, bool underline = false);
QFont verdana(double points, bool bold = false, bool underline = false);
// Fixes the text colour; keepDesignContrast then fixes what it is drawn on.
void setTextColor(QWidget *widget, const QColor &color);
// The light theme the design's colours were chosen against (Fusion's own,
// whatever theme the desktop has).
QPalette designPalette();
// Wherever a window's design fixes a text colour, the surface under that text
// (a button's face, a box's base, the backdrop a transparent label shows) is
// fixed to the light theme's colour too, so a dark desktop theme cannot put
// navy text on dark grey. Call once a window's controls exist.
void keepDesignContrast(QWidget *window);
void setBackground(QWidget *widget, const QColor &color); // opaque
void setFixedClientSize(QWidget *window, int widthTwips, int heightTwips);
// A main window's fixed client area: black, in the window font, laid out by hand.
QWidget *addBlackClientArea(QMainWindow *window, int widthTwips, int heightTwips);
// The window's frame, title bar and borders included, as the window system
// reports it now: the client area alone while no window manager framed it.
QRect frameGeometryOf(const QWidget *window);
// Moves a window so that its frame is centred on the point, as far as the
// screen there lets it: the frame is kept on the screen. A window manager
// reports the frame only after it has framed the window: until then the
// frame is taken to be the client area, and the window is centred once more
// as soon as the frame is known, unless it has been moved from where it was
// put.
void centerFrameOn(QWidget *window, const QPoint &centre);
void centerOnScreen(QWidget *window);
// The window opens centred on its screen the first time it is shown.
void centerWhenFirstShown(QWidget *window);

// Menus whose items carry the design's names as object names.
// Menu texts are given as QT_TRANSLATE_NOOP("Menus", ...) and shown translated.
QMenu *addMenu(QMenuBar *bar, const char *text, const char *name);
QAction *addMenuItem(QMenu *menu, const char *text, const char *name);
QAction *addMenuSeparator(QMenu *menu, const char *name);
QAction *addMenuBarItem(QMenuBar *bar, const char *text, const char *name); // acts itself, no drop-down

// A label the design treats as a plain caption: transparent unless made opaque.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, const QColor &color,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wordWrap = false);

} // namespace Controls

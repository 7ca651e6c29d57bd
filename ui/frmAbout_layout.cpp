// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The About window's layout: positions in twips, fonts and colours as designed.
#include "Controls.h"
#include "Launchers.h"
#include "LinkLabel.h"
#include "frmAbout.h"
#include "web/WebLinks.h"
#include "web/Wording.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QUrl>

namespace {
// The design's link boxes are a little narrow for this font; a link keeps its
// right edge and grows to the left when its text needs more room.
void placeLink(LinkLabel *label, int left, int top, int width, int height)
{
    // The rect starts as the designed box, and its right edge stays put from here on.
    QRect r = Twips::rect(left, top, width, height);
    // The pixel width of the text in the label's own font, plus 2 pixels.
    const int need = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
    // Example: the box's left is 100 and its width 270, so right() is 369; the text needs 290, so
    // left becomes 369 + 1 - 290 = 80 and the width becomes exactly 290. A box that is already
    // wide enough is never shrunk.
    if (need > r.width())
        r.setLeft(r.right() + 1 - need);
    label->setGeometry(r);
}
} // namespace

void frmAbout::setupLayout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Controls::programTitle());
    // With no minimise or maximise hints, the title bar offers only the system menu and the close
    // box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Child widgets inherit this palette, so every control below starts out black unless it sets
    // its own colours.
    Controls::setBackground(this, Colors::Black);
    setFont(Controls::verdana(8.25));
    // The client size is fixed, so the twip positions below stay where they were designed.
    Controls::setFixedClientSize(this, 7065, 3420);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The application's window icon is drawn at 32 by 32 pixels.
    picIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    // The image has no text, so a screen reader gets this name instead.
    picIcon->setAccessibleName(QStringLiteral("Qel Vexora"));
    Controls::place(picIcon, 60, 60, 480, 480);

    Label2 = Controls::addLabel(this, "Label2", Controls::programTitle(), Controls::verdana(9.75, true),
                                Colors::Orange);
    Controls::place(Label2, 720, 60, 2355, 240);

    Label1 = Controls::addLabel(this, "Label1", Wording::aboutDescription(), Controls::verdana(8.25), Colors::Orange,
                                Qt::AlignLeft | Qt::AlignTop, true);
    Controls::place(Label1, 720, 390, 6195, 1215);

    lblHomePage = new LinkLabel(this);
    lblHomePage->setObjectName(QStringLiteral("lblHomePage"));
    // Only the host of the maker's home address is shown, without scheme or path; the click itself
    // opens the page by its Page id.
    lblHomePage->setText(
        QCoreApplication::translate("frmAbout", "Visit us at %1").arg(QUrl(WebLinks::MakerHomeAddress()).host()));
    lblHomePage->setFont(Controls::verdana(8.25, false, true));
    // A screen reader is told where the link leads, which the visible text does not say.
    lblHomePage->setAccessibleDescription(opensInBrowser(WebLinks::Page::HomePage));
    Controls::setTextColor(lblHomePage, Colors::LightOrange);
    // placeLink, not Controls::place, so a longer translation widens the box to the left.
    placeLink(lblHomePage, 2865, 1605, 4050, 195);

    Label3 = Controls::addLabel(this, "Label3", Wording::aboutFullBrandOffer(), Controls::verdana(8.25, true),
                                Colors::White, Qt::AlignLeft | Qt::AlignTop, true);
    Controls::place(Label3, 60, 2040, 6885, 435);

    lblCoBrand = new LinkLabel(this);
    lblCoBrand->setObjectName(QStringLiteral("lblCoBrand"));
    lblCoBrand->setText(QCoreApplication::translate("frmAbout", "Click here for more details"));
    lblCoBrand->setFont(Controls::verdana(8.25, false, true));
    lblCoBrand->setAccessibleDescription(opensInBrowser(WebLinks::Page::FullBrandPage));
    Controls::setTextColor(lblCoBrand, Colors::LightOrange);
    placeLink(lblCoBrand, 4650, 2475, 2295, 195);

    // A white line two pixels wide across the whole window.
    Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Controls::setBackground(Line2, Colors::White);
    // A rect of zero height still gives the line's pixel x, y and width; the height is set to 2
    // pixels on the next line. Its span, from -30 to 7080 twips, runs past both edges of the
    // 7065-twip client.
    const QRect line = Twips::rect(-30, 2910, 7110, 0);
    Line2->setGeometry(line.x(), line.y(), line.width(), 2);

    cmdOK = new QPushButton(QCoreApplication::translate("frmAbout", "OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(Controls::verdana(8.25));
    cmdOK->setDefault(true); // Enter closes; Esc closes as the dialog's cancel
    // The application palette overrides the black one inherited from the window, so the button
    // keeps the system's look.
    cmdOK->setPalette(QApplication::palette());
    Controls::place(cmdOK, 5730, 3000, 1260, 345);
    // The OK button starts with focus, so Enter or Space acts on it as soon as the window opens.
    cmdOK->setFocus();
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The exit screen's layout: positions in twips, fonts and colours as designed.
#include "Controls.h"
#include "FocusedButtonEnter.h"
#include "Launchers.h"
#include "LinkLabel.h"
#include "PlainPasteBoxes.h"
#include "frmNagScreen2.h"
#include "web/TellAFriend.h"
#include "web/WebLinks.h"
#include "web/Wording.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Builds a titled group box that fills its own background with navy and draws its title in white,
// bold 9.75-point Verdana. Without setAutoFillBackground(true) the Window colour in its palette
// would not be painted, and the form behind would show through.
QGroupBox *addNavyFrame(QWidget *parent, const char *name, const QString &title)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(Controls::verdana(9.75, true));
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Colors::Navy);
    pal.setColor(QPalette::WindowText, Colors::White);
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}

// Creates a one-line box 3375 by 285 twips whose starting text is the given string as real text,
// not a placeholder, so the user overwrites it. The same string becomes its accessible name.
QLineEdit *addBox(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(Controls::verdana(8.25));
    box->setAccessibleName(text);
    // A child widget inherits its parent's palette, so the box would pick up the frame's navy and
    // white. Resetting it to the application palette keeps the usual box colours.
    QPalette pal = QApplication::palette();
    box->setPalette(pal);
    Controls::place(box, left, top, 3375, 285);
    return box;
}
} // namespace

void frmNagScreen2::setupLayout()
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(Controls::programTitle());
    // Stays above every other window, as long as it is open.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    Controls::setBackground(this, Colors::White);
    setFont(Controls::verdana(8.25));
    // The client area is 11115 by 4725 twips. Frame6 ends at 7320 + 3735 = 11055 across and 120 +
    // 4575 = 4695 down, so it fits inside.
    Controls::setFixedClientSize(this, 11115, 4725);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Shows the application's window icon at 32 by 32 pixels in a square of 540 twips.
    Picture1->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFocusPolicy(Qt::TabFocus); // a picture box takes part in the tab order
    Picture1->setAccessibleName(QStringLiteral("Qel Vexora"));
    Controls::place(Picture1, 360, 120, 540, 540);

    Label1 = Controls::addLabel(this, "Label1", Controls::programTitle(), Controls::designFont("MS Sans Serif", 18),
                                Colors::Black);
    Controls::place(Label1, 1080, 240, 3570, 435);

    // Created with no text. The nag text is not set in this layout.
    Label2 = Controls::addLabel(this, "Label2", QString(), Controls::verdana(9.75, true), Colors::Black,
                                Qt::AlignLeft | Qt::AlignTop, true);
    Controls::place(Label2, 120, 840, 6975, 1095);

    Check1 = new QPushButton(Wording::siteInvitation(), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Being checkable, the button stays down after a click until it is clicked again.
    Check1->setCheckable(true);
    Check1->setFont(Controls::verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    Check1->setAccessibleDescription(opensInBrowser(WebLinks::Page::HomePage));
    Controls::setTextColor(Check1, Colors::DarkBlue);
    Controls::place(Check1, 30, 2040, 7185, 555);

    // The ampersand makes Alt+X the button's shortcut.
    cmdClose = new QPushButton(QCoreApplication::translate("frmNagScreen2", "E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    Controls::place(cmdClose, 6000, 2760, 1245, 375);

    Frame2 = addNavyFrame(this, "Frame2", QCoreApplication::translate("frmNagScreen2", "Refer A Friend"));
    Controls::place(Frame2, 120, 3240, 7065, 1455);
    using TellAFriend::Box;
    // The boxes sit in a two-by-two grid inside Frame2. The right column starts at 3600 and ends
    // at 3600 + 3375 = 6975, inside the frame's 7065-twip width.
    txtName = addBox(Frame2, "txtName", TellAFriend::placeholder(Box::Name), 85, 360);
    txtEmail = addBox(Frame2, "txtEmail", TellAFriend::placeholder(Box::Email), 3600, 360);
    txtFriendName = addBox(Frame2, "txtFriendName", TellAFriend::placeholder(Box::FriendName), 85, 720);
    txtFriendEmail = addBox(Frame2, "txtFriendEmail", TellAFriend::placeholder(Box::FriendEmail), 3600, 720);
    cmdSubmit = new QPushButton(QCoreApplication::translate("frmNagScreen2", "Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setFont(Controls::verdana(8.25, true));
    // Resets the palette for the same reason as the boxes: the button would otherwise take on the
    // frame's navy and white.
    cmdSubmit->setPalette(QApplication::palette());
    Controls::place(cmdSubmit, 1920, 1080, 3375, 285);
    // Lies outside the frame's visible area: never seen, but in the tab order.
    txtMessage = new PlainPastePlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    // The message box starts with its placeholder text followed by one newline.
    txtMessage->setPlainText(TellAFriend::placeholder(Box::Message) + QLatin1Char('\n'));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With this set, Tab moves focus to the next control instead of typing a tab character into
    // the message.
    txtMessage->setTabChangesFocus(true);
    txtMessage->setAccessibleName(TellAFriend::placeholder(Box::Message));
    Controls::place(txtMessage, 4800, 3600, 1815, 495);

    // This frame fills the right-hand column of the window, beside the nag text and the referral
    // form.
    Frame6 = addNavyFrame(this, "Frame6", QCoreApplication::translate("frmNagScreen2", "Download Orvanti"));
    Controls::place(Frame6, 7320, 120, 3735, 4575);
    Label3 = Controls::addLabel(Frame6, "Label3", Wording::otherProgramsInvitation(), Controls::verdana(9),
                                Colors::White, Qt::AlignLeft | Qt::AlignTop, true);
    Controls::place(Label3, 120, 360, 3495, 3855);
    lblGoToHome = new LinkLabel(Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setText(QCoreApplication::translate("frmNagScreen2", "Click Here To Visit Orvanti"));
    lblGoToHome->setFont(Controls::verdana(9, true, true));
    lblGoToHome->setAccessibleDescription(opensInBrowser(WebLinks::Page::SoftwareCollection));
    Controls::setTextColor(lblGoToHome, Colors::Yellow);
    Controls::place(lblGoToHome, 75, 4250, 3585, 210);

    answerEnterWhenFocused({cmdClose, Check1, cmdSubmit});

    // Focus order: Exit, the site button, the icon, then the form.
    QWidget *order[] = {cmdClose, Check1,         Picture1,      txtName,   cmdSubmit,
                        txtEmail, txtFriendEmail, txtFriendName, txtMessage};
    // Chains each widget to the next, from order[0] to order[1] up to order[7] to order[8], so
    // nine widgets take eight calls. The form's own order, Name, Submit, Email, friend's email,
    // friend's name, then Message, comes from this list and not from the order the widgets were
    // created in.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "frmNagScreen2.h"

#include "Controls.h"
#include "Launchers.h"
#include "LinkLabel.h"
#include "MessageBoxes.h"
#include "engine/TextUtil.h"
#include "web/TellAFriend.h"
#include "web/Wording.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmNagScreen2::frmNagScreen2(const QString &supportMessage, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose); // a closed window is gone; the next use creates a new one
    // The layout must come first, because every later step uses controls that setupLayout creates.
    setupLayout();
    Controls::centerWhenFirstShown(this);
    connectHandlers();
    // Form_Load runs after the handlers are connected and gives the first focus to the Close
    // button, which has no filter.
    Form_Load(supportMessage);
}

void frmNagScreen2::connectHandlers()
{
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    // This is toggled, not clicked, so a change made from code with setChecked also reaches
    // Check1_Click, which its early return deals with.
    connect(Check1, &QPushButton::toggled, this, &frmNagScreen2::Check1_Click);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    // The same filter serves all five boxes, and eventFilter tells them apart by the watched
    // pointer.
    for (QObject *box : std::initializer_list<QObject *>{txtName, txtEmail, txtFriendName, txtFriendEmail, txtMessage})
        box->installEventFilter(this);
}

void frmNagScreen2::Form_Load(const QString &supportMessage)
{
    Label2->setText(supportMessage);
    cmdClose->setFocus();
}

QString frmNagScreen2::messageText() const
{
    QString text = txtMessage->toPlainText();
    // For example, "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString frmNagScreen2::placeholderOf(QObject *box) const
{
    using TellAFriend::Box;
    using TellAFriend::placeholder;
    if (box == txtName)
        return placeholder(Box::Name);
    if (box == txtEmail)
        return placeholder(Box::Email);
    if (box == txtMessage)
        return placeholder(Box::Message);
    if (box == txtFriendName)
        return placeholder(Box::FriendName);
    if (box == txtFriendEmail)
        return placeholder(Box::FriendEmail);
    // Any other object has no placeholder and gets an empty string.
    return {};
}

QString frmNagScreen2::textOf(QObject *box) const
{
    if (box == txtMessage)
        return messageText();
    // Every box except txtMessage is taken to be a QLineEdit; only the five filtered boxes are
    // passed here.
    return static_cast<QLineEdit *>(box)->text();
}

void frmNagScreen2::setTextOf(QObject *box, const QString &text)
{
    if (box == txtMessage)
        txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

void frmNagScreen2::GotFocus(QObject *box)
{
    // A box that still shows its placeholder, once blanks are trimmed, is emptied for typing.
    // Typed text that matches the placeholder is cleared too.
    if (trimBlanks(textOf(box)) == placeholderOf(box))
        setTextOf(box, QString());
}

void frmNagScreen2::LostFocus(QObject *box)
{
    // A box left empty or holding only blanks gets its placeholder back.
    if (trimBlanks(textOf(box)).isEmpty())
        setTextOf(box, placeholderOf(box));
}

bool frmNagScreen2::KeyPress(QObject *box, QKeyEvent *event)
{
    // Only a typed space in one of the two email boxes is refused; every other key and box passes.
    if ((box != txtEmail && box != txtFriendEmail) || event->text() != QLatin1String(" "))
        return false;
    MessageBoxes::MsgBox(QCoreApplication::translate("frmNagScreen2", "Email Address Cannot Contain Space"),
                         MessageBoxes::vbCritical);
    // The message box took the focus, so it is handed back to the box where the space was typed.
    static_cast<QWidget *>(box)->setFocus();
    return true; // the key is discarded
}

void frmNagScreen2::runGotFocusDue()
{
    if (QObject *box = m_gotFocusDue) {
        // The pointer is cleared before GotFocus runs, so when both the queued call and an input
        // event arrive, only the first one runs it.
        m_gotFocusDue = nullptr;
        GotFocus(box);
    }
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Any input into the box that is waiting for its delayed GotFocus runs it first, so the
    // placeholder is gone before the key, text or drop lands.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
        if (watched == m_gotFocusDue)
            runGotFocusDue();
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (QAccessible::isActive()) {
            // Qt tells a screen reader of the focus only after this event;
            // a text changed before then is taken for the focus itself, and
            // the field is never named. So the placeholder goes on the next
            // turn of the event loop, or at the box's first input.
            m_gotFocusDue = watched;
            // The call is queued for a later turn of the loop; if input ran GotFocus first, the
            // call finds m_gotFocusDue null and does nothing.
            QMetaObject::invokeMethod(this, &frmNagScreen2::runGotFocusDue, Qt::QueuedConnection);
        } else {
            GotFocus(watched);
        }
        break;
    case QEvent::FocusOut:
        // If focus leaves before the queued call has run, GotFocus runs first, so LostFocus sees
        // the real contents and can restore the placeholder.
        if (watched == m_gotFocusDue)
            runGotFocusDue();
        LostFocus(watched);
        break;
    case QEvent::KeyPress:
        // This runs after the first switch, so any pending GotFocus has already cleared the
        // placeholder before the space check.
        if (KeyPress(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    // Every other event, and every key that is kept, goes on to the box.
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::cmdClose_Click()
{
    emit exitRequested();
}

void frmNagScreen2::Check1_Click()
{
    if (!Check1->isChecked())
        return; // its own clearing below comes back here
    // Clearing the check at once makes each press open the page instead of leaving it checked;
    // this setChecked comes back through toggled and stops at the early return.
    Check1->setChecked(false);
    openPage(WebLinks::Page::HomePage);
}

void frmNagScreen2::lblGoToHome_Click()
{
    openPage(WebLinks::Page::SoftwareCollection);
}

void frmNagScreen2::cmdSubmit_Click()
{
    // The message is read through messageText, so its line ends arrive as CR LF.
    const ReferralRequest request = TellAFriend::capture(txtName->text(), txtEmail->text(), messageText(),
                                                         txtFriendName->text(), txtFriendEmail->text());
    const TellAFriend::Result result = TellAFriend::check(request);
    // A non-empty message means the request failed a check; the user is told and no address is
    // opened.
    if (!result.message.isEmpty()) {
        MessageBoxes::MsgBox(result.message, MessageBoxes::vbCritical);
        return;
    }
    OpenUrl(result.address);
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    // The close is accepted every time, and what follows is left to the receivers of userClosed.
    event->accept();
    emit userClosed();
}

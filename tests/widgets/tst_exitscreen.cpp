// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "app/UpdateReminderStartup.h"
#include "engine/BirthEntry.h"
#include "engine/RandomSource.h"
#include "files/TextScrambler.h"
#include "ui/LinkLabel.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmVexoraResult.h"
#include "web/UpdateReminder.h"
#include "web/WebLinks.h"
#include "web/Wording.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

// Qt Test class covering the exit screen (frmNagScreen2), the About window and the update
// reminder. Each private slot is a test, and each _data slot supplies the rows that QFETCH reads
// in the test of the same name without the suffix.
class tst_ExitScreen : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test, so every test drives the program through the installed Harness.
    void initTestCase() { Harness::install(); }
    // Runs after every test function and every data row. Later tests rely on the Harness state it
    // restores: for example, pastedSpacePasses and closingEndsTheProgram expect no earlier
    // messages and an end count starting from zero.
    void cleanup() { Harness::reset(); }

    void layoutAndStart();
    void supportMessageIsDrawn_data();
    void supportMessageIsDrawn();
    void placeholdersComeBack();
    void placeholderBackWhenTheButtonIsPressed();
    void typedSpaceIsRefused();
    void pastedSpacePasses();
    void untouchedMessageIsSentWithItsLineBreak();
    void links();
    void pagesNotOpenedSaySo_data();
    void pagesNotOpenedSaySo();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();

    void userCloseShowsTheExitScreen_data();
    void userCloseShowsTheExitScreen();
    void readingAndWayBackNeverShowIt();
    void closeAllLeavesNothingOnScreen();

    void aboutClosesWithEnterAndEsc_data();
    void aboutClosesWithEnterAndEsc();
    void aboutLinksKeepItOpen();

    void reminderUsesTheUsersNativeSettings();

private:
    frmNagScreen2 &showNag();
};

// Returns a reference to the program's own exit screen, not a copy, so tests act on its live
// widgets. Activation is checked because the callers' focus, Tab and key assertions only mean
// something when the window holds keyboard focus.
frmNagScreen2 &tst_ExitScreen::showNag()
{
    frmNagScreen2 &nag = Harness::program().nagScreen();
    nag.show();
    nag.activateWindow();
    QV_VERIFY_ACTIVE(&nag);
    return nag;
}

// Checks the starting state: the title, stay-on-top, the fixed 741 by 315 size, focus on Exit, the
// four one-line placeholder texts, and the message box whose first text ends in CR LF.
void tst_ExitScreen::layoutAndStart()
{
    frmNagScreen2 &nag = showNag();
    QCOMPARE(nag.windowTitle(), QStringLiteral("Qel Vexora 1.0"));
    QVERIFY(nag.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(nag.size(), QSize(741, 315));
    QCOMPARE(nag.focusWidget(), nag.cmdClose);
    QCOMPARE(nag.txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(nag.txtEmail->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(nag.txtFriendName->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(nag.txtFriendEmail->text(), QStringLiteral("Friend's Email Address"));
    QCOMPARE(nag.messageText(), QStringLiteral("Your Message\r\n"));
    // The message box lies outside what the frame shows.
    QVERIFY(!nag.Frame2->rect().intersects(nag.txtMessage->geometry()));
    // Check1 is checkable here; links() shows that a click still leaves it unchecked.
    QVERIFY(nag.Check1->isCheckable());

    // Walks the focus chain the way Tab does, skipping widgets that refuse Tab focus or are hidden
    // inside the window. txtMessage still counts, since it is visible to the window even though it
    // lies outside the frame.
    QList<QWidget *> order;
    QWidget *next = nag.cmdClose;
    // Collects nine stops, then requires the tenth to be cmdClose again, which proves the Tab
    // cycle holds exactly these nine widgets in this order.
    for (int i = 0; i < 9; ++i) {
        order << next;
        do
            next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(&nag));
    }
    QCOMPARE(order,
             (QList<QWidget *>{nag.cmdClose, nag.Check1, nag.Picture1, nag.txtName, nag.cmdSubmit, nag.txtEmail,
                               nag.txtFriendEmail, nag.txtFriendName, nag.txtMessage}));
    QCOMPARE(next, nag.cmdClose);

    // clippedTexts names each text that does not fit its control. Entries starting with txtMessage
    // are dropped because that box lies outside the frame, so only the other controls must show
    // their whole text.
    QStringList clipped = Harness::clippedTexts(&nag);
    clipped.removeIf([](const QString &s) { return s.startsWith(QLatin1String("txtMessage")); });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void tst_ExitScreen::supportMessageIsDrawn_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("k");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.2499") << 0.2499 << 0;
    QTest::newRow("0.25") << 0.25 << 1;
    QTest::newRow("0.6") << 0.6 << 2;
    QTest::newRow("0.9999") << 0.9999 << 3;
}

void tst_ExitScreen::supportMessageIsDrawn()
{
    QFETCH(double, r);
    QFETCH(int, k);
    // Set before showNag, so any draw made as the window comes up already sees r.
    Harness::program().random().setOverride([r] { return r; });
    frmNagScreen2 &nag = showNag();
    QCOMPARE(nag.Label2->text(), Wording::supportMessages()[size_t(k)]);
    // Filtering on Label2 makes the row fail when the drawn message does not fit its label, not
    // only when it is the wrong one.
    const QStringList clipped = Harness::clippedTexts(&nag);
    QVERIFY2(clipped.filter(QStringLiteral("Label2")).isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void tst_ExitScreen::placeholdersComeBack()
{
    frmNagScreen2 &nag = showNag();
    // For each one-line box: focus clears the placeholder, leaving the box blank brings it back,
    // and leaving it with typed text keeps that text.
    for (QLineEdit *box : {nag.txtName, nag.txtEmail, nag.txtFriendName, nag.txtFriendEmail}) {
        const QString placeholder = box->text();
        box->setFocus();
        QCOMPARE(box->text(), QString()); // cleared on focus
        QTest::keyClicks(box, "x");
        box->clear();
        // Three spaces count as blank, so on focus-out the placeholder returns instead of "   "
        // being kept.
        QTest::keyClicks(box, "   ");
        nag.cmdClose->setFocus();
        QCOMPARE(box->text(), placeholder); // blank again: the placeholder returns
        box->setFocus();
        QTest::keyClicks(box, "kept");
        nag.cmdClose->setFocus();
        QCOMPARE(box->text().right(4), QStringLiteral("kept"));
    }
    // "  Your Name  " counts as the placeholder and is cleared on focus.
    nag.txtName->setText(QStringLiteral("  Your Name  "));
    nag.txtName->setFocus();
    QCOMPARE(nag.txtName->text(), QString());

    // The unseen message box: its first text has a line break and is not cleared;
    // once emptied and left it holds the placeholder without one.
    nag.txtMessage->setFocus();
    QCOMPARE(nag.messageText(), QStringLiteral("Your Message\r\n"));
    // Emptied and left, the message box regains its placeholder without CR LF. Unlike the first
    // text checked just above, this form is cleared on the next focus.
    nag.txtMessage->clear();
    nag.cmdClose->setFocus();
    QCOMPARE(nag.messageText(), QStringLiteral("Your Message"));
    nag.txtMessage->setFocus();
    QCOMPARE(nag.messageText(), QString());
}

// All fields except the name are valid, so only the name check can fire. The mouse press moves
// focus off the emptied txtName before the click is handled, which restores "Your Name". Submit
// then reports the missing name once, as a critical box, and opens nothing.
void tst_ExitScreen::placeholderBackWhenTheButtonIsPressed()
{
    frmNagScreen2 &nag = showNag();
    nag.txtEmail->setText(QStringLiteral("ann@x.example"));
    nag.txtFriendEmail->setText(QStringLiteral("bo@x.example"));
    nag.txtFriendName->setText(QStringLiteral("Bo"));
    nag.txtName->setFocus();
    QCOMPARE(nag.txtName->text(), QString());
    QTest::mouseClick(nag.cmdSubmit, Qt::LeftButton); // the press takes the focus first
    QCOMPARE(nag.txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(Harness::messages().size(), 1);
    QCOMPARE(Harness::messages()[0].text, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
    QVERIFY(Harness::openedUrls().isEmpty());
}

// Messages are cleared per box, so each box must raise exactly one complaint. The typed space is
// dropped ("ab", space, "c" gives "abc"), and the focus stays in the box that refused it.
void tst_ExitScreen::typedSpaceIsRefused()
{
    frmNagScreen2 &nag = showNag();
    for (QLineEdit *box : {nag.txtEmail, nag.txtFriendEmail}) {
        Harness::messages().clear();
        box->setFocus();
        QTest::keyClicks(box, "ab");
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClicks(box, "c");
        QCOMPARE(box->text(), QStringLiteral("abc"));
        QCOMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages()[0].text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
        QCOMPARE(nag.focusWidget(), box);
    }
    // Other boxes take spaces.
    Harness::messages().clear();
    nag.txtName->setFocus();
    QTest::keyClicks(nag.txtName, "Ann Lee");
    QCOMPARE(nag.txtName->text(), QStringLiteral("Ann Lee"));
    QVERIFY(Harness::messages().isEmpty());
}

// Only typed keys are filtered: the space arrives through the system clipboard and paste, so it is
// kept and no message appears.
void tst_ExitScreen::pastedSpacePasses()
{
    frmNagScreen2 &nag = showNag();
    nag.txtEmail->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("a b@x.example"));
    nag.txtEmail->paste();
    QCOMPARE(nag.txtEmail->text(), QStringLiteral("a b@x.example"));
    QVERIFY(Harness::messages().isEmpty());
}

// The message box is untouched, so its first text is sent with its line break as
// taf3=Your%20Message%0D%0A. Values are percent-encoded: "@" becomes %40, a space %20, and "&"
// %26, so "Bo & Co" stays one value instead of splitting the query. taf6 is the product site
// address plus "/", encoded whole so its ":" and "/" are escaped too.
void tst_ExitScreen::untouchedMessageIsSentWithItsLineBreak()
{
    frmNagScreen2 &nag = showNag();
    nag.txtName->setText(QStringLiteral("Ann"));
    nag.txtEmail->setText(QStringLiteral("ann@x.example"));
    nag.txtFriendName->setText(QStringLiteral("Bo & Co"));
    nag.txtFriendEmail->setText(QStringLiteral("bo@x.example"));
    nag.cmdSubmit->click();
    QVERIFY(Harness::messages().isEmpty());
    QCOMPARE(Harness::openedUrls().size(), 1);
    const QString expected = WebLinks::MakerSiteBase()
        + QStringLiteral("/kestra-refer-a-friend.php?taf1=Ann&taf2=ann%40x.example"
                         "&taf3=Your%20Message%0D%0A&taf4=Bo%20%26%20Co&taf5=bo%40x.example&taf6=")
        + QString::fromLatin1(QUrl::toPercentEncoding(WebLinks::ProductSiteBase() + "/"));
    // toEncoded gives the exact bytes handed to the browser, so a difference in escaping fails the
    // test.
    QCOMPARE(QString::fromLatin1(Harness::openedUrls()[0].toEncoded()), expected);
    // Nothing changes on the window; it can be sent again.
    QCOMPARE(nag.txtFriendName->text(), QStringLiteral("Bo & Co"));
    QVERIFY(nag.isVisible());
    QCOMPARE(Harness::endCount(), 0);
}

// Clicking Check1 opens the home page and clicking lblGoToHome opens the software collection.
// openedUrls keeps the click order, so the list must match in that order.
void tst_ExitScreen::links()
{
    frmNagScreen2 &nag = showNag();
    QTest::mouseClick(nag.Check1, Qt::LeftButton);
    QVERIFY(!nag.Check1->isChecked()); // clears itself
    QTest::mouseClick(nag.lblGoToHome, Qt::LeftButton);
    QCOMPARE(Harness::openedUrls(),
             (QList<QUrl>{QUrl(WebLinks::addressOf(WebLinks::Page::HomePage)),
                          QUrl(WebLinks::addressOf(WebLinks::Page::SoftwareCollection))}));
    QCOMPARE(nag.lblGoToHome->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(nag.Check1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(nag.isVisible());
}

// A row names the control to click by object name, the message to type (empty keeps the starting
// one) and the exact encoded address expected.
void tst_ExitScreen::pagesNotOpenedSaySo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message"); // typed into the referral form
    QTest::addColumn<QString>("address"); // as the browser was to get it
    using WebLinks::Page;
    // QString::arg replaces the lowest-numbered marker, %1, so the escapes already in this text,
    // such as %40 (itself a valid arg marker) and those in taf6, are left alone when the message
    // is filled in.
    const QString referral = WebLinks::MakerSiteBase()
        + QStringLiteral("/kestra-refer-a-friend.php?taf1=Ann&taf2=ann%40x.example&taf3=%1&taf4=Bo"
                         "&taf5=bo%40x.example&taf6=")
        + QString::fromLatin1(QUrl::toPercentEncoding(WebLinks::ProductSiteBase() + "/"));
    QTest::newRow("site button") << "Check1" << "" << WebLinks::addressOf(Page::HomePage);
    QTest::newRow("collection link") << "lblGoToHome" << "" << WebLinks::addressOf(Page::SoftwareCollection);
    QTest::newRow("referral form") << "cmdSubmit" << "Hi" << referral.arg(QStringLiteral("Hi"));
    // Past what the system hands a program: the whole address is still given.
    QTest::newRow("referral form, 40,000 letters")
        << "cmdSubmit" << QString(40000, QChar(0xE9)) << referral.arg(QStringLiteral("%C3%A9").repeated(40000));
}

// A page that cannot be opened says so, with its address to copy: whole in
// the text, or, when it is too long to show, cut short there and whole in
// the details. The exit screen stays as it was.
void tst_ExitScreen::pagesNotOpenedSaySo()
{
    QFETCH(QString, control);
    QFETCH(QString, message);
    QFETCH(QString, address);
    frmNagScreen2 &nag = showNag();
    nag.txtName->setText(QStringLiteral("Ann"));
    nag.txtEmail->setText(QStringLiteral("ann@x.example"));
    nag.txtFriendName->setText(QStringLiteral("Bo"));
    nag.txtFriendEmail->setText(QStringLiteral("bo@x.example"));
    if (!message.isEmpty())
        nag.txtMessage->setPlainText(message);
    // Set after the fields are filled and before the click, so opening the page fails while the
    // attempt is still recorded once in openedUrls.
    Harness::pagesOpen() = false;
    // Looked up by object name so each row picks its control; the QVERIFY catches a misspelt name
    // in the data.
    QWidget *clicked = nag.findChild<QWidget *>(control);
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);

    QCOMPARE(Harness::openedUrls().size(), 1);
    QCOMPARE(QString::fromLatin1(Harness::openedUrls()[0].toEncoded()), address);
    QCOMPARE(Harness::messages().size(), 1);
    const MessageBoxes::Record &told = Harness::messages()[0];
    const QString intro = QStringLiteral("The page could not be opened.\n");
    // Example: the "Hi" row is short, so the whole address is in the text and the details are
    // empty. The 40,000-letter row shows its first 80 characters plus "…" and puts the full
    // address in the details.
    if (address.size() <= 1024) {
        QCOMPARE(told.text, intro + address);
        QCOMPARE(told.details, QString());
    } else {
        QCOMPARE(told.text, intro + address.left(80) + QChar(0x2026));
        QCOMPARE(told.details, address);
    }
    QCOMPARE(told.title, QStringLiteral("Qel Vexora"));
    QCOMPARE(told.style, int(MessageBoxes::vbCritical));
    QVERIFY(told.selectable);
    QVERIFY(nag.isVisible());
    QCOMPARE(nag.txtFriendName->text(), QStringLiteral("Bo"));
    if (!message.isEmpty())
        QCOMPARE(nag.txtMessage->toPlainText(), message);
    QCOMPARE(Harness::endCount(), 0);
}

// Rows pair a control reached by Tab with Return or keypad Enter. Exit should end the program, the
// site button open the home page, Submit run its checks, and a text box do nothing.
void tst_ExitScreen::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Exit, Return") << "cmdClose" << int(Qt::Key_Return);
    QTest::newRow("Exit, keypad Enter") << "cmdClose" << int(Qt::Key_Enter);
    QTest::newRow("site button, Return") << "Check1" << int(Qt::Key_Return);
    QTest::newRow("Refer A Friend Now, Return") << "cmdSubmit" << int(Qt::Key_Return);
    QTest::newRow("in a text box: nothing") << "txtName" << int(Qt::Key_Return);
}

void tst_ExitScreen::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    frmNagScreen2 &nag = showNag();
    // Reached by Tab from where the window opens, as a user gets there.
    for (int i = 0; i < 10 && nag.focusWidget()->objectName() != button; ++i)
        QTest::keyClick(nag.focusWidget(), Qt::Key_Tab);
    QWidget *focused = nag.focusWidget();
    QCOMPARE(focused->objectName(), button);
    // A keypad Enter comes with KeypadModifier in real key events, so it is sent that way here.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused, Qt::Key(key), modifiers);

    const QList<QUrl> home{QUrl(WebLinks::addressOf(WebLinks::Page::HomePage))};
    QCOMPARE(Harness::endCount(), button == QLatin1String("cmdClose") ? 1 : 0);
    QCOMPARE(Harness::openedUrls(), button == QLatin1String("Check1") ? home : QList<QUrl>{});
    QCOMPARE(nag.Check1->isChecked(), false);
    // The fields still hold their starting texts, so Return on Submit must give exactly one
    // message, the email complaint, and open nothing.
    if (button == QLatin1String("cmdSubmit")) {
        QCOMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages()[0].text, QStringLiteral("Please Enter Proper Email Address"));
    } else {
        QVERIFY(Harness::messages().isEmpty());
    }
    // No button is the default, whichever had the focus.
    for (QPushButton *b : {nag.cmdClose, nag.Check1, nag.cmdSubmit})
        QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
}

// Two ways to close the exit screen: the Exit button, or closing the window directly.
void tst_ExitScreen::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Exit") << true;
    QTest::newRow("close box") << false;
}

// The main window is shown first, so the check that every top-level window is hidden also covers
// it, not just the exit screen. Either way, the program ends exactly once.
void tst_ExitScreen::closingEndsTheProgram()
{
    QFETCH(bool, byButton);
    frmMain &main = Harness::program().main();
    main.show();
    frmNagScreen2 &nag = showNag();
    if (byButton)
        QTest::mouseClick(nag.cmdClose, Qt::LeftButton);
    else
        nag.close();
    QCOMPARE(Harness::endCount(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void tst_ExitScreen::userCloseShowsTheExitScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("main: close box") << "main close";
    QTest::newRow("main: File Exit") << "main menu";
    QTest::newRow("result: Exit button") << "result button";
    QTest::newRow("result: File Exit") << "result menu";
    QTest::newRow("result: close box") << "result close";
}

// Five user exits, from the main window or from the result window, must unload both windows and
// leave the exit screen shown. It stays non-modal with no parent, while the program keeps running
// with an end count of 0.
void tst_ExitScreen::userCloseShowsTheExitScreen()
{
    QFETCH(QString, how);
    if (how.startsWith(QLatin1String("main"))) {
        frmMain &main = Harness::program().main();
        main.show();
        if (how.endsWith(QLatin1String("menu")))
            main.mnuExit->trigger();
        else
            main.close();
    } else {
        // Supplies a name and three numbers so that the result window has content before it is
        // shown and closed.
        Harness::program().proceed({"Ann", 7, 3, 1980});
        frmVexoraResult &result = Harness::program().result();
        result.show();
        if (how.endsWith(QLatin1String("button")))
            QTest::mouseClick(result.cmdExit, Qt::LeftButton);
        else if (how.endsWith(QLatin1String("menu")))
            result.mnuExit->trigger();
        else
            result.close();
    }
    QV_TRY_VERIFY(!Harness::program().mainIfLoaded());
    QV_TRY_VERIFY(!Harness::program().resultIfLoaded());
    frmNagScreen2 *nag = Harness::program().nagScreenIfLoaded();
    QVERIFY(nag);
    QVERIFY(nag->isVisible());
    QVERIFY(!nag->isModal());
    QCOMPARE(nag->parentWidget(), nullptr);
    QCOMPARE(Harness::endCount(), 0); // the program runs on
}

// Goes back and forth between main and result by button and by menu, including a proceed refused
// for an empty name. None of these routes may load the exit screen or end the program.
void tst_ExitScreen::readingAndWayBackNeverShowIt()
{
    frmMain &main = Harness::program().main();
    main.show();
    main.txtName->setText(QStringLiteral("Ann"));
    main.cmdProceed->click();
    QVERIFY(Harness::program().resultIfLoaded());
    Harness::program().resultIfLoaded()->mnuBack->trigger();
    QVERIFY(Harness::program().mainIfLoaded());
    Harness::program().mainIfLoaded()->mnuProceed->trigger(); // empty name: refused
    Harness::program().mainIfLoaded()->txtName->setText(QStringLiteral("Bo"));
    Harness::program().mainIfLoaded()->mnuProceed->trigger();
    Harness::program().resultIfLoaded()->cmdBack->click();
    QVERIFY(!Harness::program().nagScreenIfLoaded());
    QCOMPARE(Harness::endCount(), 0);
}

// UnloadAllAndEnd is the program-wide shutdown: it ends the program once and leaves no top-level
// window visible, and the main window goes unloaded instead of raising the exit screen.
void tst_ExitScreen::closeAllLeavesNothingOnScreen()
{
    frmMain &main = Harness::program().main();
    main.show();
    Harness::program().UnloadAllAndEnd(); // the main window's close would show the exit screen: not now
    QCOMPARE(Harness::endCount(), 1);
    QV_TRY_VERIFY(!Harness::program().mainIfLoaded());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// Main is tested with Return and result with the plain Key_Enter code, sent without the keypad
// modifier; both are tested with Esc.
void tst_ExitScreen::aboutClosesWithEnterAndEsc_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::newRow("main, Enter") << "main" << int(Qt::Key_Return);
    QTest::newRow("main, Esc") << "main" << int(Qt::Key_Escape);
    QTest::newRow("result, Enter") << "result" << int(Qt::Key_Enter);
    QTest::newRow("result, Esc") << "result" << int(Qt::Key_Escape);
}

// menu->trigger runs the About window modally and returns only after it closes, so the checks must
// run from inside its event loop. A zero-delay timer fires once the window is up, records that it
// is application-modal with no parent and that OK has focus and is the default, then sends the
// key. The 3-second timer closes any modal window still open, so a failing row cannot block the
// run.
void tst_ExitScreen::aboutClosesWithEnterAndEsc()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QAction *menu = nullptr;
    if (from == QLatin1String("main")) {
        Harness::program().main().show();
        menu = Harness::program().main().mnuAbout;
    } else {
        Harness::composeInto(QStringLiteral("Leo"));
        Harness::program().result().show();
        menu = Harness::program().result().mnuAbout;
    }
    bool wasModal = false;
    bool focusOnOK = false;
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!about)
            return;
        wasModal = about->isModal() && about->parentWidget() == nullptr;
        // Read before the key is sent, since the key is expected to close the window.
        focusOnOK = about->focusWidget() == about->cmdOK && about->cmdOK->isDefault();
        QTest::keyClick(about, Qt::Key(key));
    });
    QTimer::singleShot(3000, this, [] { // never hang on a box that did not close
        if (QWidget *left = QApplication::activeModalWidget())
            left->close();
    });
    menu->trigger(); // returns when the About window has closed
    QVERIFY(wasModal);
    QVERIFY(focusOnOK);
    // After trigger returns, the About window must also be unloaded, not only hidden.
    QV_TRY_VERIFY(!Harness::loadedWindow<frmAbout>());
}

// Clicking About's two link labels must open their pages in click order while the window stays
// visible and the active modal one. OK then closes it so that trigger can return.
void tst_ExitScreen::aboutLinksKeepItOpen()
{
    Harness::program().main().show();
    bool stillOpen = false;
    // Starts non-empty, so the test also fails if the timer never found the About window to check.
    QStringList clipped{QStringLiteral("not checked")};
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!about)
            return;
        clipped = Harness::clippedTexts(about);
        QTest::mouseClick(about->lblHomePage, Qt::LeftButton);
        QTest::mouseClick(about->lblCoBrand, Qt::LeftButton);
        stillOpen = about->isVisible() && QApplication::activeModalWidget() == about;
        about->cmdOK->click();
    });
    Harness::program().main().mnuAbout->trigger();
    QVERIFY(stillOpen);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
    QCOMPARE(Harness::openedUrls(),
             (QList<QUrl>{QUrl(WebLinks::addressOf(WebLinks::Page::HomePage)),
                          QUrl(WebLinks::addressOf(WebLinks::Page::FullBrandPage))}));
}

// Walks the update reminder through a first run, which creates its settings file and asks nothing.
// It then stores a date 20 days back, and the next start must ask a Yes/No question; the queued
// Yes must open the download page.
void tst_ExitScreen::reminderUsesTheUsersNativeSettings()
{
    // The test's own XDG_CONFIG_HOME keeps the real user's settings out of reach.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // getpwuid gives the account's real home directory whatever HOME says, so the guard holds even
    // when HOME is redirected. The file removed below therefore lies outside the real user's
    // configuration.
    const passwd *user = ::getpwuid(::getuid());
    QVERIFY2(!config.isEmpty() && user && !config.startsWith(QString::fromLocal8Bit(user->pw_dir) + "/.config"),
             qPrintable(config));
    const QString file = config + QStringLiteral("/Orvanti/tst_exitscreen.conf");
    // Removed so the first run starts with no stored date.
    QFile::remove(file);
    UpdateReminder::runAtStartup();
    QVERIFY(QFile::exists(file));
    QVERIFY(Harness::messages().isEmpty()); // first run: nothing asked

    // Move the stored date 20 days back: the next start asks, and Yes opens the download page.
    {
        // Written in its own scope: the QSettings destructor writes pending changes to the file
        // before runAtStartup reads it again. The date goes through ScrambleText so it matches the
        // form the reminder stores.
        QSettings settings(file, QSettings::NativeFormat);
        settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(),
                          ScrambleText(QDate::currentDate().addDays(-20).toString(Qt::ISODate)));
    }
    // Queued before the run, so the reminder's question gets Yes without a real dialog waiting for
    // input.
    Harness::answers().enqueue(MessageBoxes::vbYes);
    UpdateReminder::runAtStartup();
    QCOMPARE(Harness::messages().size(), 1);
    QCOMPARE(Harness::messages()[0].text, UpdateReminder::questionText());
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbYesNo | MessageBoxes::vbInformation));
    QCOMPARE(Harness::messages()[0].title, QStringLiteral("Qel Vexora"));
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(WebLinks::addressOf(WebLinks::Page::DownloadPage))}));
}

// QTEST_MAIN supplies main(), creating the application object and running each private slot. The
// moc include is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(tst_ExitScreen)
#include "tst_exitscreen.moc"

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "app/Startup.h"
#include "engine/BirthEntry.h"
#include "ui/LinkLabel.h"
#include "ui/PictureBox.h"
#include "ui/ProgramStyle.h"
#include "ui/frmMain.h"
#include "ui/frmVexoraResult.h"
#include "web/WebLinks.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using MessageBoxes::vbCritical;
using MessageBoxes::vbInformation;

class tst_frmMain : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first slot, so the harness is in place before any window is made.
    void initTestCase() { Harness::install(); }
    // QTest calls cleanup after every slot and after every data row, so each row starts from
    // whatever state Harness::reset leaves.
    void cleanup() { Harness::reset(); }

    // First, while nothing else has drawn in this process.
    void firstWindowsNeedNoImagePlugins();
    void newWindowState();
    void menusAndTabOrder();
    void refusedEntries_data();
    void refusedEntries();
    void proceedByButtonAndMenu_data();
    void proceedByButtonAndMenu();
    void enterInNameDoesNotProceed();
    void enterOnTheFocusedButtonProceeds();
    void listsOpenBelowInTheirColours_data();
    void listsOpenBelowInTheirColours();
    void links_data();
    void links();
    void linkLabelsAreLinksAScreenReaderCanPress_data();
    void linkLabelsAreLinksAScreenReaderCanPress();
    void listsTellTheirNameAndEntryApart_data();
    void listsTellTheirNameAndEntryApart();
    void coBrandRandomize_data();
    void coBrandRandomize();
    void showBrandSwapsTheLabels();
    void textsFit();
    void menuOverflowIconIsDrawn();
    void groupBoxFrameSitsUnderItsTitle_data();
    void groupBoxFrameSitsUnderItsTitle();

private:
    // Shows the program's main window and waits until it is exposed, so checks of geometry, focus
    // and grabbed pixels see a laid-out window.
    frmMain &showMain();
    // Sets the four entry controls directly, with no key events, so only the proceed path under
    // test reacts to them.
    static void fill(frmMain &w, const QString &name, const QString &month, int day, int year);
};

// Loading Qt's image plug-ins (every one installed, each with its libraries)
// costs start-up several milliseconds. The main window draws without any:
// Qt draws a group box's frame and a menu bar's overflow icon from picture
// files, which would wake them all. The reading needs its JPEG reader only.
void tst_frmMain::firstWindowsNeedNoImagePlugins()
{
    // Collects the file name after "/imageformats/" on each mapped line; 14 is that marker's
    // length, so a line ending in ".../imageformats/libqjpeg.so" gives "libqjpeg.so".
    const auto pluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QStringList plugins;
        // When the maps file cannot be read, a single entry starting with "(" marks it, which the
        // caller checks before trusting an empty list.
        if (!maps.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("(no /proc/self/maps)")};
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf("/imageformats/");
            // One library is mapped in several segments, each on its own line, so a name is added
            // only the first time it appears.
            if (at >= 0 && !plugins.contains(QString::fromLocal8Bit(line.mid(at + 14))))
                plugins << QString::fromLocal8Bit(line.mid(at + 14));
        }
        return plugins;
    };
    // value(0) on an empty list gives an empty string, so only the marker entry skips the test,
    // not a process with no plug-ins loaded.
    if (pluginsLoaded().value(0).startsWith(QLatin1Char('(')))
        QSKIP("no /proc/self/maps here");
    QCOMPARE(pluginsLoaded(), QStringList());
    frmMain &w = showMain();
    // grab renders the whole window, group box frames and menu bar included, which is the drawing
    // that would otherwise pull the plug-ins in.
    w.grab();
    QCOMPARE(pluginsLoaded(), QStringList());
    // 28 March 1980 is a valid date, so proceeding opens the result window, whose picture is the
    // one place a plug-in is expected.
    fill(w, QStringLiteral("Ann"), QStringLiteral("March"), 28, 1980);
    w.cmdProceed->click();
    frmVexoraResult *result = Harness::program().resultIfLoaded();
    QVERIFY(result);
    QV_VERIFY_EXPOSED(result);
    result->grab();
    QVERIFY(result->picSign->isDecoded());
    // An exact list: any image plug-in besides the JPEG reader fails the test.
    QCOMPARE(pluginsLoaded(), QStringList{QStringLiteral("libqjpeg.so")});
}

frmMain &tst_frmMain::showMain()
{
    frmMain &w = Harness::program().main();
    w.show();
    QV_VERIFY_EXPOSED(&w);
    return w;
}

void tst_frmMain::fill(frmMain &w, const QString &name, const QString &month, int day, int year)
{
    w.txtName->setText(name);
    w.cboMonth->setCurrentText(month);
    w.cboDate->setCurrentText(QString::number(day));
    w.cboYear->setCurrentText(QString::number(year));
}

void tst_frmMain::newWindowState()
{
    frmMain &w = showMain();
    QCOMPARE(w.windowTitle(), QStringLiteral("Qel Vexora 1.0"));
    QCOMPARE(w.cboMonth->count(), 12);
    QCOMPARE(w.cboDate->count(), 31);
    // 151 years run from 1900 to 2050 inclusive, which is why index 150 reads "2050".
    QCOMPARE(w.cboYear->count(), 151);
    QCOMPARE(w.cboMonth->itemText(11), QStringLiteral("December"));
    QCOMPARE(w.cboDate->itemText(30), QStringLiteral("31"));
    QCOMPARE(w.cboYear->itemText(150), QStringLiteral("2050"));
    QCOMPARE(w.cboMonth->currentText(), QStringLiteral("January"));
    QCOMPARE(w.cboDate->currentText(), QStringLiteral("1"));
    QCOMPARE(w.cboYear->currentText(), QStringLiteral("1900"));
    QVERIFY(w.txtName->text().isEmpty());
    // Typing starts in the name field, with no click needed.
    QCOMPARE(w.focusWidget(), w.txtName);
    // Lists that cannot be edited let the user only pick an entry, so the date check never sees
    // typed text.
    for (QComboBox *list : {w.cboMonth, w.cboDate, w.cboYear})
        QVERIFY(!list->isEditable());
    QCOMPARE(w.txtName->accessibleName(), QStringLiteral("Name"));
    QCOMPARE(w.cboMonth->accessibleName(), QStringLiteral("Birth month"));
    QCOMPARE(w.cboDate->accessibleName(), QStringLiteral("Birth day"));
    QCOMPARE(w.cboYear->accessibleName(), QStringLiteral("Birth year"));
    // cmdOpen shows at its designed place inside the enlarged client area.
    QVERIFY(w.cmdOpen->isVisible());
    // The designed position, pinned in pixels; it must also lie inside the 488 x 370 central
    // widget checked just below.
    QCOMPARE(w.cmdOpen->geometry(), QRect(16, 336, 323, 25));
    QVERIFY(w.centralWidget()->rect().contains(w.cmdOpen->geometry()));
    QCOMPARE(w.centralWidget()->size(), QSize(488, 370));
    // With no default button, Enter in the name field does nothing; enterInNameDoesNotProceed
    // relies on this.
    QVERIFY(!w.cmdProceed->isDefault() && !w.cmdOpen->isDefault());
}

void tst_frmMain::menusAndTabOrder()
{
    frmMain &w = showMain();
    QStringList bar;
    for (QAction *a : w.menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate"}));
    // Donate is a plain action on the bar that opens its page when triggered, not a menu.
    QVERIFY(w.mnuDonate->menu() == nullptr);
    QStringList file;
    for (QAction *a : w.mnuFile->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(file, (QStringList{"&Find Vexora", "-", "E&xit"}));
    QStringList help;
    for (QAction *a : w.mnuHelp->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(help,
             (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                          "&About Software"}));

    QList<QWidget *> order;
    QWidget *next = w.txtName;
    // Follows the focus chain as Tab does, skipping widgets that take no tab focus or are hidden,
    // for six stops from the name field.
    for (int i = 0; i < 6; ++i) {
        order << next;
        // The do-while always moves at least one step, so a widget is never counted twice in a
        // row.
        do
            next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(&w));
    }
    QCOMPARE(order, (QList<QWidget *>{w.txtName, w.cboMonth, w.cboDate, w.cboYear, w.cmdProceed, w.cmdOpen}));
    // After six stops the walk is back at the name field, so these six are the whole tab cycle.
    QCOMPARE(next, w.txtName);
}

void tst_frmMain::refusedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("focusToName");
    // Spaces only count as no name, so the name is trimmed before it is checked.
    QTest::newRow("blank name") << "   "
                                << "January" << 1 << 1900 << "Please Enter Your Name" << int(vbCritical) << true;
    // An empty name with an impossible date (April has 30 days) reports the name, so the name is
    // checked before the date.
    QTest::newRow("name before 31 April")
        << ""
        << "April" << 31 << 1980 << "Please Enter Your Name" << int(vbCritical) << true;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    QTest::newRow("29 February 1900") << "Ann"
                                      << "February" << 29 << 1900 << "Please Enter Correct Date Or Month!"
                                      << int(vbInformation) << false;
    QTest::newRow("31 November") << "Ann"
                                 << "November" << 31 << 1980 << "Please Enter Correct Date Or Month !"
                                 << int(vbInformation) << false;
}

void tst_frmMain::refusedEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(bool, focusToName);

    Session &session = Harness::program().session();
    // Starts from an earlier entry, 7 March 1980, whose reading begins "PISCES"; a refused entry
    // must leave both untouched.
    QVERIFY(session.begin({"Earlier", 7, 3, 1980}));
    const BirthEntry before = *session.entry();
    frmMain &w = showMain();
    fill(w, name, month, day, year);
    // Focus is put on the year list so the test can tell whether a refusal moves it to the name
    // field.
    w.cboYear->setFocus();
    // The button and the File menu must refuse in the same way, one message each time.
    for (bool byMenu : {false, true}) {
        // Cleared on each pass so the count covers that pass alone.
        Harness::messages().clear();
        if (byMenu)
            w.mnuProceed->trigger();
        else
            w.cmdProceed->click(); // as by its access key: the focus stays where it was
        QCOMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages().first().text, message);
        QCOMPARE(Harness::messages().first().style, style);
        QCOMPARE(Harness::messages().first().title, QStringLiteral("Qel Vexora"));
        // Only a missing name moves focus to the name field; a date refusal leaves it on the year
        // list.
        QCOMPARE(w.focusWidget(), focusToName ? static_cast<QWidget *>(w.txtName) : w.cboYear);
        QCOMPARE(*session.entry(), before);
        QCOMPARE(session.reading()->facts[0], QStringLiteral("PISCES"));
        QCOMPARE(Harness::program().mainIfLoaded(), &w);
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtName->text(), name);
        QCOMPARE(w.cboMonth->currentText(), month);
        // A name refusal moved focus away, so it is put back on the year list before the second
        // pass.
        w.cboYear->setFocus();
    }
}

void tst_frmMain::proceedByButtonAndMenu_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("button") << false;
    QTest::newRow("File menu") << true;
}

void tst_frmMain::proceedByButtonAndMenu()
{
    QFETCH(bool, byMenu);
    frmMain &w = showMain();
    // QPointer turns null when the window is destroyed, which lets the test wait for that without
    // touching a deleted object.
    QPointer<frmMain> guard(&w);
    // The stored name below is "Ann  Lee": spaces at either end are dropped, the inner double
    // space is kept; 2000 is divisible by 400, so 29 February is valid.
    fill(w, "  Ann  Lee ", "February", 29, 2000);
    if (byMenu)
        w.mnuProceed->trigger();
    else
        QTest::mouseClick(w.cmdProceed, Qt::LeftButton);

    QVERIFY(Harness::messages().isEmpty());
    const Session &session = Harness::program().session();
    QVERIFY(session.entry());
    QCOMPARE(*session.entry(), (BirthEntry{"Ann  Lee", 29, 2, 2000}));
    QCOMPARE(session.reading()->facts[0], QStringLiteral("PISCES"));
    QVERIFY(!Harness::program().mainIfLoaded());
    // Polled, since the window may be destroyed only after the click has returned.
    QV_TRY_VERIFY(guard.isNull());    // closed and destroyed
    QCOMPARE(Harness::endCount(), 0); // handing over is not a user's close
}

void tst_frmMain::enterInNameDoesNotProceed()
{
    frmMain &w = showMain();
    w.txtName->setFocus();
    QTest::keyClicks(w.txtName, "Ann");
    // Both Return and the keypad's Enter are tried; neither reaches a proceed path from the name
    // field.
    QTest::keyClick(w.txtName, Qt::Key_Return);
    QTest::keyClick(w.txtName, Qt::Key_Enter);
    QVERIFY(Harness::messages().isEmpty());
    QCOMPARE(Harness::program().mainIfLoaded(), &w);
    QVERIFY(!Harness::program().session().entry());
}

void tst_frmMain::enterOnTheFocusedButtonProceeds()
{
    frmMain &w = showMain();
    w.txtName->setFocus();
    QTest::keyClicks(w.txtName, "Ann");
    // From the name field, four Tabs land on month, day, year, then the Find button.
    for (int i = 0; i < 4; ++i) // month, day, year, Find
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdProceed);
    QVERIFY(!w.cmdProceed->isDefault());
    // Return on the focused button proceeds although the button is not the default; the entry uses
    // the lists' first entries, 1 January 1900.
    QTest::keyClick(w.cmdProceed, Qt::Key_Return);
    QVERIFY(Harness::messages().isEmpty());
    QVERIFY(Harness::program().session().entry());
    QCOMPARE(Harness::program().session().entry()->name, QStringLiteral("Ann"));
    QVERIFY(Harness::program().resultIfLoaded());
}

void tst_frmMain::listsOpenBelowInTheirColours_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entries");
    QTest::newRow("month") << "cboMonth" << 12;
    QTest::newRow("day") << "cboDate" << 31;
    QTest::newRow("year") << "cboYear" << 151;
}

void tst_frmMain::listsOpenBelowInTheirColours()
{
    QFETCH(QString, list);
    QFETCH(int, entries);
    frmMain &w = showMain();
    auto *box = w.findChild<QComboBox *>(list);
    QVERIFY(box);
    QCOMPARE(box->count(), entries);
    box->setFocus();
    // Alt+Down opens the popup just as F4 would, through the keyboard rather than a click.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); // opens the list, as F4 does
    QAbstractItemView *view = box->view();
    QV_TRY_VERIFY(view->isVisible());
    // The popup's container window is what gets placed on screen and grabbed, not the view inside
    // it.
    QWidget *popup = view->window();

    // The design's colours: black, with light orange text; and the list's own font.
    QCOMPARE(QFontInfo(view->font()).family(), QFontInfo(box->font()).family());
    QCOMPARE(view->font().pointSizeF(), box->font().pointSizeF());
    QCOMPARE(view->font().bold(), box->font().bold());
    QCOMPARE(view->fontMetrics().height(), box->fontMetrics().height());
    QCOMPARE(view->palette().color(QPalette::Base), QColor(0, 0, 0));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(255, 192, 128));
    QImage shot = popup->grab().toImage();
    // Four pixels above the popup's bottom edge, past the rows, the black ground has to show.
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 4), QColor(0, 0, 0));

    // Under the box, a dozen rows at most, the rest by scrolling.
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect popupOnScreen = popup->frameGeometry();
    // QRect::bottom is the box's last pixel row, so the list may start on it or below, but never
    // over the box's text.
    QVERIFY2(popupOnScreen.top() >= boxOnScreen.bottom(),
             qPrintable(
                 QStringLiteral("list at %1, box ends at %2").arg(popupOnScreen.top()).arg(boxOnScreen.bottom())));
    const int row = view->sizeHintForRow(0);
    // At most 12 rows show: months fill exactly 12, days (31) and years (151) show 12 and scroll.
    // With rows 20 px high, the viewport must be 240 to 259 px.
    const int rows = std::min(entries, 12);
    QVERIFY2(view->viewport()->height() >= rows * row && view->viewport()->height() < (rows + 1) * row,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(view->viewport()->height()).arg(row)));
    QCOMPARE(view->verticalScrollBar()->isVisible(), entries > 12);

    // Escape closes the popup, so it is not left open for the next row.
    QTest::keyClick(view, Qt::Key_Escape);
    QV_TRY_VERIFY(!view->isVisible());
}

void tst_frmMain::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens"); // false: no browser could open it
    using WebLinks::Page;
    const std::pair<const char *, Page> links[] = {
        {"Label61", Page::HomePage},     {"lblCobrand", Page::CoBrandPage}, {"lblFullBrand", Page::FullBrandPage},
        {"mnuOnline", Page::OnlineHelp}, {"mnuVisit", Page::HomePage},      {"mnuUpdate", Page::DownloadPage},
        {"mnuDonate", Page::DonatePage},
    };
    // Each control gets two rows, one where the page opens and one where opening fails; the second
    // row's name ends in ", not opened".
    for (const bool opens : {true, false}) {
        for (const auto &[control, page] : links)
            QTest::newRow(qPrintable(QLatin1String(control) + (opens ? "" : ", not opened")))
                << control << WebLinks::addressOf(page) << opens;
    }
}

// A click opens the page and changes nothing else; a page that cannot be
// opened says so, with its address, and changes nothing else either.
void tst_frmMain::links()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    QFETCH(bool, opens);
    // Set before the window is shown, so the whole click sees the chosen outcome.
    Harness::pagesOpen() = opens;
    frmMain &w = showMain();
    w.txtName->setText("Ann");
    w.cboMonth->setCurrentIndex(4);
    // Labels are clicked with the mouse; a name not found among the labels must be a menu action,
    // which is triggered.
    if (auto *label = w.findChild<LinkLabel *>(control)) {
        // The co-brand label is the one behind in the first layout, so it is brought forward
        // before a click can reach it.
        if (label == w.lblCobrand)
            w.showBrand(frmMain::Brand::CoBrand);
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
    } else {
        QAction *action = w.findChild<QAction *>(control);
        QVERIFY(action);
        action->trigger();
    }
    // Exactly one address is tried, even in rows where opening fails.
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(address)}));
    QCOMPARE(Harness::program().mainIfLoaded(), &w);
    QVERIFY(w.isVisible());
    QCOMPARE(w.txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(w.cboMonth->currentIndex(), 4);
    if (opens) {
        QVERIFY(Harness::messages().isEmpty());
        return;
    }
    // On failure there is exactly one critical message, with the address on its second line,
    // selectable, and with no details.
    QCOMPARE(Harness::messages().size(), 1);
    const MessageBoxes::Record &told = Harness::messages()[0];
    QCOMPARE(told.text, QStringLiteral("The page could not be opened.\n") + address);
    QCOMPARE(told.title, QStringLiteral("Qel Vexora"));
    QCOMPARE(told.style, int(MessageBoxes::vbCritical));
    QVERIFY(told.selectable);
    QCOMPARE(told.details, QString());
}

void tst_frmMain::linkLabelsAreLinksAScreenReaderCanPress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    using WebLinks::Page;
    QTest::newRow("Label61") << "Label61" << WebLinks::addressOf(Page::HomePage);
    QTest::newRow("lblCobrand") << "lblCobrand" << WebLinks::addressOf(Page::CoBrandPage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << WebLinks::addressOf(Page::FullBrandPage);
}

void tst_frmMain::linkLabelsAreLinksAScreenReaderCanPress()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    frmMain &w = showMain();
    auto *label = w.findChild<LinkLabel *>(control);
    QVERIFY(label);
    if (label == w.lblCobrand)
        w.showBrand(frmMain::Brand::CoBrand);
    // The label's accessibility interface is what a screen reader uses, so the checks below go
    // through it, not through the widget.
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), label->text());
    QCOMPARE(link->text(QAccessible::Description), label->accessibleDescription());
    QVERIFY(link->state().linked);
    QAccessibleActionInterface *actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through accessibility must open the same single address that a click opens.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(address)}));

    // The label behind offers nothing to press.
    LinkLabel *behind = label == w.lblCobrand ? w.lblFullBrand : label == w.lblFullBrand ? w.lblCobrand : nullptr;
    if (behind) {
        QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(behind);
        QVERIFY(hidden->state().invisible);
        QVERIFY(!hidden->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing the hidden label anyway opens nothing; the count stays at the one page opened
        // above.
        hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Harness::openedUrls().size(), 1);
    }
}

void tst_frmMain::listsTellTheirNameAndEntryApart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("entry");
    QTest::newRow("month") << "cboMonth" << "Birth month" << 12 << 2 << "March";
    // Index 27 is "28" because days start at 1; for years, index 80 is 1980 because years start at
    // 1900.
    QTest::newRow("day") << "cboDate" << "Birth day" << 31 << 27 << "28";
    QTest::newRow("year") << "cboYear" << "Birth year" << 151 << 80 << "1980";
}

// A screen reader says a list's name and, apart from it, its entry: once
// each, whatever entry is chosen. The entries stay reachable below the list.
void tst_frmMain::listsTellTheirNameAndEntryApart()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, entries);
    QFETCH(int, chosen);
    QFETCH(QString, entry);
    frmMain &w = showMain();
    auto *list = w.findChild<QComboBox *>(control);
    QVERIFY(list);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    // Checked at the first entry and again at the chosen one, so the name never picks up the entry
    // and the value tracks it.
    for (int at : {0, chosen}) {
        list->setCurrentIndex(at);
        const QString shown = list->currentText();
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), shown);
        QCOMPARE(text->characterCount(), int(shown.size()));
        QCOMPARE(text->text(0, text->characterCount()), shown);
        int start = -1, end = -1;
        // The entry alone is one line from offset 0 to its length, with nothing of the name before
        // it.
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), shown);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(shown.size()));
    }
    QCOMPARE(list->currentText(), entry);

    // The list's single accessible child is its popup view, which holds one row per entry even
    // while closed.
    QCOMPARE(iface->childCount(), 1);
    QAccessibleInterface *rows = iface->child(0);
    QVERIFY(rows);
    QCOMPARE(rows->object(), list->view());
    QCOMPARE(iface->indexOfChild(rows), 0);
    QCOMPARE(rows->childCount(), entries);
    QCOMPARE(rows->parent()->object(), list);

    // Pick only: nothing to type into, and the list drops down when asked.
    QVERIFY(iface->state().readOnly && !iface->state().editable);
    QVERIFY(iface->state().expandable && !iface->state().expanded);
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // The popup opens asynchronously, so it is polled for.
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(iface->state().expanded);
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());
    // Opening and closing the popup leaves the chosen entry as it was.
    QCOMPARE(list->currentText(), entry);
}

void tst_frmMain::coBrandRandomize_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("visible");
    // The row names give the n each r stands for; only n=1 brings the co-brand label forward.
    QTest::newRow("n=1") << 0.0 << "lblCobrand";
    QTest::newRow("n=2") << 0.25 << "lblFullBrand";
    QTest::newRow("n=6") << 0.75 << "lblFullBrand";
    // n=7 changes nothing, so the first layout, with the full brand label in front, stays.
    QTest::newRow("n=7 keeps the first layout") << 0.95 << "lblFullBrand";
}

void tst_frmMain::coBrandRandomize()
{
    QFETCH(double, r);
    QFETCH(QString, visible);
    frmMain &w = showMain();
    Startup::CoBrand_Randomize(w, r);
    QCOMPARE(w.lblCobrand->isVisible(), visible == QLatin1String("lblCobrand"));
    QCOMPARE(w.lblFullBrand->isVisible(), visible == QLatin1String("lblFullBrand"));
    // A screen reader is told the same: the label behind is not showing.
    for (LinkLabel *label : {w.lblCobrand, w.lblFullBrand})
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->state().invisible, label->objectName() != visible);
    // Randomizing the layout opens no page.
    QVERIFY(Harness::openedUrls().isEmpty());
}

// Either label can come back in front; the other is hidden behind it.
void tst_frmMain::showBrandSwapsTheLabels()
{
    frmMain &w = showMain();
    for (const frmMain::Brand brand :
         {frmMain::Brand::CoBrand, frmMain::Brand::CoBrand, frmMain::Brand::Full, frmMain::Brand::CoBrand}) {
        w.showBrand(brand);
        QCOMPARE(w.lblCobrand->isVisible(), brand == frmMain::Brand::CoBrand);
        QCOMPARE(w.lblFullBrand->isVisible(), brand == frmMain::Brand::Full);
    }
}

void tst_frmMain::textsFit()
{
    frmMain &w = showMain();
    const QStringList clipped = Harness::clippedTexts(&w);
    // The message lists every clipped text, joined by "; ", so one failure names all of them.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
    // The co-brand layout has its own texts, so it is checked separately.
    w.showBrand(frmMain::Brand::CoBrand);
    const QStringList clippedCo = Harness::clippedTexts(&w);
    QVERIFY2(clippedCo.isEmpty(), qPrintable(clippedCo.join(QLatin1String("; "))));
}

// The menu bar's overflow button, shown when its titles do not fit: two
// chevrons in the button's text colour, at either size a screen asks for.
void tst_frmMain::menuOverflowIconIsDrawn()
{
    frmMain &w = showMain();
    // The menu bar's only tool button is its overflow button, which exists even while the titles
    // fit.
    auto *overflow = w.menuBar()->findChild<QToolButton *>();
    QVERIFY(overflow);
    const QColor ink = overflow->palette().color(QPalette::ButtonText);
    for (int size : {16, 32}) {
        // Drawn at device pixel ratio 1, so the image has exactly the size asked for.
        const QImage image = overflow->icon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        int inked = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only nearly opaque pixels of exactly the text colour count, so blended edges of
                // the strokes are left out.
                if (pixel.alpha() > 200 && pixel.rgb() == ink.rgb())
                    ++inked;
            }
        }
        // Two strokes an eighth of the size thick, each about half the size long.
        QVERIFY2(inked >= size, qPrintable(QStringLiteral("%1 inked pixels at %2 px").arg(inked).arg(size)));
        // The corner and a pixel near the top middle stay transparent, so the icon does not fill
        // its square.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(size / 2 - 1, 1).alpha(), 0);
    }
}

// The program draws a group box's frame itself (Fusion's comes from a
// picture file, and each Qt puts it elsewhere): the frame's top line runs
// just below the title, or near the top without one, its sides at the box's
// edges, the same on every Qt the program runs on.
void tst_frmMain::groupBoxFrameSitsUnderItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("titled") << "Personal Details";
    QTest::newRow("untitled") << "";
}

void tst_frmMain::groupBoxFrameSitsUnderItsTitle()
{
    QFETCH(QString, title);
    // Declared before the box, so it is destroyed after it; the box uses this style for as long as
    // it exists.
    ProgramStyle style;
    QGroupBox box(title);
    box.setStyle(&style);
    box.setAutoFillBackground(true);
    QPalette pal = box.palette();
    pal.setColor(QPalette::Window, Qt::black); // the design's frames stand on black
    pal.setColor(QPalette::WindowText, Qt::white);
    box.setPalette(pal);
    box.resize(240, 120);
    // The grab is in device pixels; the ratio below turns distances back into logical pixels.
    const QImage shot = box.grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // The box's centre sits inside the frame, so its colour is the filled background every frame
    // pixel is compared with.
    const QRgb ground = shot.pixel(shot.width() / 2, shot.height() / 2);
    // The frame's lines, read across the box's middle, away from the title.
    int frameTop = -1, frameBottom = -1, frameLeft = -1, frameRight = -1;
    for (int y = 0; y < shot.height(); ++y) {
        // The column at three quarters of the width lies right of the title, so only the frame's
        // top and bottom lines differ from the background there.
        if (shot.pixel(shot.width() * 3 / 4, y) != ground) {
            frameTop = frameTop < 0 ? y : frameTop;
            frameBottom = y;
        }
    }
    for (int x = 0; x < shot.width(); ++x) {
        // The row at three quarters of the height lies below the title, so it meets only the
        // frame's sides.
        if (shot.pixel(x, shot.height() * 3 / 4) != ground) {
            frameLeft = frameLeft < 0 ? x : frameLeft;
            frameRight = x;
        }
    }
    QVERIFY2(frameTop >= 0 && frameLeft >= 0, "no frame drawn");
    // The title's white ink, left of the middle.
    int titleBottom = -1;
    // White ink in the top-left quarter is the title; the last row holding any is its bottom. With
    // no title, the frame's own lines must stay at grey 160 or darker for this to find nothing.
    for (int y = 0; y < shot.height() / 2; ++y)
        for (int x = 0; x < shot.width() / 2; ++x)
            if (qGray(shot.pixel(x, y)) > 160)
                titleBottom = y;
    const auto logical = [dpr](int devicePixels) { return devicePixels / dpr; };
    const QString where = QStringLiteral("frame %1..%2 x %3..%4, title ink down to %5 (device pixels)")
                              .arg(frameTop)
                              .arg(frameBottom)
                              .arg(frameLeft)
                              .arg(frameRight)
                              .arg(titleBottom);
    if (title.isEmpty()) {
        QVERIFY2(titleBottom < 0, qPrintable(where));
        QVERIFY2(logical(frameTop) <= 5, qPrintable(where));
    } else {
        QVERIFY2(titleBottom >= 0, qPrintable(where));
        // With a title, the frame's top line runs below the title's ink, at most 8 logical pixels
        // lower.
        QVERIFY2(frameTop > titleBottom && logical(frameTop - titleBottom) <= 8, qPrintable(where));
    }
    // Each side line, and the bottom line below, lies within 2 logical pixels of the box's edge.
    QVERIFY2(logical(frameLeft) <= 2 && logical(shot.width() - 1 - frameRight) <= 2, qPrintable(where));
    QVERIFY2(logical(shot.height() - 1 - frameBottom) <= 2, qPrintable(where));
}

// QTEST_MAIN makes the QApplication the widget tests need and runs the slots in declaration order.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"

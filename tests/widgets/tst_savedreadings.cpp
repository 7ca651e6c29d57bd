// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "../unit/Unprivileged.h"
#include "WidgetTestSupport.h"
#include "engine/BirthEntry.h"
#include "files/Cp1252.h"
#include "files/SystemReason.h"
#include "files/TextScrambler.h"
#include "files/WebAddresses.h"
#include "files/ZodFile.h"
#include "ui/Promotion.h"
#include "ui/RichTextLinkHook.h"
#include "ui/TestSeams.h"
#include "ui/frmMain.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test suite that drives the program's open, save, print and link-hook paths through the
// Harness and the TestSeams responders, then checks what each leaves behind: recorded messages and
// their styles, files on disk, and which windows are loaded or visible. A test typically installs
// a file-dialog responder and a printer source, queues message-box answers, shows a window and
// clicks a button. withSaveWindow is the shared way into the modal save-and-print window: it arms
// a zero-delay timer before triggering the print menu, because the trigger does not return while
// that window is up. cleanup clears both seams and resets the harness after every test and data
// row, so no responder or queued answer carries over; m_dir is the one temporary folder shared by
// the whole run.
class tst_SavedReadings : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test; everything a single test changes is undone in cleanup
    // rather than here.
    void initTestCase() { Harness::install(); }
    void cleanup();

    // Each _data function fills the rows that the test of the same name runs one by one, with
    // cleanup between rows.
    void openReading_data();
    void openReading();
    void openCancelled();
    void openFromOutside_data();
    void openFromOutside();
    void openRefusesWhatIsNotAReadableFile_data();
    void openRefusesWhatIsNotAReadableFile();
    void pastedControlCharactersNeverReachTheFile();
    void saveAsksBeforeLosingCharacters_data();
    void saveAsksBeforeLosingCharacters();
    void saveOverSizeLimitSaysWhyAndKeepsTheOldFile();

    void saveWindowHoldsTheReading();
    void readingTextHoldsNoCellMarksForScreenReaders();
    void saveWritesTheReadingState();
    void saveCancelledWritesNothing();
    void failedSaveSaysWhyAndKeepsTheOldFile();
    void printPrintsTheWholeBox();
    void printThatCannotPrintSaysWhy_data();
    void printThatCannotPrintSaysWhy();
    void noPrinterOffersAPdfOfTheSamePages();
    void failedPdfWriteIsToldLikeAFailedSave();
    void pdfOnAFullDiskSaysWhy();
    void closingReturnsToTheResultWindow();
    void keyboardMovesThroughBoxAndButtons();
    void opensCentredOnTheScreen();

    void hookOpensPressedLinks();
    void linkNotOpenedSaysSoAndKeepsTheText();
    void hookIgnoresOtherText();
    void unhookAndHookAgain();
    void longLinkIsCut();

private:
    // Proceeds with the entry, shows the result window and waits until it is exposed; the window
    // is owned by the program, so the reference is only good until the next reset.
    frmVexoraResult &showReading(const BirthEntry &entry);
    // Runs the result window's print action; `inside` runs while the modal window is up.
    void withSaveWindow(frmVexoraResult &result, const std::function<void(frmSave &)> &inside);
    // Print with no printer installed, say Yes to the PDF and choose `chosen`.
    void printAsPdfTo(const QString &chosen);
    // Shared by every test and every row, so a file written earlier can still be there; tests that
    // check whether a file exists remove their path first.
    QTemporaryDir m_dir;
};

void tst_SavedReadings::cleanup()
{
    // An empty responder and an empty source put the seams back to their untouched behaviour
    // before the harness itself is reset.
    TestSeams::setFileDialogResponder({});
    TestSeams::setPrinterSource({});
    Harness::reset();
}

// Goes through Program::proceed, so the result window is the one the program would show after the
// user presses Proceed.
frmVexoraResult &tst_SavedReadings::showReading(const BirthEntry &entry)
{
    Harness::program().proceed(entry);
    frmVexoraResult &w = Harness::program().result();
    w.show();
    QV_VERIFY_EXPOSED(&w);
    return w;
}

// Sets up the no-printer case: the source gives no printer, a reason and a true last field, which
// is the case that offers a PDF. The queued Yes answers that offer, and the responder then returns
// `chosen` for the save dialog. The offer is therefore always message 0, and whatever the PDF
// write reports comes after it.
void tst_SavedReadings::printAsPdfTo(const QString &chosen)
{
    // The responder keeps returning `chosen` for any request until cleanup clears it.
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return chosen; });
    TestSeams::setPrinterSource(
        [] { return Printers::Choice{nullptr, QStringLiteral("No printer is installed."), true}; });
    // Queued before the window opens, so it answers the first question the program asks, which
    // here is the PDF offer.
    Harness::answers().enqueue(MessageBoxes::vbYes);
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) { save.cmdPrint->click(); });
}

// The timer fires inside the modal event loop that the trigger starts, so `inside` runs while the
// save window is up. It only runs if that window is loaded, modal and the active modal widget.
// Otherwise `ran` stays false and the check after the trigger fails.
void tst_SavedReadings::withSaveWindow(frmVexoraResult &result, const std::function<void(frmSave &)> &inside)
{
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
        frmSave *save = Harness::loadedWindow<frmSave>();
        // All three conditions together show the window really blocks the result window, not just
        // that it exists.
        if (save && save->isModal() && QApplication::activeModalWidget() == save) {
            inside(*save);
            ran = true;
        }
        // The window is closed whether or not `inside` ran, so the trigger's modal loop ends and
        // the test carries on instead of hanging; `inside` may already have closed it, hence the
        // second lookup.
        if (Harness::loadedWindow<frmSave>())
            Harness::loadedWindow<frmSave>()->close();
    });
    // Does not return until the save window has closed; the timer above is what closes it.
    result.mnuPrint->trigger();
    QVERIFY2(ran, "the save-and-print window was not shown modally");
    // Closing must also unload the window; a window that was only hidden would still be found
    // here.
    QVERIFY(!Harness::loadedWindow<frmSave>());
}

// Gives a printer whose pages go to a PDF file at `path`, so a print can be read back with
// pdftotext; the caller owns it.
static std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// Builds the bytes of a saved reading as the file format holds them: four lines in the order name,
// month, day, year, each scrambled, encoded as Windows-1252 and ended with CR LF.
// saveWritesTheReadingState compares a saved file with this byte for byte, so any change to the
// format shows there.
static QByteArray zodBytes(const QString &name, const QString &month, const QString &day, const QString &year)
{
    QByteArray out;
    for (const QString &field : {name, month, day, year})
        out += Cp1252::fromUnicode(ScrambleText(field)) + "\r\n";
    return out;
}

// A row opens when `message` is empty, and `sign` is then compared upper-cased with the first fact
// and the first result label.
void tst_SavedReadings::openReading_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // "" when the reading opens
    QTest::addColumn<QString>("sign");    // of the reading that opens
    QTest::newRow("saved reading") << "ann.zod" << zodBytes("Ann", "March", "7", "1980") << ""
                                   << "Pisces";
    // Every CR LF becomes a lone CR, so the open path must also split lines on CR alone.
    QTest::newRow("saved reading, CR endings")
        << "cr.zod" << zodBytes("Ann", "July", "21", "1999").replace("\r\n", "\r") << ""
        << "Leo";
    // The same bytes as the first row are refused here and the next row is accepted with no dot at
    // all, so the name test is a case-sensitive check on the last three characters.
    QTest::newRow("upper-case ending") << "ann.ZOD" << zodBytes("Ann", "March", "7", "1980") << "Please Check The File."
                                       << "";
    QTest::newRow("any name ending in zod, any text") << "notes-zod" << zodBytes("Bob", "June", "30", "2001") << ""
                                                      << "Cancer";
    QTest::newRow("month not in the list")
        << "month.zod" << zodBytes("Ann", "Marchh", "7", "1980") << "Please Check The File."
        << "";
    QTest::newRow("year outside the list")
        << "year.zod" << zodBytes("Ann", "March", "7", "1850") << "Please Check The File."
        << "";
    // A leading zero counts as a bad day, so the day field must match the list text exactly.
    QTest::newRow("day not a number") << "day.zod" << zodBytes("Ann", "March", "07", "1980") << "Please Check The File."
                                      << "";
    QTest::newRow("empty file") << "empty.zod" << QByteArray() << "Please Check The File."
                                << "";
    // Four empty lines get past the file check and stop at the name rule, so the message is the
    // one the main window shows for a missing name.
    QTest::newRow("blank lines: no name") << "blank.zod" << QByteArray("\r\n\r\n\r\n\r\n") << "Please Enter Your Name"
                                          << "";
    // A well-formed file whose date the rules refuse gets the date message from the main window,
    // not the damaged-file message.
    QTest::newRow("date refused by the rules")
        << "feb.zod" << zodBytes("Ann", "February", "30", "1980") << "Please Enter Correct Date Or Month!"
        << "";
    QTest::newRow("junk") << "junk.zod" << QByteArray("\x01\x02garbage\xff\xfe", 11) << "Please Check The File."
                          << "";
}

// Writes the row's bytes, answers the open dialog with that path, types a name and picks a month,
// then presses Open. Every row checks the one dialog request. On success the main window is
// unloaded, the result is shown and the program has not ended. On failure exactly one message
// appears and the main window stays, and the damaged-file message must also leave the typed fields
// as they were.
void tst_SavedReadings::openReading()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, sign);
    // Opening with WriteOnly truncates, so a file left by an earlier row with the same name is
    // replaced.
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QList<FileDialogs::Request> asked;
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &r) {
        asked << r;
        return path;
    });
    frmMain &main = Harness::program().main();
    main.show();
    main.txtName->setText(QStringLiteral("Typed"));
    // An index other than the default, so a failed open that reset the form would show up in the
    // check below.
    main.cboMonth->setCurrentIndex(9);
    QCOMPARE(main.cmdOpen->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O)); // its access key
    main.cmdOpen->click();

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Select the source file"));
    QCOMPARE(asked[0].filter, QStringLiteral("Qel Zodiac Signs (*.zod)|*.zod"));
    QCOMPARE(asked[0].defaultSuffix, QStringLiteral("zod"));
    // A request with `save` false is an open dialog.
    QVERIFY(!asked[0].save);
    if (message.isEmpty()) {
        QVERIFY(Harness::messages().isEmpty());
        QVERIFY(!Harness::program().mainIfLoaded());
        frmVexoraResult *result = Harness::program().resultIfLoaded();
        QVERIFY(result && result->isVisible());
        // The first fact of the session's reading and the first label of the result window both
        // hold the sun sign.
        QCOMPARE(Harness::program().session().reading()->facts[0], sign.toUpper());
        QCOMPARE(result->lblResult[0]->text(), sign.toUpper());
        // Opening replaces the main window with the result window without going through the
        // program's end.
        QCOMPARE(Harness::endCount(), 0);
    } else {
        QCOMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages()[0].text, message);
        QCOMPARE(Harness::program().mainIfLoaded(), &main);
        QVERIFY(!Harness::program().resultIfLoaded());
        // Only the damaged-file case checks the fields; the name and date messages come from the
        // main window's own rules.
        if (message == QLatin1String("Please Check The File.")) {
            QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
            QCOMPARE(main.txtName->text(), QStringLiteral("Typed")); // nothing changed
            QCOMPARE(main.cboMonth->currentIndex(), 9);
        }
    }
}

// `showing` picks the screen before the request arrives; "exit later" asks for refusal while the
// main window is up and hands the file over only after the exit screen has come.
void tst_SavedReadings::openFromOutside_data()
{
    QTest::addColumn<QString>("showing"); // what is on screen when the file comes
    QTest::addColumn<bool>("taken");
    QTest::newRow("main window") << "main" << true;
    QTest::newRow("another reading") << "result" << true;
    QTest::newRow("save-and-print window, modal") << "save" << true;
    QTest::newRow("exit screen") << "exit" << false;
    QTest::newRow("exit screen between the answer and the go-ahead") << "exit later" << false;
}

// A file named by a second launch or on the command line opens as the Open
// button would open it, in place of whatever reading is on screen.
void tst_SavedReadings::openFromOutside()
{
    QFETCH(QString, showing);
    QFETCH(bool, taken);
    const QString path = m_dir.filePath(QStringLiteral("outside.zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zodBytes("Ann", "March", "7", "1980"));
    file.close();
    Program &program = Harness::program();
    // A different sign from the file's, so the checks below can tell the file's reading from the
    // one already on screen.
    const BirthEntry bo{QStringLiteral("Bo"), 21, 7, 1999}; // Leo

    // "exit later" starts like "main"; its exit screen only comes after the refusal check further
    // down.
    if (showing == QLatin1String("main") || showing == QLatin1String("exit later")) {
        program.main().show();
    } else if (showing == QLatin1String("exit")) {
        program.main().show();
        // Closing the main window the way the user would brings the exit screen, not the end of
        // the program.
        program.main().close(); // the user's close: the exit screen comes
        QVERIFY(program.nagScreenIfLoaded());
    } else {
        // Both the "result" and "save" rows start from an open reading.
        program.proceed(bo);
        QVERIFY(program.resultIfLoaded());
    }

    // Inside the modal window the request is accepted and taken, yet 50 ms later the session still
    // holds the earlier entry: the open waits until the modal window closes. Once withSaveWindow
    // has closed it, the checks under `taken` see the file's reading.
    if (showing == QLatin1String("save")) {
        bool waited = false;
        withSaveWindow(*program.resultIfLoaded(), [&](frmSave &) {
            QCOMPARE(program.launchRequestRefusal({path}), QString());
            program.takeLaunchRequest({path});
            // Nothing is pulled away from under the modal window.
            QTest::qWait(50);
            // Computed inside the lambda because QCOMPARE and QVERIFY there would only return from
            // the lambda, not from the test.
            waited = program.session().entry() == bo && program.resultIfLoaded();
        });
        QVERIFY(waited);
    } else if (showing == QLatin1String("exit later")) {
        // Taken while the main window was up; the user closed it before the
        // go-ahead came. The file is not opened, and the user is told.
        QCOMPARE(program.launchRequestRefusal({path}), QString());
        program.main().close();
        QVERIFY(program.nagScreenIfLoaded());
        program.takeLaunchRequest({path});
        QTRY_COMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages().constFirst().text,
                 QStringLiteral("Qel Vexora did not open %1: it is about to end (its exit screen is open).").arg(path));
        // Cleared so the closing check that no message is left applies to every row.
        Harness::messages().clear();
    } else {
        // Refused with the reason the second launch shows; taken, it opens.
        const QString refusal = program.launchRequestRefusal({path});
        QCOMPARE(refusal.isEmpty(), taken);
        if (taken)
            program.takeLaunchRequest({path});
        else
            QCOMPARE(refusal, QStringLiteral("it is about to end (its exit screen is open)."));
    }

    // The open happens later from the event loop, so the try forms keep polling until the result
    // window shows the file's reading.
    if (taken) {
        QV_TRY_VERIFY(program.resultIfLoaded() && program.resultIfLoaded()->isVisible());
        QV_TRY_COMPARE(program.session().entry()->name, QStringLiteral("Ann"));
        // The file holds 7 March 1980, which gives this sign rather than the one from the earlier
        // entry.
        QCOMPARE(program.resultIfLoaded()->lblResult[0]->text(), QStringLiteral("PISCES"));
        QVERIFY(!program.mainIfLoaded() || !program.mainIfLoaded()->isVisible());
        // Replacing the reading must not pass through the exit screen.
        QVERIFY(!program.nagScreenIfLoaded()); // no exit screen on the way
    } else {
        // Waits long enough for a late open to show itself, then checks that none came and the
        // exit screen is still up.
        QTest::qWait(50);
        QVERIFY(!program.resultIfLoaded());
        QVERIFY(program.nagScreenIfLoaded());
    }
    QVERIFY(Harness::messages().isEmpty());
    // Neither taking nor refusing a request ends the program.
    QCOMPARE(Harness::endCount(), 0);
}

// An empty string from the responder is a cancelled dialog: no message is shown and the main
// window keeps the typed name.
void tst_SavedReadings::openCancelled()
{
    TestSeams::setFileDialogResponder([](const FileDialogs::Request &) { return QString(); });
    frmMain &main = Harness::program().main();
    main.show();
    main.txtName->setText(QStringLiteral("Typed"));
    main.cmdOpen->click();
    QVERIFY(Harness::messages().isEmpty());
    QCOMPARE(Harness::program().mainIfLoaded(), &main);
    QCOMPARE(main.txtName->text(), QStringLiteral("Typed"));
}

// Each reason is the system's text for the error that opening that kind of path gives.
void tst_SavedReadings::openRefusesWhatIsNotAReadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "Not a regular file";
    QTest::newRow("folder") << "folder"
                            << "Is a directory";
    QTest::newRow("dangling link") << "dangling"
                                   << "No such file or directory";
    QTest::newRow("link loop") << "loop"
                               << "Too many levels of symbolic links";
    QTest::newRow("no read permission") << "unreadable"
                                        << "Permission denied";
}

// Builds one kind of path that cannot be read as a reading in a fresh folder, opens it from the
// main window and expects one critical message naming the path and the system's reason, with the
// form left untouched.
void tst_SavedReadings::openRefusesWhatIsNotAReadableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The folder is made reachable for others, because the Open click below can run as an ordinary
    // user.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString path = dir.filePath(kind + QStringLiteral(".zod"));
    const QByteArray native = QFile::encodeName(path);
    // The loop row makes a link named loop.zod pointing at loop.zod in the same folder, so
    // following it never ends.
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(native.constData(), 0644) == 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(::mkdir(native.constData(), 0755) == 0);
    else if (kind == QLatin1String("dangling"))
        QVERIFY(::symlink("gone.zod", native.constData()) == 0);
    else if (kind == QLatin1String("loop"))
        QVERIFY(::symlink("loop.zod", native.constData()) == 0);
    else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zodBytes("Ann", "March", "7", "1980"));
        file.close();
        // Mode 0200 lets the owner write but not read, so only the read permission is missing.
        QVERIFY(::chmod(native.constData(), 0200) == 0);
    }
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return path; });
    frmMain &main = Harness::program().main();
    main.show();
    main.txtName->setText(QStringLiteral("Typed"));
    {
        // The scope ends before the checks, so the ordinary-user identity only lasts for the
        // click.
        AsOrdinaryUser user; // root would read the unreadable file
        QVERIFY(user.ok());
        main.cmdOpen->click(); // a FIFO opened blindly never returns from here
    }
    QCOMPARE(Harness::messages().size(), 1);
    // The message is the path and the reason on two lines.
    QCOMPARE(Harness::messages()[0].text, QStringLiteral("The file %1 cannot be opened.\n%2").arg(path, reason));
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
    QCOMPARE(Harness::program().mainIfLoaded(), &main);
    QVERIFY(!Harness::program().resultIfLoaded());
    QCOMPARE(main.txtName->text(), QStringLiteral("Typed"));
}

// A control character pasted into the name used to be scrambled into a line
// break, and the saved reading was then refused as damaged.
void tst_SavedReadings::pastedControlCharactersNeverReachTheFile()
{
    // Pastes text holding control characters and a tab after a typed name, proceeds and saves,
    // then opens the saved file from a fresh main window. The checks show the entry keeps only the
    // printable letters and that both the name and the date come back unchanged after the round
    // trip.
    frmMain *main = &Harness::program().main();
    main->show();
    // Key events need a window that is really on screen, so the test waits for exposure before
    // typing.
    QVERIFY(QTest::qWaitForWindowExposed(main, PatienceMs));
    main->txtName->setFocus();
    QTest::keyClicks(main->txtName, QStringLiteral("Ann"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0006Lee\t\u0003"));
    QTest::keyClick(main->txtName, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(main->txtName->text().startsWith(QLatin1String("Ann"))); // the paste reached the box
    // Together with the index below, these give 7 March 1980, as the comparison of the reopened
    // entry shows.
    main->cboMonth->setCurrentIndex(2);
    main->cboDate->setCurrentIndex(6);
    main->cboYear->setCurrentIndex(80);
    main->cmdProceed->click();
    QVERIFY(Harness::program().session().entry());
    QCOMPARE(Harness::program().session().entry()->name, QStringLiteral("AnnLee"));
    frmVexoraResult *result = Harness::program().resultIfLoaded();
    QVERIFY(result);

    const QString path = m_dir.filePath(QStringLiteral("pasted.zod"));
    // The same path answers both the save dialog here and the open dialog further down.
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return path; });
    withSaveWindow(*result, [](frmSave &save) { save.cmdSave->click(); });
    QVERIFY(Harness::messages().isEmpty());

    // Open it again from a fresh main window: the same name and date come back.
    QVERIFY(Harness::program().session().begin({"Other", 1, 1, 1900}));
    main = &Harness::program().main();
    main->show();
    main->cmdOpen->click();
    // On failure the message text is printed, so a refused file shows why.
    QVERIFY2(Harness::messages().isEmpty(),
             qPrintable(Harness::messages().isEmpty() ? QString() : Harness::messages()[0].text));
    QCOMPARE(*Harness::program().session().entry(), (BirthEntry{"AnnLee", 7, 3, 1980}));
    QCOMPARE(Harness::program().session().reading()->facts[0], QStringLiteral("PISCES"));
}

// `listed` is the text the warning must contain, the characters that Windows-1252 cannot hold.
// `answer` is 0 when nothing is queued, and `written` is whether the file exists afterwards.
void tst_SavedReadings::saveAsksBeforeLosingCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("listed"); // "" when nothing is asked
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    // Both characters exist in Windows-1252, so the save asks nothing and writes the name as
    // typed.
    QTest::newRow("Western name: nothing asked") << QStringLiteral("Chlo\u00E9 \u20AC") << "" << 0 << true;
    // Each character that cannot be kept is listed, separated by spaces; answering No writes no
    // file.
    QTest::newRow("Hebrew and emoji, No")
        << QStringLiteral("\u05D3\u05E0\u05D4 \U0001F600") << QStringLiteral("\u05D3 \u05E0 \u05D4 \U0001F600")
        << int(MessageBoxes::vbNo) << false;
    // Yes writes the file anyway, and the character that cannot be encoded is lost.
    QTest::newRow("CJK, Yes") << QStringLiteral("Li \u674E") << QStringLiteral("\u674E") << int(MessageBoxes::vbYes)
                              << true;
}

// Saves a reading whose name may hold characters outside Windows-1252. It checks that a Yes/No
// warning is asked only when some are lost, that the answer decides whether the file is written,
// and that the saved name is what survives encoding to Windows-1252 and back.
void tst_SavedReadings::saveAsksBeforeLosingCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, listed);
    QFETCH(int, answer);
    QFETCH(bool, written);
    const QString path = m_dir.filePath(QStringLiteral("asked.zod"));
    // Removed first because the folder is shared, so the existence check reflects this row alone.
    QFile::remove(path);
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return path; });
    if (answer)
        Harness::answers().enqueue(answer);
    frmVexoraResult &result = showReading({name, 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) { save.cmdSave->click(); });
    if (listed.isEmpty()) {
        QVERIFY(Harness::messages().isEmpty());
    } else {
        QCOMPARE(Harness::messages().size(), 1);
        QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbYesNo | MessageBoxes::vbExclamation));
        QVERIFY2(Harness::messages()[0].text.contains(listed), qPrintable(Harness::messages()[0].text));
    }
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QCOMPARE(ZodFile::load(path).fields.name, Cp1252::toUnicode(Cp1252::fromUnicode(name)));
}

// Lowers the file-size limit to six bytes just for the Save click, so the write stops part way. It
// expects one critical message naming the path and the old five-byte file still intact afterwards.
void tst_SavedReadings::saveOverSizeLimitSaysWhyAndKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("limited.zod"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return path; });
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // process; the earlier handler is put back once the window has closed.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    withSaveWindow(result, [&](frmSave &save) {
        rlimit small = before;
        small.rlim_cur = 6; // the disk is full after six bytes
        ::setrlimit(RLIMIT_FSIZE, &small);
        save.cmdSave->click();
        ::setrlimit(RLIMIT_FSIZE, &before);
    });
    std::signal(SIGXFSZ, handler);
    QCOMPARE(Harness::messages().size(), 1);
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
    QVERIFY(Harness::messages()[0].text.contains(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old\r\n"));
}

// Checks the save window's box and layout: the name with markup characters appears literally, and
// the date reads day, month name, year. The flag title is bold, the box has the focus and can be
// edited, the hook is on, neither button is the default, and no label is clipped, including the
// label behind once the other is brought to the front. Esc leaves the window open, and closing
// removes the hook at once.
void tst_SavedReadings::saveWindowHoldsTheReading()
{
    frmVexoraResult &result = showReading({"Ann <&> Lee", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) {
        const QString text = save.RTB->toPlainText();
        QVERIFY(text.contains(QLatin1String("Ann <&> Lee")));
        QVERIFY(text.contains(QLatin1String("7 March 1980")));
        for (const char *expected : {"Sun Sign", "PISCES", "Ruling Planet", "Neptune and Jupiter", "Famous Persons",
                                     "Positive Traits", "Negative Traits", "The FLAG OF PISCES is "})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // The flag title is bold inside its paragraph.
        const qsizetype at = text.indexOf(QLatin1String("FLAG OF PISCES"));
        // Position `at` + 2 falls inside the title, so its weight shows whether the title itself
        // is bold.
        QTextCursor cursor(save.RTB->document());
        cursor.setPosition(int(at) + 2);
        QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
        QCOMPARE(save.focusWidget(), save.RTB);
        QVERIFY(!save.RTB->isReadOnly());
        QVERIFY(save.linkHook().hooked());
        QVERIFY(!save.cmdSave->isDefault() && !save.cmdPrint->isDefault());
        QCOMPARE(save.windowTitle(), QStringLiteral("Qel Vexora 1.0"));
        const QStringList clipped = Harness::clippedTexts(&save);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
        // After this call the label that was behind is the visible one, so the second clipping
        // check covers it.
        Promotion::bringToFront(save.lblCobrand, save.lblFullBrand); // the label behind must fit too
        const QStringList clippedCo = Harness::clippedTexts(&save);
        QVERIFY2(clippedCo.isEmpty(), qPrintable(clippedCo.join(QLatin1String("; "))));
        // Esc does not close it.
        QTest::keyClick(&save, Qt::Key_Escape);
        QVERIFY(save.isVisible());
        // Closing removes the hook at once, before the window is deleted.
        save.close();
        QVERIFY(!save.linkHook().hooked());
    });
}

// Saves after the box text has been replaced, then checks that the file still holds the reading's
// own entry in the saved-reading format. The box text therefore never reaches the file. The checks
// also cover the save dialog's title, filter and suffix, and the absence of any message.
void tst_SavedReadings::saveWritesTheReadingState()
{
    const QString path = m_dir.filePath(QStringLiteral("saved.zod"));
    QList<FileDialogs::Request> asked;
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &r) {
        asked << r;
        return path;
    });
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) {
        save.RTB->setPlainText(QStringLiteral("whatever the box holds"));
        save.cmdSave->click();
    });
    QCOMPARE(asked.size(), 1);
    // `save` true is a save dialog.
    QVERIFY(asked[0].save);
    QCOMPARE(asked[0].title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(asked[0].filter, QStringLiteral("Rich Text Format | *.zod"));
    QCOMPARE(asked[0].defaultSuffix, QStringLiteral("zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), zodBytes("Ann", "March", "7", "1980"));
    QVERIFY(Harness::messages().isEmpty()); // no message confirms a save
}

// Walks the text as UCS-4, so a surrogate pair is checked as one code point; it returns true at
// the first noncharacter found.
static bool holdsNonCharacters(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (QChar::isNonCharacter(c))
            return true;
    return false;
}

// What a screen reader reads of the box: every character the box shows, a
// table row on one line with its cells a tab apart, offsets those of the
// document, and no cell marks however the text is asked for.
void tst_SavedReadings::readingTextHoldsNoCellMarksForScreenReaders()
{
    // Reads the box through the accessibility interface. The text must match the document's length
    // and offsets, with table cells a tab apart on one line and no noncharacter cell marks. The
    // same must hold through Value, single characters, and word, line and paragraph pieces. Point
    // lookup must agree with character rectangles, and editing through the interface must change
    // the box.
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) {
        QTextDocument *document = save.RTB->document();
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(save.RTB);
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        // The end cursor position is the document's length, so an equal count means accessible
        // offsets and document positions are the same numbers.
        QCOMPARE(text->characterCount(), end.position());
        const QString all = text->text(0, text->characterCount());
        QVERIFY2(!holdsNonCharacters(all), qPrintable(all));
        // The raw document text does hold such marks, so the check above proves the interface
        // strips them.
        QVERIFY(holdsNonCharacters(document->toRawText())); // the document does hold marks
        QVERIFY2(all.contains(QLatin1String("\nSun Sign\tPISCES\nElement\tWater\n")), qPrintable(all));
        QCOMPARE(box->text(QAccessible::Value), all);
        QString asLines = all;
        // Plain text puts each cell on its own line, so the two texts differ only where the
        // accessible text has a tab.
        QCOMPARE(asLines.replace(QLatin1Char('\t'), QLatin1Char('\n')), document->toPlainText());
        QCOMPARE(box->role(), QAccessible::EditableText);
        QVERIFY(box->state().editable && box->state().multiLine);
        for (int at = 0; at < text->characterCount(); ++at)
            QCOMPARE(text->text(at, at + 1), all.mid(at, 1));
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
                                    QAccessible::ParagraphBoundary}) {
            // Every seventh offset is sampled for each boundary kind; each piece must contain its
            // offset and be exactly that slice of the whole text.
            for (int at = 0; at < text->characterCount(); at += 7) {
                int start = -1, stop = -1;
                const QString piece = text->textAtOffset(at, boundary, &start, &stop);
                QVERIFY(start <= at && at <= stop);
                QCOMPARE(piece, all.mid(start, stop - start));
            }
        }

        // Where a character is drawn and which character is at a point agree.
        const int pisces = int(all.indexOf(QLatin1String("PISCES")));
        const QRect r = text->characterRect(pisces);
        QVERIFY(!r.isEmpty());
        // The centre of the rectangle drawn for a character must map back to the same offset.
        QCOMPARE(text->offsetAtPoint(r.center()), pisces);

        // Editing through the interface edits the box.
        box->editableTextInterface()->replaceText(pisces, pisces + 6, QStringLiteral("FISH"));
        QVERIFY(save.RTB->toPlainText().contains(QLatin1String("Sun Sign\nFISH\n")));
        QCOMPARE(text->text(pisces, pisces + 4), QStringLiteral("FISH"));
    });
}

// A cancelled save dialog leaves the shared folder's file list as it was and shows no message.
void tst_SavedReadings::saveCancelledWritesNothing()
{
    TestSeams::setFileDialogResponder([](const FileDialogs::Request &) { return QString(); });
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) { save.cmdSave->click(); });
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(Harness::messages().isEmpty());
}

// Makes the folder read-only around an existing file and saves to that file. It expects one
// critical message naming the path and the old contents unchanged.
void tst_SavedReadings::failedSaveSaysWhyAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.zod"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &) { return path; });
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    // When the tests run as root, the effective user is switched only for the click, because root
    // could write into the read-only folder.
    const bool asRoot = ::geteuid() == 0; // root writes anywhere: save as an ordinary user
    withSaveWindow(result, [&](frmSave &save) {
        // If the switch fails, the click is skipped, so the message check below fails instead of a
        // save running as root.
        if (asRoot && ::seteuid(65534) != 0)
            return;
        save.cmdSave->click();
        if (asRoot)
            QVERIFY(::seteuid(0) == 0);
    });
    // Confirms the effective user was put back, whichever identity the test started with.
    QCOMPARE(::geteuid(), asRoot ? 0u : ::getuid());
    // Write permission is given back before the checks, so the temporary folder can still be
    // removed when a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(Harness::messages().size(), 1);
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
    QVERIFY(Harness::messages()[0].text.contains(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old contents"));
}

// Prints with a part of the box selected and a line appended, then reads the PDF back. The whole
// box must be printed, not just the selection, and the selection must be collapsed afterwards.
// Printing shows no message.
void tst_SavedReadings::printPrintsTheWholeBox()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed page back");
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    TestSeams::setPrinterSource([pdf] { return Printers::Choice{pdfPrinter(pdf), {}, false}; });
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    bool collapsed = false;
    withSaveWindow(result, [&](frmSave &save) {
        save.RTB->append(QStringLiteral("Closing words typed by the user."));
        QTextCursor cursor = save.RTB->textCursor();
        cursor.setPosition(10);
        cursor.setPosition(20, QTextCursor::KeepAnchor); // a part selected
        save.RTB->setTextCursor(cursor);
        save.cmdPrint->click();
        collapsed = !save.RTB->textCursor().hasSelection();
    });
    QVERIFY(collapsed);
    QProcess process;
    // `-layout` keeps the page layout and `-` sends the text to standard output.
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(20000));
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(printed.contains(QLatin1String("Qel Vexora reading for Ann")), qPrintable(printed.left(300)));
    QVERIFY(printed.contains(QLatin1String("FLAG OF PISCES")));
    QVERIFY(printed.contains(QLatin1String("Closing words typed by the user.")));
    QVERIFY(Harness::messages().isEmpty());
}

// `offersPdf` is true only for the row whose printer source sets its last field.
void tst_SavedReadings::printThatCannotPrintSaysWhy_data()
{
    QTest::addColumn<QString>("printer"); // what the printer source gives
    QTest::addColumn<QString>("reason");  // in the one message shown
    QTest::addColumn<bool>("offersPdf");
    QTest::newRow("no printer installed") << "none"
                                          << "No printer is installed." << true;
    QTest::newRow("no default printer") << "no default"
                                        << "No printer is set as the default printer." << false;
    QTest::newRow("printer stopped") << "stopped"
                                     << "The printer Office is stopped." << false;
    QTest::newRow("output refused") << "refusing"
                                    << "The printer system refused the job." << false;
}

// Each row's source gives no printer with a reason, or a printer whose output folder does not
// exist. The queued No declines the PDF offer where one is made. Exactly one message must start
// with the fixed first line and the reason, and its style shows whether a question was asked.
void tst_SavedReadings::printThatCannotPrintSaysWhy()
{
    QFETCH(QString, printer);
    QFETCH(QString, reason);
    QFETCH(bool, offersPdf);
    const QString unwritable = m_dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    TestSeams::setPrinterSource([&]() -> Printers::Choice {
        if (printer == QLatin1String("none"))
            return {nullptr, QStringLiteral("No printer is installed."), true};
        if (printer == QLatin1String("no default"))
            return {nullptr, QStringLiteral("No printer is set as the default printer."), false};
        if (printer == QLatin1String("stopped"))
            return {nullptr, QStringLiteral("The printer Office is stopped."), false};
        // The folder in this path does not exist, so this printer's output cannot be written.
        return {pdfPrinter(unwritable), {}, false}; // a printer whose output cannot be written
    });
    QList<FileDialogs::Request> asked;
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &r) {
        asked << r;
        return QString();
    });
    // Where no offer is made this answer is never used, and cleanup discards it.
    Harness::answers().enqueue(MessageBoxes::vbNo);
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [](frmSave &save) { save.cmdPrint->click(); });
    QCOMPARE(Harness::messages().size(), 1);
    const MessageBoxes::Record &message = Harness::messages()[0];
    QVERIFY2(message.text.startsWith(QLatin1String("The reading could not be printed.\n") + reason),
             qPrintable(message.text));
    QCOMPARE(message.text.contains(QLatin1String("Save it as a PDF file instead?")), offersPdf);
    QCOMPARE(message.style,
             offersPdf ? int(MessageBoxes::vbYesNo | MessageBoxes::vbQuestion) : int(MessageBoxes::vbCritical));
    // No dialog opens either way: the offer was declined, or none was made.
    QVERIFY(asked.isEmpty()); // No: no dialog
    QVERIFY(!QFile::exists(unwritable));
}

// Returns the text pdftotext gives for the file, pages separated by form feeds; callers check that
// the tool exists first.
static QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// With no printer, answers Yes to the PDF offer and picks a path. The written PDF must read back
// exactly like the box printed straight to a second PDF, page breaks included, and only the offer
// may be shown as a message.
void tst_SavedReadings::noPrinterOffersAPdfOfTheSamePages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the PDF back");
    const QString chosen = m_dir.filePath(QStringLiteral("reading.pdf"));
    const QString printed = m_dir.filePath(QStringLiteral("as-printed.pdf"));
    QFile::remove(chosen);
    QList<FileDialogs::Request> asked;
    TestSeams::setFileDialogResponder([&](const FileDialogs::Request &r) {
        asked << r;
        return chosen;
    });
    TestSeams::setPrinterSource(
        [] { return Printers::Choice{nullptr, QStringLiteral("No printer is installed."), true}; });
    Harness::answers().enqueue(MessageBoxes::vbYes);
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [&](frmSave &save) {
        save.RTB->append(QStringLiteral("Closing words typed by the user."));
        save.cmdPrint->click();
        // What a printer would have received, for comparison.
        std::unique_ptr<QPrinter> printer = pdfPrinter(printed);
        // The document printed directly gives the pages a real printer would have received.
        save.RTB->document()->print(printer.get());
    });
    QCOMPARE(Harness::messages().size(), 1); // the offer; success is silent
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].save);
    QCOMPARE(asked[0].defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(asked[0].filter.contains(QLatin1String("*.pdf")));
    const QString text = pdfText(chosen);
    QVERIFY2(text.contains(QLatin1String("Qel Vexora reading for Ann")), qPrintable(text.left(300)));
    QVERIFY(text.contains(QLatin1String("Closing words typed by the user.")));
    QCOMPARE(text, pdfText(printed)); // the same pages, page breaks included
    // pdftotext separates pages with form feeds, so at least one shows the comparison covers page
    // breaks.
    QVERIFY(text.count(QLatin1Char('\f')) >= 1);
}

// A PDF path in a folder that does not exist: after the offer, the second message starts like a
// failed save of that path and goes on to give a reason. No file may be left behind.
void tst_SavedReadings::failedPdfWriteIsToldLikeAFailedSave()
{
    const QString chosen = m_dir.filePath(QStringLiteral("no-such-folder/reading.pdf"));
    printAsPdfTo(chosen);
    QCOMPARE(Harness::messages().size(), 2);
    const MessageBoxes::Record &told = Harness::messages()[1];
    QVERIFY2(told.text.startsWith(QStringLiteral("The reading could not be saved to %1.\n").arg(chosen)),
             qPrintable(told.text));
    // Longer than the first line alone, so some reason follows the line break.
    QVERIFY(told.text.size() > QStringLiteral("The reading could not be saved to %1.\n").arg(chosen).size()); // and why
    QCOMPARE(told.style, int(MessageBoxes::vbCritical));
    QVERIFY(!QFile::exists(chosen));
}

// A disk with room for part of the PDF: the write stops part way, and the
// message gives the system's reason; nothing is left behind.
void tst_SavedReadings::pdfOnAFullDiskSaysWhy()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    const QString folder = m_dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no tmpfs can be mounted here");
    // The scope guard detaches the mount when the test leaves, on success, failure or skip alike.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    // Fill every block, then give back a few pages: less than a reading's PDF.
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so each write reaches the file system at once and the loop stops at the first
    // block that no longer fits.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    // Ends at the first write that does not return the full 4096 bytes, whether short or failed.
    while (filler.write(block) == block.size()) {
    }
    // Two blocks, 8192 bytes, are given back: room to start the PDF but not to finish it.
    QVERIFY(filler.resize(filler.size() - 2 * block.size()));
    filler.close();

    const QString chosen = folder + QStringLiteral("/reading.pdf");
    printAsPdfTo(chosen);
    QCOMPARE(Harness::messages().size(), 2);
    // The reason must be exactly the system's text for a full disk.
    QCOMPARE(Harness::messages()[1].text,
             QStringLiteral("The reading could not be saved to %1.\n%2").arg(chosen, systemReason(ENOSPC)));
    QCOMPARE(Harness::messages()[1].style, int(MessageBoxes::vbCritical));
    // Hidden and system entries are listed too, so a leftover temporary file would also show; only
    // the filler may remain.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"filler"});
}

// Closing the save window after an edit returns to the same result window, still visible, on the
// same tab and with the same reading, without ending the program. A second opening builds the box
// afresh from the reading and hooks it again.
void tst_SavedReadings::closingReturnsToTheResultWindow()
{
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    result.TS->setCurrentIndex(1);
    withSaveWindow(result, [](frmSave &save) { save.RTB->setPlainText(QStringLiteral("edited")); });
    QCOMPARE(Harness::program().resultIfLoaded(), &result);
    QVERIFY(result.isVisible());
    QCOMPARE(result.TS->currentIndex(), 1);
    QCOMPARE(result.lblResult[0]->text(), QStringLiteral("PISCES"));
    QCOMPARE(Harness::endCount(), 0);
    // A second opening starts afresh, with the reading and the hook.
    withSaveWindow(result, [](frmSave &save) {
        QVERIFY(!save.RTB->toPlainText().contains(QLatin1String("edited")));
        QVERIFY(save.RTB->toPlainText().contains(QLatin1String("PISCES")));
        QVERIFY(save.linkHook().hooked());
    });
}

// Keys go where the user's keys go: to the widget that has the focus.
static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Printing counts its calls and goes to a PDF file, while the save dialog counts its calls and is
// cancelled. From the box, Tab goes to Print, Tab again to Save, and Shift+Tab back to Print.
// Return and keypad Enter press the focused button, each exactly once. In the box Return only adds
// one character, because neither button is the default.
void tst_SavedReadings::keyboardMovesThroughBoxAndButtons()
{
    int printed = 0;
    const QString pdf = m_dir.filePath(QStringLiteral("keyboard.pdf"));
    TestSeams::setPrinterSource([&printed, pdf] {
        ++printed; // counted; the page goes to a PDF file
        return Printers::Choice{pdfPrinter(pdf), {}, false};
    });
    int asked = 0;
    TestSeams::setFileDialogResponder([&asked](const FileDialogs::Request &) {
        ++asked;
        return QString(); // cancelled
    });
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    withSaveWindow(result, [&](frmSave &save) {
        save.activateWindow();
        // Activation is asynchronous, so the focus is polled until it reaches the box.
        QV_TRY_COMPARE(QApplication::focusWidget(), save.RTB);
        const QString before = save.RTB->toPlainText();
        // Tab leaves the box for Print, then Save; Shift+Tab comes back.
        press(Qt::Key_Tab);
        QCOMPARE(save.focusWidget(), save.cmdPrint);
        QCOMPARE(save.RTB->toPlainText(), before); // no tab character typed
        press(Qt::Key_Tab);
        QCOMPARE(save.focusWidget(), save.cmdSave);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(save.focusWidget(), save.cmdPrint);

        // Enter and Return press the focused button, as Space does.
        press(Qt::Key_Return);
        QCOMPARE(printed, 1);
        QCOMPARE(asked, 0);
        press(Qt::Key_Tab);
        QCOMPARE(save.focusWidget(), save.cmdSave);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(printed, 1);

        // Still no default button: Enter in the box is a new line, nothing more.
        QVERIFY(!save.cmdSave->isDefault() && !save.cmdPrint->isDefault());
        save.RTB->setFocus();
        press(Qt::Key_Return);
        // One character longer: the new line, with nothing printed or asked.
        QCOMPARE(save.RTB->toPlainText().size(), before.size() + 1);
        QCOMPARE(printed, 1);
        QCOMPARE(asked, 1);
        QVERIFY(save.isVisible());
    });
    // A print to a file and a cancelled save both finish without any message.
    QVERIFY(Harness::messages().isEmpty());
}

// Moves the result window to the corner, then checks that the save window's centre is within 2
// pixels of the available screen area's centre. It also checks that the result window's centre is
// more than 50 pixels away, so centring on the screen cannot be mistaken for centring over the
// result.
void tst_SavedReadings::opensCentredOnTheScreen()
{
    frmVexoraResult &result = showReading({"Ann", 7, 3, 1980});
    result.move(0, 0); // away from the middle, so "over the result window" differs
    QPoint saveCentre;
    QPoint screenCentre;
    withSaveWindow(result, [&](frmSave &save) {
        saveCentre = save.frameGeometry().center();
        screenCentre = save.screen()->availableGeometry().center();
    });
    QVERIFY2((saveCentre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2; screen's %3,%4")
                            .arg(saveCentre.x())
                            .arg(saveCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    QVERIFY((result.frameGeometry().center() - screenCentre).manhattanLength() > 50);
}

// A shown text box with the link hook installed on it.
struct HookedBox
{
    // The form owns the box and deletes it when the struct is destroyed.
    QWidget form;
    QTextEdit *box = new QTextEdit(&form);
    RichTextLinkHook hook; // declared after the form: unhooked before the box goes
    // The form is shown and exposed before the hook goes on, so cursor rectangles used by the
    // presses are real screen positions.
    HookedBox()
    {
        box->resize(600, 300);
        form.show();
        QV_VERIFY_EXPOSED(&form);
        hook.HookRichTextLinks(box);
    }
};

// Presses the left button on the character at `position` of the box.
static void pressAt(QTextEdit *box, int position)
{
    // The cursor rectangle sits at the caret before the character at `position`; two pixels to the
    // right moves the press onto that character itself.
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QPoint point = box->cursorRect(cursor).center() + QPoint(2, 0);
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, point);
}

void tst_SavedReadings::hookOpensPressedLinks()
{
    HookedBox hooked;
    QTextEdit *box = hooked.box;
    box->setPlainText(QStringLiteral("Visit www.example.com/page, or https://a.example/x?q=1 today."));
    const QString text = box->toPlainText();
    QClipboard *clipboard = QGuiApplication::clipboard();
    Q_UNUSED(clipboard);

    const int www = int(text.indexOf(QLatin1String("www.")));
    // The pointer is first moved onto the box, so the first press is not also the pointer's
    // arrival.
    QTest::mouseMove(box->viewport(), box->cursorRect(QTextCursor(box->document())).center());
    pressAt(box, www + 3);
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(QStringLiteral("http://www.example.com/page"))}));
    QVERIFY(qAbs(box->textCursor().position() - (www + 3)) <= 1); // the caret is placed as for any click
    QTest::mouseRelease(box->viewport(), Qt::LeftButton);

    const int https = int(text.indexOf(QLatin1String("https")));
    pressAt(box, https + 10);
    QCOMPARE(Harness::openedUrls().size(), 2);
    QCOMPARE(Harness::openedUrls()[1], QUrl(QStringLiteral("https://a.example/x?q=1")));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton);

    // Moving over a link, releasing on it, or pressing another button opens nothing.
    QTextCursor onLink(box->document());
    onLink.setPosition(www + 5);
    const QPoint point = box->cursorRect(onLink).center();
    QTest::mouseMove(box->viewport(), point);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, point);
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, point);
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, point);
    QCOMPARE(Harness::openedUrls().size(), 2);
    // Plain words are not links.
    pressAt(box, 2);
    QCOMPARE(Harness::openedUrls().size(), 2);

    // Typing after a link does not stretch it over the new words.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" and more"));
    // Three characters from the end is inside the newly typed words, which must not be taken as
    // part of the address before them.
    pressAt(box, int(box->toPlainText().size()) - 3);
    QCOMPARE(Harness::openedUrls().size(), 2);
}

// A link no browser can open says so, with the address as the browser was
// to get it; the box keeps its text and places its caret as for any click.
void tst_SavedReadings::linkNotOpenedSaysSoAndKeepsTheText()
{
    HookedBox hooked;
    QTextEdit *box = hooked.box;
    const QString text = QStringLiteral("Kept words: www.example.com/caf\u00E9 and more.");
    box->setPlainText(text);
    Harness::pagesOpen() = false;
    const int link = int(text.indexOf(QLatin1String("www.")));
    pressAt(box, link + 4);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton);
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(QStringLiteral("http://www.example.com/caf\u00E9"))}));
    QCOMPARE(Harness::messages().size(), 1);
    QCOMPARE(Harness::messages()[0].text,
             QStringLiteral("The page could not be opened.\nhttp://www.example.com/caf%C3%A9"));
    QCOMPARE(Harness::messages()[0].style, int(MessageBoxes::vbCritical));
    QVERIFY(Harness::messages()[0].selectable);
    QCOMPARE(box->toPlainText(), text);
    QVERIFY(qAbs(box->textCursor().position() - (link + 4)) <= 1);
}

void tst_SavedReadings::hookIgnoresOtherText()
{
    HookedBox hooked;
    QTextEdit *box = hooked.box;
    box->setPlainText(QStringLiteral("file:///etc/passwd mailto:ann@example.com ftp://x.example javascript:alert(1)"));
    for (int position : {3, 10, 22, 45, 60, 70})
        pressAt(box, position);
    QVERIFY(Harness::openedUrls().isEmpty());
    QVERIFY(WebAddresses::findAddresses(u"file:///etc/passwd").isEmpty());
    const QList<WebAddresses::AddressRange> www = WebAddresses::findAddresses(u"WWW.Example.com");
    QCOMPARE(www.size(), 1);
    QCOMPARE(www[0].address, QStringLiteral("http://WWW.Example.com"));
}

// Unhooking a hook that was never installed does nothing. While one box is hooked, hooking a
// second box is refused, and presses there open nothing. After unhooking, presses on the first box
// open nothing; hooked again and given its text, the box opens the address.
void tst_SavedReadings::unhookAndHookAgain()
{
    RichTextLinkHook unused;
    unused.UnhookRichTextLinks(); // without a hook: nothing happens
    QVERIFY(!unused.hooked());
    HookedBox hooked;
    QTextEdit *box = hooked.box;
    box->setPlainText(QStringLiteral("go to www.example.com now"));
    // A second box for the same hook is refused: the first keeps its links.
    auto *other = new QTextEdit(&hooked.form);
    // The second box lies over the first at the same size, so presses are sent to its own
    // viewport.
    other->setGeometry(0, 0, 600, 300);
    other->show();
    other->setPlainText(QStringLiteral("go to www.other.example now"));
    hooked.hook.HookRichTextLinks(other);
    pressAt(other, 9);
    QVERIFY(Harness::openedUrls().isEmpty());
    // Deleted while the first box is still hooked, before the hook is removed.
    delete other;
    hooked.hook.UnhookRichTextLinks();
    QVERIFY(!hooked.hook.hooked());
    pressAt(box, 9);
    QVERIFY(Harness::openedUrls().isEmpty());
    hooked.hook.HookRichTextLinks(box);
    box->setPlainText(QStringLiteral("go to www.example.com now"));
    pressAt(box, 9);
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{QUrl(QStringLiteral("http://www.example.com"))}));
}

void tst_SavedReadings::longLinkIsCut()
{
    HookedBox hooked;
    QTextEdit *box = hooked.box;
    // A 21-character prefix and 1200 letters, far past the address limit.
    const QString link = QStringLiteral("https://long.example/") + QString(1200, QLatin1Char('a'));
    box->setPlainText(link);
    pressAt(box, 5);
    QCOMPARE(Harness::openedUrls().size(), 1);
    QCOMPARE(Harness::openedUrls()[0].toString().size(), WebAddresses::MaxAddressLength);
    // The address is cut to its first MaxAddressLength characters and still opened, not refused.
    QCOMPARE(Harness::openedUrls()[0].toString(), link.left(WebAddresses::MaxAddressLength));
}

// Generates the main function that creates the application object and runs this class; the moc
// include supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(tst_SavedReadings)
#include "tst_savedreadings.moc"

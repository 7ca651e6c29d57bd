// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The flows behind Open, Save and Print, against a fake user and window: what
// they ask and show, what they write, and what they hand back to the window.
#include "Unprivileged.h"
#include "app/ReadingFiles.h"
#include "engine/BirthEntry.h"
#include "files/Cp1252.h"
#include "files/SystemReason.h"
#include "files/TextScrambler.h"
#include "files/ZodFile.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/TestSeams.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>

namespace {

// The user as the flows see them, through the test seams: the answers come
// from a script, and what was asked and shown is recorded.
class FakeUser
{
public:
    QStringList fileNames; // the dialog's answers in turn; Cancel once none is left
    QList<int> answers;    // the boxes' answers in turn; OK once none is left
    // Every dialog request is recorded in order, so a test can check how many times the flow asked
    // and with which title, filter, suffix and save flag.
    QList<FileDialogs::Request> asked;
    QList<MessageBoxes::Record> shown;

    // The responders capture `this`, so the seams answer from this object's script for as long as
    // it lives. It must be built before the flow under test runs.
    FakeUser()
    {
        TestSeams::setFileDialogResponder([this](const FileDialogs::Request &request) {
            asked << request;
            // An empty string is the dialog's Cancel, which is why an empty script means the user
            // cancelled.
            return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
        });
        TestSeams::setMessageResponder([this](const MessageBoxes::Record &record) {
            shown << record;
            return answers.isEmpty() ? int(MessageBoxes::vbOK) : answers.takeFirst();
        });
    }
    // Clearing both seams keeps the captured `this` from being called after the object is gone,
    // for example by the next test row.
    ~FakeUser()
    {
        TestSeams::setFileDialogResponder({});
        TestSeams::setMessageResponder({});
    }
    // Copies are refused because the seams point at one object; a copy's destructor would clear
    // them while the original still expects answers.
    FakeUser(const FakeUser &) = delete;
    FakeUser &operator=(const FakeUser &) = delete;

    // Only the texts are collected, so most checks can compare the messages as a list and look at
    // a box's style separately.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const MessageBoxes::Record &record : shown)
            texts << record.text;
        return texts;
    }
};

// The main window: what the flow put in its boxes, and when it proceeded.
class FakeMain
{
public:
    QStringList events;

    // The first callback records each fill and the second records each proceed, so the order of
    // the two shows in `events`. For example, name Ann, day 7, month 3, year 1980 gives "fill
    // Ann|7|3|1980", and an absent part is written "-", as in "fill |-|6|2001".
    ReadingFiles::OpenInto into()
    {
        return {[this](const QString &name, std::optional<int> day, std::optional<int> month, std::optional<int> year) {
                    const auto part = [](std::optional<int> n) {
                        return n ? QString::number(*n) : QStringLiteral("-");
                    };
                    events << QStringLiteral("fill %1|%2|%3|%4").arg(name, part(day), part(month), part(year));
                },
                [this] { events << QStringLiteral("proceed"); }};
    }
};

// The save-and-print window: its pages are one dark square.
class FakeSaveWindow
{
public:
    // Painting to a device that is not a QPrinter is recorded as "(not a printer)", so the checks
    // can tell that case from a missing call.
    QStringList printedAs; // the document name of each printer the pages went to
    std::function<void()> beforePages;
    std::function<void()> afterPages; // once painted: a PDF is made, not yet written

    ReadingFiles::PrintPages pages()
    {
        return [this](QPagedPaintDevice &device) { printPages(device); };
    }

private:
    // The document name is recorded before either hook runs, so a call counts even when the hooks
    // make the later write fail.
    void printPages(QPagedPaintDevice &device)
    {
        const auto *printer = dynamic_cast<const QPrinter *>(&device);
        printedAs << (printer ? printer->docName() : QStringLiteral("(not a printer)"));
        if (beforePages)
            beforePages();
        QPainter painter;
        // begin() can fail, for example when the output folder does not exist. The square is then
        // skipped, but afterPages still runs.
        if (painter.begin(&device)) {
            painter.fillRect(QRect(0, 0, 600, 400), Qt::black);
            painter.end();
        }
        if (afterPages)
            afterPages();
    }
};

// A printer that writes a PDF to `path` at high resolution, so the print tests need no real
// printer. The caller gets it through the unique_ptr.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// A PDF cut short lacks the closing "%%EOF" marker. trimmed() drops the trailing newline so the
// end check still matches.
bool isWholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// While it lives, no file may grow past `bytes`: a longer write fails as
// on a full disk instead of ending the process.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit shrinks, so a write past the limit fails with an error
    // instead of killing the test process. Only the soft limit is lowered; the old values are kept
    // for the destructor.
    explicit FileSizeLimit(rlim_t bytes)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit small = m_before;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is restored before the handler, so no write can cross the small limit while the
    // default SIGXFSZ action is back in place.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    // Copies are refused so that two destructors never restore the limit and handler twice, in an
    // order that would undo the other's work.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int);
};

// Returns false when the file cannot be opened or when fewer bytes were written than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file yields empty bytes, so a content comparison or isWholePdf fails
// instead of erroring.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a saved reading the way the tests expect one on disk: each field is passed through
// ScrambleText, encoded as CP1252 and ended with CRLF. Callers pass the name, month name, day and
// year in that order.
QByteArray zodBytes(const QStringList &fields)
{
    QByteArray out;
    for (const QString &field : fields)
        out += Cp1252::fromUnicode(ScrambleText(field)) + "\r\n";
    return out;
}

} // namespace

class tst_ReadingFiles : public QObject
{
    Q_OBJECT
private slots:
    void openThroughTheDialog_data();
    void openThroughTheDialog();
    void openSaved_data();
    void openSaved();
    void save_data();
    void save();
    void failedSaveSaysWhyAndKeepsTheOldFile_data();
    void failedSaveSaysWhyAndKeepsTheOldFile();
    void print_data();
    void print();
    void pdfInsteadOfAPrint_data();
    void pdfInsteadOfAPrint();
    // Runs after every test function. It drops the printer source, whose lambda in print()
    // captures that function's locals by reference and must not outlive them.
    void cleanup() { TestSeams::setPrinterSource({}); }

private:
    // Lives for the whole run. Each open row writes its file under its own name, and a row that
    // reuses a name overwrites the file.
    QTemporaryDir m_dir;
};

void tst_ReadingFiles::openThroughTheDialog_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("cancelled: nothing read, nothing shown") << false << QStringList();
    QTest::newRow("chosen: opened") << true << QStringList{"fill Ann|7|3|1980", "proceed"};
}

// Exactly one open dialog is expected whether or not a file is chosen, and no message either way.
// Only a chosen file fills and proceeds the window.
void tst_ReadingFiles::openThroughTheDialog()
{
    QFETCH(bool, chosen);
    const QString path = m_dir.filePath(QStringLiteral("ann.zod"));
    QVERIFY(writeFile(path, zodBytes({"Ann", "March", "7", "1980"})));
    FakeUser user;
    FakeMain window;
    if (chosen)
        user.fileNames << path;
    ReadingFiles::open(nullptr, window.into());
    QCOMPARE(user.asked.size(), 1);
    QVERIFY(!user.asked[0].save);
    QCOMPARE(user.asked[0].title, QStringLiteral("Select the source file"));
    QCOMPARE(user.asked[0].filter, QStringLiteral("Qel Zodiac Signs (*.zod)|*.zod"));
    QCOMPARE(user.asked[0].defaultSuffix, QStringLiteral("zod"));
    QVERIFY(user.shown.isEmpty());
    QTEST(window.events, "events");
}

void tst_ReadingFiles::openSaved_data()
{
    QTest::addColumn<QString>("kind"); // file, folder or missing
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // the one message shown (stop icon), or ""
    QTest::addColumn<QStringList>("events");
    const QByteArray ann = zodBytes({"Ann", "March", "7", "1980"});
    const QStringList opened{"fill Ann|7|3|1980", "proceed"};
    QTest::newRow("saved reading") << "file" << "ann.zod" << ann << "" << opened;
    // The name only has to end in "zod", with or without a dot, while the next row shows the check
    // is case-sensitive: "ann.ZOD" is refused without being read.
    QTest::newRow("any name ending in zod") << "file" << "notes-zod" << ann << "" << opened;
    QTest::newRow("upper-case ending: refused unread")
        << "file" << "ann.ZOD" << ann << "Please Check The File." << QStringList();
    QTest::newRow("month not in the list") << "file" << "month.zod" << zodBytes({"Ann", "Marchh", "7", "1980"})
                                           << "Please Check The File." << QStringList();
    // The length is given explicitly so the array holds all 11 bytes: two control bytes, "garbage"
    // and two high bytes.
    QTest::newRow("junk") << "file" << "junk.zod" << QByteArray("\x01\x02garbage\xff\xfe", 11)
                          << "Please Check The File." << QStringList();
    QTest::newRow("empty file") << "file" << "empty.zod" << QByteArray() << "Please Check The File." << QStringList();
    // Without a name nothing is refused here: the proceed action's checks answer.
    QTest::newRow("blank lines") << "file" << "blank-lines.zod" << QByteArray("\r\n\r\n\r\n\r\n") << ""
                                 << QStringList{"fill |-|-|-", "proceed"};
    // Per the expected events, the day written "07" comes back absent, while June fills month 6
    // and the year is kept.
    QTest::newRow("blank name, date kept where valid") << "file" << "blank.zod" << zodBytes({"", "June", "07", "2001"})
                                                       << "" << QStringList{"fill |-|6|2001", "proceed"};
    // The message ends with the system's reason text, here for a folder opened as a file; the "%1"
    // is replaced by the full path in openSaved().
    QTest::newRow("a folder") << "folder" << "folder.zod" << QByteArray()
                              << "The file %1 cannot be opened.\nIs a directory" << QStringList();
    QTest::newRow("no such file") << "missing" << "gone.zod" << QByteArray()
                                  << "The file %1 cannot be opened.\nNo such file or directory" << QStringList();
}

void tst_ReadingFiles::openSaved()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(fileName);
    // "missing" creates nothing, so the path names a file that does not exist.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("file")) {
        QVERIFY(writeFile(path, bytes));
    }
    FakeUser user;
    FakeMain window;
    ReadingFiles::openSaved(path, window.into());
    QTEST(window.events, "events");
    // openSaved() is given the path directly, so no dialog may appear in any row.
    QVERIFY(user.asked.isEmpty());
    if (message.isEmpty()) {
        QVERIFY2(user.shown.isEmpty(), qPrintable(user.shownTexts().join(QLatin1Char('|'))));
        return;
    }
    // Only messages that contain "%1" get the path filled in; the others are compared as written.
    QCOMPARE(user.shownTexts(), QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
    QCOMPARE(user.shown[0].style, int(MessageBoxes::vbCritical));
}

void tst_ReadingFiles::save_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lost"); // the characters the question lists; "" when nothing is asked
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    // An answer of 0 means no answer is queued, so any box would get the default OK.
    QTest::newRow("cancelled") << false << "Ann" << "" << 0 << false;
    QTest::newRow("saved without a word") << true << "Ann" << "" << 0 << true;
    QTest::newRow("Western name: nothing asked") << true << QStringLiteral("Chlo\u00E9 \u20AC") << "" << 0 << true;
    QTest::newRow("characters lost, No") << true << QStringLiteral("\u05D3\u05E0 \U0001F600")
                                         << QStringLiteral("\u05D3 \u05E0 \U0001F600") << int(MessageBoxes::vbNo)
                                         << false;
    QTest::newRow("characters lost, Yes")
        << true << QStringLiteral("Li \u674E") << QStringLiteral("\u674E") << int(MessageBoxes::vbYes) << true;
}

void tst_ReadingFiles::save()
{
    QFETCH(bool, chosen);
    QFETCH(QString, name);
    QFETCH(QString, lost);
    QFETCH(int, answer);
    QFETCH(bool, written);
    // A fresh folder per row, so the file listing below sees only what this save left.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.zod"));
    const BirthEntry entry{name, 7, 3, 1980};
    FakeUser user;
    if (chosen)
        user.fileNames << path;
    if (answer)
        user.answers << answer;
    // Only the box answer is scripted. On Yes the save goes ahead; on No nothing may be written.
    ReadingFiles::save(entry, nullptr);

    QCOMPARE(user.asked.size(), 1);
    QVERIFY(user.asked[0].save);
    QCOMPARE(user.asked[0].title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(user.asked[0].filter, QStringLiteral("Rich Text Format | *.zod"));
    QCOMPARE(user.asked[0].defaultSuffix, QStringLiteral("zod"));
    if (lost.isEmpty()) {
        QVERIFY(user.shown.isEmpty()); // no message confirms a save
    } else {
        QCOMPARE(user.shownTexts(),
                 QStringList{QStringLiteral("These characters of the name cannot be kept in a saved reading and would "
                                            "come back as \"?\": %1\nSave anyway?")
                                 .arg(lost)});
        QCOMPARE(user.shown[0].style, int(MessageBoxes::vbYesNo | MessageBoxes::vbExclamation));
    }
    // Hidden files are listed too, so a temporary file left by a save counts against the expected
    // single "saved.zod".
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             written ? QStringList{"saved.zod"} : QStringList());
    if (written)
        QCOMPARE(readAll(path), ZodFile::encode(entry));
}

void tst_ReadingFiles::failedSaveSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    // systemReason(errno) supplies the expected reason text, so the check does not depend on the
    // system's wording.
    QTest::newRow("folder may not be written") << "read-only folder" << systemReason(EACCES);
    // The 12-byte old file is written before the 6-byte limit starts, so only the new save runs
    // into it.
    QTest::newRow("disk full after six bytes") << "size limit" << systemReason(EFBIG);
}

void tst_ReadingFiles::failedSaveSaysWhyAndKeepsTheOldFile()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.zod"));
    QVERIFY(writeFile(path, "old contents"));
    FakeUser user;
    user.fileNames << path;
    if (obstacle == QLatin1String("read-only folder")) {
        // Owner and others may list and enter the folder but not write in it, so no file can be
        // created or replaced there.
        QVERIFY(
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // A process running as root ignores the permissions, so rights are dropped for the save
        // and ok() confirms they were.
        AsOrdinaryUser ordinary; // root writes anywhere
        QVERIFY(ordinary.ok());
        ReadingFiles::save({"Ann", 7, 3, 1980}, nullptr);
    } else {
        // The limit lasts only for the save, so the reads below are not affected.
        FileSizeLimit limit(6);
        ReadingFiles::save({"Ann", 7, 3, 1980}, nullptr);
    }
    // Write permission is restored before any check, because a failing QVERIFY returns early and
    // would leave a folder that QTemporaryDir cannot remove.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFETCH(QString, reason);
    QCOMPARE(user.shownTexts(),
             QStringList{QStringLiteral("The reading could not be saved to %1.\n%2").arg(path, reason)});
    QCOMPARE(user.shown[0].style, int(MessageBoxes::vbCritical));
    // A failed save must leave the old contents as they were and no extra file, hidden ones
    // included.
    QCOMPARE(readAll(path), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.zod"});
}

void tst_ReadingFiles::print_data()
{
    QTest::addColumn<QString>("output");      // where the printer's pages go; "" for no printer
    QTest::addColumn<QString>("unavailable"); // why there is no printer
    QTest::addColumn<bool>("noneInstalled");
    QTest::addColumn<QString>("message"); // the one message shown, or ""
    QTest::addColumn<int>("style");
    const int stop = MessageBoxes::vbCritical;
    // A non-empty output means a PDF printer is handed to the flow; an empty one means no printer,
    // with the reason and the none-installed flag from the row.
    QTest::newRow("goes out silently") << "printed.pdf" << "" << false << "" << 0;
    QTest::newRow("no printer installed, PDF declined")
        << "" << "No printer is installed." << true
        << "The reading could not be printed.\nNo printer is installed.\n\nSave it as a PDF file instead?"
        << int(MessageBoxes::vbYesNo | MessageBoxes::vbQuestion);
    QTest::newRow("no default printer")
        << "" << "No printer is set as the default printer." << false
        << "The reading could not be printed.\nNo printer is set as the default printer." << stop;
    QTest::newRow("printer stopped") << "" << "The printer Office is stopped." << false
                                     << "The reading could not be printed.\nThe printer Office is stopped." << stop;
    // A printer is given, but its output folder does not exist, so the job fails even though the
    // pages were still offered to it.
    QTest::newRow("print refused") << "no-such-folder/out.pdf" << "" << false
                                   << "The reading could not be printed.\nThe printer system refused the job." << stop;
}

void tst_ReadingFiles::print()
{
    QFETCH(QString, output);
    QFETCH(QString, unavailable);
    QFETCH(bool, noneInstalled);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString pages = dir.filePath(output);
    // The lambda captures the row's locals by reference; cleanup() clears it before they go away.
    TestSeams::setPrinterSource([&] {
        return output.isEmpty() ? Printers::Choice{nullptr, unavailable, noneInstalled}
                                : Printers::Choice{pdfPrinter(pages), {}, false};
    });
    FakeUser user;
    FakeSaveWindow window;
    // A queued No declines the PDF offer in the no-printer-installed row; the other rows never ask
    // a Yes/No question.
    user.answers << MessageBoxes::vbNo;
    ReadingFiles::print(nullptr, window.pages());
    // "Qel Vexora reading" is the document name the flow gives the printer, and it is recorded
    // only when a printer existed.
    QCOMPARE(window.printedAs, output.isEmpty() ? QStringList() : QStringList{"Qel Vexora reading"});
    QVERIFY(user.asked.isEmpty()); // declined: no dialog
    if (message.isEmpty()) {
        QVERIFY2(user.shown.isEmpty(), qPrintable(user.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(isWholePdf(readAll(pages)));
    } else {
        QCOMPARE(user.shownTexts(), QStringList{message});
        QTEST(user.shown[0].style, "style");
        // After a failed print nothing may be left in the folder, the refused job included.
        QVERIFY(QDir(dir.path()).isEmpty());
    }
}

void tst_ReadingFiles::pdfInsteadOfAPrint_data()
{
    QTest::addColumn<QString>("chosen"); // in a fresh folder; "" cancels the dialog
    QTest::addColumn<QString>("limit");  // when the file size limit starts: "", "before pages", "after pages"
    QTest::addColumn<QString>("reason"); // of the failed save, or ""
    QTest::newRow("dialog cancelled") << "" << "" << "";
    QTest::newRow("written") << "reading.pdf" << "" << "";
    QTest::newRow("folder missing") << "no-such-folder/reading.pdf" << "" << systemReason(ENOENT);
    // The limit starts once the pages are painted, so the PDF is complete but writing it fails
    // with EFBIG.
    QTest::newRow("disk full while writing") << "reading.pdf" << "after pages" << systemReason(EFBIG);
    // The limit starts before painting, so the PDF itself cannot be made in full, and a different
    // reason is shown than for a failed write.
    QTest::newRow("disk full while the pages are made")
        << "reading.pdf" << "before pages" << "The PDF file could not be made in full.";
}

// No printer installed: the offer is taken, and the pages go to a PDF file
// written in one piece or not at all.
void tst_ReadingFiles::pdfInsteadOfAPrint()
{
    QFETCH(QString, chosen);
    QFETCH(QString, limit);
    QFETCH(QString, reason);
    // Every row reports no printer installed, so the flow always offers a PDF first.
    TestSeams::setPrinterSource(
        [] { return Printers::Choice{nullptr, QStringLiteral("No printer is installed."), true}; });
    QTemporaryDir dir;
    const QString path = dir.filePath(chosen);
    FakeUser user;
    FakeSaveWindow window;
    // The offer is accepted; the dialog then answers with the queued path or cancels when none is
    // queued.
    user.answers << MessageBoxes::vbYes;
    if (!chosen.isEmpty())
        user.fileNames << path;
    // Optional, so the limit can start inside a hook mid-flow and end right after the flow
    // returns.
    std::optional<FileSizeLimit> sizeLimit;
    (limit == QLatin1String("before pages") ? window.beforePages : window.afterPages) = [&] {
        // The ternary above gives the hook to beforePages or afterPages. A row without a limit
        // still installs it, but it does nothing; 200 bytes is below a whole PDF.
        if (!limit.isEmpty())
            sizeLimit.emplace(200);
    };
    ReadingFiles::print(nullptr, window.pages());
    // The limit is lifted before the checks read the written file.
    sizeLimit.reset();

    QCOMPARE(user.asked.size(), 1);
    QVERIFY(user.asked[0].save);
    QCOMPARE(user.asked[0].title, QStringLiteral("Save the reading as a PDF file"));
    QCOMPARE(user.asked[0].filter, QStringLiteral("PDF File (*.pdf)|*.pdf"));
    QCOMPARE(user.asked[0].defaultSuffix, QStringLiteral("pdf"));
    // The question always comes first; a failed save adds one stop message after it.
    QStringList shown{"The reading could not be printed.\nNo printer is installed.\n\nSave it as a PDF file instead?"};
    if (!reason.isEmpty())
        shown << QStringLiteral("The reading could not be saved to %1.\n%2").arg(path, reason);
    QCOMPARE(user.shownTexts(), shown);
    QCOMPARE(user.shown.last().style,
             reason.isEmpty() ? int(MessageBoxes::vbYesNo | MessageBoxes::vbQuestion) : int(MessageBoxes::vbCritical));
    QCOMPARE(window.printedAs, chosen.isEmpty() ? QStringList() : QStringList{"Qel Vexora reading"});
    // A file is expected only when a name was chosen and no save failed.
    const bool written = !chosen.isEmpty() && reason.isEmpty();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             written ? QStringList{"reading.pdf"} : QStringList());
    if (written)
        QVERIFY(isWholePdf(readAll(path)));
}

QTEST_GUILESS_MAIN(tst_ReadingFiles)
#include "tst_readingfiles.moc"

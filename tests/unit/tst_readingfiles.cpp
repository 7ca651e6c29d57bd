// The flows behind Open, Save and Print, against a fake window: what they ask
// and show, what they write, and what they hand back to the window.
#include "app/ReadingFiles.h"
#include "engine/BirthEntry.h"
#include "files/Cp1252.h"
#include "files/SystemReason.h"
#include "files/TextScrambler.h"
#include "files/ZodFile.h"
#include "ui/FlowPrompts.h"
#include "ui/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Unprivileged.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

// A window as the flows see it: it answers from a script and records what it
// was asked and shown.
template<class Prompts>
class FakeWindow : public Prompts
{
public:
    QStringList fileNames; // the dialog's answers in turn; Cancel once none is left
    QList<int> answers;    // the boxes' answers in turn; OK once none is left
    QList<FileDialogs::Request> asked;
    QList<MessageBoxes::Record> shown;

    QString askFileName(const FileDialogs::Request &request) override
    {
        asked << request;
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    int showMessage(const QString &text, int style) override
    {
        shown << MessageBoxes::Record{text, style, {}};
        return answers.isEmpty() ? int(MessageBoxes::vbOK) : answers.takeFirst();
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const MessageBoxes::Record &record : shown)
            texts << record.text;
        return texts;
    }
};

// The main window: what the flow put in its boxes, and when it proceeded.
class FakeMain : public FakeWindow<OpenPrompts>
{
public:
    QStringList events;

    void fillEntries(const QString &name, std::optional<int> day, std::optional<int> month,
                     std::optional<int> year) override
    {
        const auto part = [](std::optional<int> n) { return n ? QString::number(*n) : QStringLiteral("-"); };
        events << QStringLiteral("fill %1|%2|%3|%4").arg(name, part(day), part(month), part(year));
    }
    void proceed() override { events << QStringLiteral("proceed"); }
};

// While it lives, no file may grow past `bytes`: a longer write fails as
// on a full disk instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit small = m_before;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int);
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

private:
    QTemporaryDir m_dir;
};

void tst_ReadingFiles::openThroughTheDialog_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("cancelled: nothing read, nothing shown") << false << QStringList();
    QTest::newRow("chosen: opened") << true << QStringList{"fill Ann|7|3|1980", "proceed"};
}

void tst_ReadingFiles::openThroughTheDialog()
{
    QFETCH(bool, chosen);
    const QString path = m_dir.filePath(QStringLiteral("ann.zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zodBytes({"Ann", "March", "7", "1980"}));
    file.close();
    FakeMain window;
    if (chosen)
        window.fileNames << path;
    ReadingFiles::open(window);
    QCOMPARE(window.asked.size(), 1);
    QVERIFY(!window.asked[0].save);
    QCOMPARE(window.asked[0].title, QStringLiteral("Select the source file"));
    QCOMPARE(window.asked[0].filter, QStringLiteral("Qel Zodiac Signs (*.zod)|*.zod"));
    QCOMPARE(window.asked[0].defaultSuffix, QStringLiteral("zod"));
    QVERIFY(window.shown.isEmpty());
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
    QTest::newRow("any name ending in zod") << "file" << "notes-zod" << ann << "" << opened;
    QTest::newRow("upper-case ending: refused unread")
        << "file" << "ann.ZOD" << ann << "Please Check The File." << QStringList();
    QTest::newRow("month not in the list") << "file" << "month.zod" << zodBytes({"Ann", "Marchh", "7", "1980"})
                                           << "Please Check The File." << QStringList();
    QTest::newRow("junk") << "file" << "junk.zod" << QByteArray("\x01\x02garbage\xff\xfe", 11)
                          << "Please Check The File." << QStringList();
    // Without a name nothing is refused here: the proceed action's checks answer.
    QTest::newRow("empty file") << "file" << "empty.zod" << QByteArray() << "" << QStringList{"fill |-|-|-", "proceed"};
    QTest::newRow("blank name, date kept where valid") << "file" << "blank.zod" << zodBytes({"", "June", "07", "2001"})
                                                       << "" << QStringList{"fill |-|6|2001", "proceed"};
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
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    FakeMain window;
    ReadingFiles::openSaved(path, window);
    QTEST(window.events, "events");
    QVERIFY(window.asked.isEmpty());
    if (message.isEmpty()) {
        QVERIFY2(window.shown.isEmpty(), qPrintable(window.shownTexts().join(QLatin1Char('|'))));
        return;
    }
    QCOMPARE(window.shownTexts(), QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
    QCOMPARE(window.shown[0].style, int(MessageBoxes::vbCritical));
}

void tst_ReadingFiles::save_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lost"); // the characters the question lists; "" when nothing is asked
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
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
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.zod"));
    const BirthEntry entry{name, 7, 3, 1980};
    FakeWindow<FlowPrompts> window;
    if (chosen)
        window.fileNames << path;
    if (answer)
        window.answers << answer;
    ReadingFiles::save(entry, window);

    QCOMPARE(window.asked.size(), 1);
    QVERIFY(window.asked[0].save);
    QCOMPARE(window.asked[0].title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(window.asked[0].filter, QStringLiteral("Rich Text Format | *.zod"));
    QCOMPARE(window.asked[0].defaultSuffix, QStringLiteral("zod"));
    if (lost.isEmpty()) {
        QVERIFY(window.shown.isEmpty()); // no message confirms a save
    } else {
        QCOMPARE(window.shownTexts(),
                 QStringList{QStringLiteral("These characters of the name cannot be kept in a saved reading and would "
                                            "come back as \"?\": %1\nSave anyway?")
                                 .arg(lost)});
        QCOMPARE(window.shown[0].style, int(MessageBoxes::vbYesNo | MessageBoxes::vbExclamation));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             written ? QStringList{"saved.zod"} : QStringList());
    if (written)
        QCOMPARE(readAll(path), ZodFile::encode(entry));
}

void tst_ReadingFiles::failedSaveSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder may not be written") << "read-only folder" << systemReason(EACCES);
    QTest::newRow("disk full after six bytes") << "size limit" << systemReason(EFBIG);
}

void tst_ReadingFiles::failedSaveSaysWhyAndKeepsTheOldFile()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.zod"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    FakeWindow<FlowPrompts> window;
    window.fileNames << path;
    if (obstacle == QLatin1String("read-only folder")) {
        QVERIFY(
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        AsOrdinaryUser user; // root writes anywhere
        QVERIFY(user.ok());
        ReadingFiles::save({"Ann", 7, 3, 1980}, window);
    } else {
        FileSizeLimit limit(6);
        ReadingFiles::save({"Ann", 7, 3, 1980}, window);
    }
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFETCH(QString, reason);
    QCOMPARE(window.shownTexts(),
             QStringList{QStringLiteral("The reading could not be saved to %1.\n%2").arg(path, reason)});
    QCOMPARE(window.shown[0].style, int(MessageBoxes::vbCritical));
    QCOMPARE(readAll(path), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.zod"});
}

QTEST_GUILESS_MAIN(tst_ReadingFiles)
#include "tst_readingfiles.moc"

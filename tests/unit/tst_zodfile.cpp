// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Unprivileged.h"
#include "engine/BirthEntry.h"
#include "files/Cp1252.h"
#include "files/SystemReason.h"
#include "files/TextScrambler.h"
#include "files/ZodFile.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_ZodFile : public QObject
{
    Q_OBJECT
private slots:
    void writerBytesForAnn();
    void saveReplacesAndReadsBack();
    void failedSaveKeepsTheOldFile();
    void saveOnFullDiskKeepsTheOldFile_data();
    void saveOnFullDiskKeepsTheOldFile();
    void onlyRegularReadableFilesAreRead_data();
    void onlyRegularReadableFilesAreRead();
    void charactersNotKept_data();
    void charactersNotKept();
    void reader_data();
    void reader();
    void longFileIsReadBounded();
    void unreadableFileHasNoLines();
    void zodEnding_data();
    void zodEnding();
};

static QByteArray line(const QString &plain)
{
    return Cp1252::fromUnicode(ScrambleText(plain)) + "\r\n";
}

void tst_ZodFile::writerBytesForAnn()
{
    const BirthEntry ann{QStringLiteral("Ann"), 7, 3, 1980};
    const QByteArray bytes = ZodFile::encode(ann);
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 5); // four lines and nothing after the last CR LF
    QVERIFY(lines.last().isEmpty());
    const int lengths[] = {3, 5, 1, 4};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(lines[i].endsWith('\r'));
        QCOMPARE(lines[i].size() - 1, lengths[i]);
    }
    QCOMPARE(uchar(bytes.at(0)), uchar('n' + ScrambleOffset));
    QCOMPARE(uchar(bytes.at(2)), uchar('A' + ScrambleOffset));
    QCOMPARE(bytes, line("Ann") + line("March") + line("7") + line("1980"));
}

void tst_ZodFile::saveReplacesAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.zod"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x'));
    old.close();

    const BirthEntry chloe{QStringLiteral("Chlo\u00E9 \u20AC\u00FF"), 31, 12, 2050};
    QVERIFY(ZodFile::save(path, chloe).ok);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), ZodFile::encode(chloe));
    const ZodFile::Fields f = ZodFile::load(path).fields;
    QCOMPARE(f.name, chloe.name); // nothing lost at the top of the page
    QCOMPARE(f.month, QStringLiteral("December"));
    QCOMPARE(f.day, QStringLiteral("31"));
    QCOMPARE(f.year, QStringLiteral("2050"));
}

void tst_ZodFile::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.zod"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    // Root writes anywhere: save as an ordinary user for the length of the call.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        QCOMPARE(::seteuid(65534), 0);
    const WholeFileWriter::Result result = ZodFile::save(path, BirthEntry{"Ann", 7, 3, 1980});
    if (asRoot)
        QCOMPARE(::seteuid(0), 0);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old contents"));
}

// A file system that is full, or a file-size limit: the write or the flush
// fails part way. The old reading must stay byte for byte, no file may be
// left behind for a new name, and the user is told the system's reason.
void tst_ZodFile::saveOnFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fullFileSystem"); // else a file-size limit
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("reason");
    const QString full = systemReason(ENOSPC);
    const QString tooLarge = systemReason(EFBIG); // the limit's signal ignored, as a program does
    QTest::newRow("full file system, over a reading") << true << true << full;
    QTest::newRow("full file system, new file") << true << false << full;
    QTest::newRow("size limit, over a reading") << false << true << tooLarge;
    QTest::newRow("size limit, new file") << false << false << tooLarge;
}

void tst_ZodFile::saveOnFullDiskKeepsTheOldFile()
{
    QFETCH(bool, fullFileSystem);
    QFETCH(bool, replacing);
    QTemporaryDir dir;
    QString folder = dir.path();
    bool mounted = false;
    if (fullFileSystem) {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root; the size-limit rows cover this user");
        folder = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(folder));
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP("no tmpfs can be mounted here");
        mounted = true;
    }
    auto cleanUp = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });

    const QString path = folder + QStringLiteral("/kept.zod");
    const QByteArray oldBytes = "old reading\r\n";
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldBytes), oldBytes.size());
        old.close();
    }
    if (fullFileSystem) {
        // Fill every block that is left.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        for (int i = 0; i < 64 && filler.write(block) == block.size(); ++i) {
        }
    }

    const BirthEntry lee{QStringLiteral("Lee"), 7, 3, 1980};
    WholeFileWriter::Result result;
    if (fullFileSystem) {
        result = ZodFile::save(path, lee);
    } else {
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 8; // less than the four lines
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        result = ZodFile::save(path, lee);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    QVERIFY2(!result.ok, "the failed write was reported as a success");
    QTEST(result.error, "reason");
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldBytes);
    } else {
        QVERIFY2(!QFile::exists(path), "a partly written reading was left behind");
    }
    // Nothing else either: no temporary file stays.
    QStringList expected = fullFileSystem ? QStringList{QStringLiteral("filler")} : QStringList{};
    if (replacing)
        expected << QStringLiteral("kept.zod");
    expected.sort();
    QCOMPARE(left, expected);
}

// What the open operation may read: only a regular file this user may read.
// Everything else is refused with the system's reason, and at once.
void tst_ZodFile::onlyRegularReadableFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read
    QTest::addColumn<QString>("name");
    QTest::newRow("saved reading") << "reading"
                                   << ""
                                   << "Ann";
    QTest::newRow("empty file is read, with no lines") << "empty"
                                                       << ""
                                                       << "";
    QTest::newRow("link to a saved reading") << "link"
                                             << ""
                                             << "Ann";
    QTest::newRow("folder") << "folder"
                            << "Is a directory"
                            << "";
    QTest::newRow("FIFO with no writer") << "fifo"
                                         << "Not a regular file"
                                         << "";
    QTest::newRow("dangling link") << "dangling"
                                   << "No such file or directory"
                                   << "";
    QTest::newRow("link loop") << "loop"
                               << "Too many levels of symbolic links"
                               << "";
    QTest::newRow("no read permission") << "unreadable"
                                        << "Permission denied"
                                        << "";
    QTest::newRow("missing") << "missing"
                             << "No such file or directory"
                             << "";
}

void tst_ZodFile::onlyRegularReadableFilesAreRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Others may look into the folder, so that only the file's own
    // permission decides for the ordinary user below.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
    const QString target = dir.filePath(QStringLiteral("ann.zod"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ZodFile::encode(BirthEntry{"Ann", 7, 3, 1980}));
    }
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QByteArray path = QFile::encodeName(dir.filePath(kind + QStringLiteral(".zod")));
    if (kind == QLatin1String("reading")) {
        QVERIFY(QFile::copy(target, QFile::decodeName(path)));
        QVERIFY(QFile::setPermissions(QFile::decodeName(path), QFile::ReadOwner | QFile::ReadOther));
    } else if (kind == QLatin1String("empty") || kind == QLatin1String("unreadable")) {
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == QLatin1String("empty") ? QByteArray() : ZodFile::encode(BirthEntry{"Ann", 7, 3, 1980}));
        file.close();
        QVERIFY(::chmod(path.constData(), kind == QLatin1String("empty") ? 0644 : 0200) == 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(::symlink("ann.zod", path.constData()) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(::symlink("gone.zod", path.constData()) == 0);
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(::symlink("loop.zod", path.constData()) == 0);
    }

    ZodFile::ReadResult result;
    {
        AsOrdinaryUser user;
        QVERIFY(user.ok());
        result = ZodFile::load(QFile::decodeName(path)); // a FIFO would hang here if it were opened blindly
    }
    QTEST(result.error, "reason");
    QTEST(result.fields.name, "name");
    if (!result.ok())
        QVERIFY(result.fields.month.isEmpty() && result.fields.day.isEmpty() && result.fields.year.isEmpty());
}

void tst_ZodFile::charactersNotKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lost");
    QTest::newRow("ASCII") << "Ann Lee" << QStringList{};
    QTest::newRow("Western letters and the euro sign")
        << QStringLiteral("Chlo\u00E9 \u20AC\u00FF\u0153") << QStringList{};
    QTest::newRow("a question mark of its own") << "Who?" << QStringList{};
    QTest::newRow("Hebrew, each once") << QStringLiteral("\u05D0\u05D1\u05D0") << QStringList{"\u05D0", "\u05D1"};
    QTest::newRow("CJK among Latin") << QStringLiteral("Li \u674E") << QStringList{"\u674E"};
    QTest::newRow("emoji is one character, not two halves")
        << QStringLiteral("Ann \U0001F600!") << QStringList{QStringLiteral("\U0001F600")};
    QTest::newRow("Greek beside C1 the page keeps") << QStringLiteral("\u03A9\u0081") << QStringList{"\u03A9"};
}

void tst_ZodFile::charactersNotKept()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lost);
    QCOMPARE(ZodFile::charactersNotKept(text), lost);
    // The list is exactly what a save and a read lose.
    const BirthEntry state{text, 7, 3, 1980};
    const QString back = ZodFile::decode(ZodFile::encode(state)).name;
    QCOMPARE(back == text, lost.isEmpty());
}

void tst_ZodFile::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // name, month, day, year
    QTest::addColumn<bool>("empty");         // no bytes at all, which blank lines are not
    const QByteArray n = Cp1252::fromUnicode(ScrambleText("Ann"));
    const QByteArray m = Cp1252::fromUnicode(ScrambleText("March"));
    const QByteArray d = Cp1252::fromUnicode(ScrambleText("7"));
    const QByteArray y = Cp1252::fromUnicode(ScrambleText("1980"));
    const QStringList ann{"Ann", "March", "7", "1980"};
    QTest::newRow("CR LF") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y + "\r\n" << ann << false;
    QTest::newRow("CR only") << n + "\r" + m + "\r" + d + "\r" + y + "\r" << ann << false;
    QTest::newRow("no end after the last line") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y << ann << false;
    QTest::newRow("more than five lines") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y + "\r\nx\r\ny\r\nz\r\n"
                                          << ann << false;
    QTest::newRow("fewer than four") << n + "\r\n" + m + "\r\n" << QStringList{"Ann", "March", "", ""} << false;
    QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", ""} << true;
    // A line feed alone does not end a line: it is one long name line.
    QTest::newRow("LF only") << n + "\n" + m + "\n"
                             << QStringList{UnscrambleText(Cp1252::toUnicode(n + "\n" + m + "\n")), "", "", ""}
                             << false;
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n\r\n") << QStringList{"", "", "", ""} << false;
    QTest::newRow("one line end") << QByteArray("\r") << QStringList{"", "", "", ""} << false;
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x81\r\x10\x0d\xfe", 7)
                                 << QStringList{UnscrambleText(Cp1252::toUnicode(QByteArray("\x00\xff\x81", 3))),
                                                UnscrambleText(Cp1252::toUnicode(QByteArray("\x10", 1))),
                                                UnscrambleText(Cp1252::toUnicode(QByteArray("\xfe", 1))), ""}
                                 << false;
}

void tst_ZodFile::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const ZodFile::Fields f = ZodFile::load(path).fields;
    QCOMPARE((QStringList{f.name, f.month, f.day, f.year}), fields);
    QTEST(f.empty, "empty");
}

// A file of 64 KiB and one byte: the byte past the cap is never read. Read,
// it would lengthen the name line, or start a month line after a line end.
void tst_ZodFile::longFileIsReadBounded()
{
    QCOMPARE(ZodFile::MaxReadBytes, qsizetype(64 * 1024));
    const QByteArray within(ZodFile::MaxReadBytes - 1, 'q');
    const struct
    {
        QByteArray bytes;
        qsizetype nameLength;
    } cases[] = {{within + "qq", 64 * 1024}, {within + "\rx", 64 * 1024 - 1}};
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("long.zod"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(c.bytes), qint64(64 * 1024 + 1));
        file.close();
        const ZodFile::Fields f = ZodFile::load(path).fields;
        QCOMPARE(f.name.size(), c.nameLength);
        QVERIFY(f.month.isEmpty());
    }
}

void tst_ZodFile::unreadableFileHasNoLines()
{
    QTemporaryDir dir;
    const ZodFile::ReadResult missing = ZodFile::load(dir.filePath(QStringLiteral("missing.zod")));
    QVERIFY(!missing.ok());
    const ZodFile::Fields &none = missing.fields;
    QVERIFY(none.name.isEmpty() && none.month.isEmpty() && none.day.isEmpty() && none.year.isEmpty());
    const ZodFile::ReadResult folder = ZodFile::load(dir.path());
    QVERIFY(!folder.ok());
    QVERIFY(folder.fields.name.isEmpty());
}

void tst_ZodFile::zodEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zod") << "/home/ann/reading.zod" << true;
    QTest::newRow("upper case") << "/home/ann/reading.ZOD" << false;
    QTest::newRow("mixed case") << "/home/ann/reading.Zod" << false;
    QTest::newRow("ends in zod without a dot") << "/home/ann/periszod" << true;
    QTest::newRow("other") << "/home/ann/reading.txt" << false;
}

void tst_ZodFile::zodEnding()
{
    QFETCH(QString, path);
    QTEST(ZodFile::hasZodEnding(path), "accepted");
}

QTEST_GUILESS_MAIN(tst_ZodFile)
#include "tst_zodfile.moc"

#include "engine/ReadingState.h"
#include "files/Cp1252.h"
#include "files/TextScrambler.h"
#include "files/ZodFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_ZodFile : public QObject
{
    Q_OBJECT
private slots:
    void writerBytesForAnn();
    void saveReplacesAndReadsBack();
    void failedSaveKeepsTheOldFile();
    void reader_data();
    void reader();
    void hugeFileIsReadBounded();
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
    const ReadingState ann{QStringLiteral("Ann"), 7, QStringLiteral("March"), 1980, QStringLiteral("Aries")};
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

    const ReadingState chloe{QStringLiteral("Chlo\u00E9 \u20AC\u00FF"), 31, QStringLiteral("December"), 2050, {}};
    QVERIFY(ZodFile::save(path, chloe).ok);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), ZodFile::encode(chloe));
    const ZodFile::Fields f = ZodFile::read(path);
    QCOMPARE(f.name, chloe.userName); // nothing lost at the top of the page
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
    const ZodFile::SaveResult result = ZodFile::save(path, ReadingState{"Ann", 7, "March", 1980, {}});
    if (asRoot)
        QCOMPARE(::seteuid(0), 0);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old contents"));
}

void tst_ZodFile::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // name, month, day, year
    const QByteArray n = Cp1252::fromUnicode(ScrambleText("Ann"));
    const QByteArray m = Cp1252::fromUnicode(ScrambleText("March"));
    const QByteArray d = Cp1252::fromUnicode(ScrambleText("7"));
    const QByteArray y = Cp1252::fromUnicode(ScrambleText("1980"));
    const QStringList ann{"Ann", "March", "7", "1980"};
    QTest::newRow("CR LF") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y + "\r\n" << ann;
    QTest::newRow("CR only") << n + "\r" + m + "\r" + d + "\r" + y + "\r" << ann;
    QTest::newRow("no end after the last line") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y << ann;
    QTest::newRow("more than five lines") << n + "\r\n" + m + "\r\n" + d + "\r\n" + y + "\r\nx\r\ny\r\nz\r\n" << ann;
    QTest::newRow("fewer than four") << n + "\r\n" + m + "\r\n" << QStringList{"Ann", "March", "", ""};
    QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", ""};
    // A line feed alone does not end a line: it is one long name line.
    QTest::newRow("LF only") << n + "\n" + m + "\n" << QStringList{UnscrambleText(Cp1252::toUnicode(n + "\n" + m + "\n")), "", "", ""};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n\r\n") << QStringList{"", "", "", ""};
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x81\r\x10\x0d\xfe", 7)
                                 << QStringList{UnscrambleText(Cp1252::toUnicode(QByteArray("\x00\xff\x81", 3))),
                                                UnscrambleText(Cp1252::toUnicode(QByteArray("\x10", 1))),
                                                UnscrambleText(Cp1252::toUnicode(QByteArray("\xfe", 1))), ""};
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
    const ZodFile::Fields f = ZodFile::read(path);
    QCOMPARE((QStringList{f.name, f.month, f.day, f.year}), fields);
}

void tst_ZodFile::hugeFileIsReadBounded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray chunk(1 << 20, 'q');
    for (int i = 0; i < 50; ++i)
        file.write(chunk);
    file.close();
    const ZodFile::Fields f = ZodFile::read(path);
    QCOMPARE(f.name.size(), ZodFile::MaxReadBytes);
    QVERIFY(f.month.isEmpty());
}

void tst_ZodFile::unreadableFileHasNoLines()
{
    QTemporaryDir dir;
    const ZodFile::Fields missing = ZodFile::read(dir.filePath(QStringLiteral("missing.zod")));
    QVERIFY(missing.name.isEmpty() && missing.month.isEmpty() && missing.day.isEmpty() && missing.year.isEmpty());
    const ZodFile::Fields folder = ZodFile::read(dir.path());
    QVERIFY(folder.name.isEmpty());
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

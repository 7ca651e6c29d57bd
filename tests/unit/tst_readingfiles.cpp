// The flows behind Open, Save and Print, against a fake window: what they ask
// and show, what they write, and what they hand back to the window.
#include "app/ReadingFiles.h"
#include "files/Cp1252.h"
#include "files/TextScrambler.h"
#include "ui/FlowPrompts.h"
#include "ui/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_GUILESS_MAIN(tst_ReadingFiles)
#include "tst_readingfiles.moc"

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Result = SingleInstance::Result;
Q_DECLARE_METATYPE(SingleInstance::Result)

// Every test gets a temporary and a home folder of its own.
class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondCopyIsRefusedWhateverTheRuntimeFolder();
    void leftoversNeverLockTheUserOut_data();
    void leftoversNeverLockTheUserOut();
    void aCopyThatDiedFreesTheLock_data();
    void aCopyThatDiedFreesTheLock();
    void folderOthersControlIsNotUsed_data();
    void folderOthersControlIsNotUsed();
    void noPlaceForALockStillStarts();

private:
    QString temp() const { return m_dir->filePath(QStringLiteral("tmp")); }
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    QString tempFolder() const { return temp() + QStringLiteral("/qel-vexora-%1").arg(::geteuid()); }
    std::unique_ptr<QTemporaryDir> m_dir;
    // Each test points TMPDIR into its own folder; the next one's folder is
    // made where the run began, and removed with its test.
    QByteArray m_startTemp;
};

void tst_SingleInstance::initTestCase()
{
    m_startTemp = qgetenv("TMPDIR");
}

void tst_SingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(temp()) && QDir().mkpath(home()));
    qputenv("TMPDIR", QFile::encodeName(temp()));
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->filePath(QStringLiteral("run"))));
}

void tst_SingleInstance::cleanup()
{
    m_dir.reset();
    if (m_startTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_startTemp);
}

void tst_SingleInstance::secondCopyIsRefusedWhateverTheRuntimeFolder()
{
    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Acquired);
    QCOMPARE(SingleInstance::privateFolder(), tempFolder());
    // A terminal and a desktop session may disagree about the runtime folder.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent/elsewhere");
    SingleInstance second;
    QCOMPARE(second.acquire(), Result::AlreadyRunning);
    qunsetenv("XDG_RUNTIME_DIR");
    SingleInstance third;
    QCOMPARE(third.acquire(), Result::AlreadyRunning);

    struct stat st{};
    QCOMPARE(::lstat(QFile::encodeName(tempFolder()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
}

// Whatever an earlier copy, a crash or a clumsy hand left under the lock's
// name, the next start goes ahead, and a second one is still refused.
void tst_SingleInstance::leftoversNeverLockTheUserOut_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::newRow("empty lock file") << "empty";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("the id of a living process that is not us") << "pid1";
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("folder with the lock's name") << "folder";
    QTest::newRow("FIFO with the lock's name") << "fifo";
}

void tst_SingleInstance::leftoversNeverLockTheUserOut()
{
    QFETCH(QString, leftover);
    const QString path = SingleInstance::lockPath();
    QVERIFY(!path.isEmpty());
    const QByteArray native = QFile::encodeName(path);
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    auto write = [](const QString &name, const QByteArray &bytes) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (leftover == QLatin1String("empty"))
        QVERIFY(write(path, {}));
    else if (leftover == QLatin1String("garbage")) {
        static const char garbage[] = "\xff\xfe garbage \x00\x01 lock";
        QVERIFY(write(path, QByteArray(garbage, sizeof garbage - 1)));
    } else if (leftover == QLatin1String("pid1"))
        QVERIFY(write(path, "1\nqel-vexora\n"));
    else if (leftover == QLatin1String("link")) {
        QVERIFY(write(elsewhere, "keep me"));
        QVERIFY(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()) == 0);
    } else if (leftover == QLatin1String("folder"))
        QVERIFY(::mkdir(native.constData(), 0700) == 0);
    else if (leftover == QLatin1String("fifo"))
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);

    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Acquired);
    SingleInstance second;
    QCOMPARE(second.acquire(), Result::AlreadyRunning);
    // Our id alone, whatever longer text was there before.
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray::number(qint64(::getpid())) + '\n');
    if (leftover == QLatin1String("link")) {
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep me")); // a link is never written through
    }
}

// A copy ended by any signal, or by its own end, leaves a lock file that
// the next start takes over at once. While it lives, it keeps the lock.
void tst_SingleInstance::aCopyThatDiedFreesTheLock_data()
{
    QTest::addColumn<int>("signal"); // 0: it ends by itself
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("own end") << 0;
}

void tst_SingleInstance::aCopyThatDiedFreesTheLock()
{
    QFETCH(int, signal);
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore); // the SIGSEGV row leaves no core file
        auto *held = new SingleInstance;   // never destroyed: the process just goes
        const char answer = held->acquire() == Result::Acquired ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &answer, 1);
        if (signal == 0)
            ::_exit(0);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(answer, 'y');
    if (signal != 0) {
        SingleInstance whileAlive;
        QCOMPARE(whileAlive.acquire(), Result::AlreadyRunning);
        QCOMPARE(::kill(child, signal), 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(QFile::exists(SingleInstance::lockPath())); // the file stays behind
    SingleInstance next;
    QCOMPARE(next.acquire(), Result::Acquired);
}

// Another local user may create our folder in the shared temporary folder
// first, or leave it open to all: then the lock lives under our home.
void tst_SingleInstance::folderOthersControlIsNotUsed_data()
{
    QTest::addColumn<QString>("trap");
    QTest::newRow("made by another user") << "owner";
    QTest::newRow("writable by everyone") << "mode";
    QTest::newRow("a link to a folder of ours") << "link";
    QTest::newRow("a file") << "file";
}

void tst_SingleInstance::folderOthersControlIsNotUsed()
{
    QFETCH(QString, trap);
    const QByteArray folder = QFile::encodeName(tempFolder());
    if (trap == QLatin1String("owner")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user here");
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chown(folder.constData(), 65534, 65534) == 0);
    } else if (trap == QLatin1String("mode")) {
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chmod(folder.constData(), 0777) == 0);
    } else if (trap == QLatin1String("link")) {
        const QByteArray target = QFile::encodeName(m_dir->filePath(QStringLiteral("theirs")));
        QVERIFY(::mkdir(target.constData(), 0700) == 0);
        QVERIFY(::symlink(target.constData(), folder.constData()) == 0);
    } else {
        QFile f(tempFolder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString expected = home() + QStringLiteral("/.cache/qel-vexora");
    QCOMPARE(SingleInstance::privateFolder(), expected);
    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Acquired);
    QVERIFY(QFile::exists(expected + QStringLiteral("/instance.lock")));
    SingleInstance second;
    QCOMPARE(second.acquire(), Result::AlreadyRunning);
}

void tst_SingleInstance::noPlaceForALockStillStarts()
{
    // Neither folder can be made: the temporary folder and the cache are files.
    QVERIFY(QDir().rmdir(temp()));
    QFile tmp(temp());
    QVERIFY(tmp.open(QIODevice::WriteOnly));
    QFile cache(home() + QStringLiteral("/.cache"));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    QVERIFY(SingleInstance::privateFolder().isEmpty());
    SingleInstance instance;
    QCOMPARE(instance.acquire(), Result::Unavailable);
    QVERIFY(!instance.problem().isEmpty());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"

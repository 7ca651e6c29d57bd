// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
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
    void secondCopyIsRefusedWhateverTheEnvironment();
    void leftoversNeverLockTheUserOut_data();
    void leftoversNeverLockTheUserOut();
    void aCopyThatDiedFreesTheLock_data();
    void aCopyThatDiedFreesTheLock();
    void folderOthersControlIsNotUsed_data();
    void folderOthersControlIsNotUsed();
    void cacheFolderMayBeALinkOfOurs();
    void noPlaceForALockStillStarts();

private:
    QString temp() const { return m_dir->filePath(QStringLiteral("tmp")); }
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    QString lockFolder() const { return home() + QStringLiteral("/.cache/qel-vexora"); }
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

// Every launch of the user meets the same lock, whatever its session says of
// the temporary and runtime folders; another user's leftovers there change
// nothing.
void tst_SingleInstance::secondCopyIsRefusedWhateverTheEnvironment()
{
    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Acquired);
    QCOMPARE(SingleInstance::privateFolder(), lockFolder());
    // A terminal and a desktop session may disagree about either folder.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent/elsewhere");
    const QString otherTemp = m_dir->filePath(QStringLiteral("other-tmp"));
    QVERIFY(QDir().mkpath(otherTemp));
    qputenv("TMPDIR", QFile::encodeName(otherTemp));
    SingleInstance second;
    QCOMPARE(second.acquire(), Result::AlreadyRunning);
    QCOMPARE(second.folder(), lockFolder());
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
    SingleInstance third;
    QCOMPARE(third.acquire(), Result::AlreadyRunning);

    struct stat st{};
    QCOMPARE(::lstat(QFile::encodeName(lockFolder()).constData(), &st), 0);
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

// The lock's folder, or the cache folder it lies in, that another user could
// reach (theirs, open to all, or leading elsewhere) is not used: the program
// then starts without the lock rather than share one with them.
void tst_SingleInstance::folderOthersControlIsNotUsed_data()
{
    QTest::addColumn<QString>("trap");
    QTest::newRow("made by another user") << "owner";
    QTest::newRow("writable by everyone") << "mode";
    QTest::newRow("a link to a folder of ours") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("cache folder writable by everyone") << "cache mode";
    QTest::newRow("cache folder of another user") << "cache owner";
}

void tst_SingleInstance::folderOthersControlIsNotUsed()
{
    QFETCH(QString, trap);
    const QByteArray cache = QFile::encodeName(home() + QStringLiteral("/.cache"));
    QVERIFY(::mkdir(cache.constData(), 0700) == 0);
    const QByteArray folder = QFile::encodeName(lockFolder());
    if (trap.endsWith(QLatin1String("owner")) && ::geteuid() != 0)
        QSKIP("only root can give a folder to another user here");
    if (trap == QLatin1String("owner")) {
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chown(folder.constData(), 65534, 65534) == 0);
    } else if (trap == QLatin1String("mode")) {
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(::chmod(folder.constData(), 0777) == 0);
    } else if (trap == QLatin1String("link")) {
        const QByteArray target = QFile::encodeName(m_dir->filePath(QStringLiteral("theirs")));
        QVERIFY(::mkdir(target.constData(), 0700) == 0);
        QVERIFY(::symlink(target.constData(), folder.constData()) == 0);
    } else if (trap == QLatin1String("file")) {
        QFile f(lockFolder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (trap == QLatin1String("cache mode")) {
        QVERIFY(::chmod(cache.constData(), 0777) == 0);
    } else {
        QVERIFY(::chown(cache.constData(), 65534, 65534) == 0);
    }
    QCOMPARE(SingleInstance::privateFolder(), QString());
    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Unavailable);
    QVERIFY2(first.problem().contains(home()), qPrintable(first.problem()));
}

// The cache folder may be a link of the user's own, to another disk say.
void tst_SingleInstance::cacheFolderMayBeALinkOfOurs()
{
    const QString target = m_dir->filePath(QStringLiteral("big-disk-cache"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
    QVERIFY(::symlink(QFile::encodeName(target).constData(),
                      QFile::encodeName(home() + QStringLiteral("/.cache")).constData())
            == 0);
    SingleInstance first;
    QCOMPARE(first.acquire(), Result::Acquired);
    QVERIFY(QFile::exists(target + QStringLiteral("/qel-vexora/instance.lock")));
    SingleInstance second;
    QCOMPARE(second.acquire(), Result::AlreadyRunning);
}

void tst_SingleInstance::noPlaceForALockStillStarts()
{
    // The cache folder is a file.
    QFile cache(home() + QStringLiteral("/.cache"));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    QVERIFY(SingleInstance::privateFolder().isEmpty());
    SingleInstance instance;
    QCOMPARE(instance.acquire(), Result::Unavailable);
    QVERIFY(!instance.problem().isEmpty());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"

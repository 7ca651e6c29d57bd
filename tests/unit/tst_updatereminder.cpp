// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Unprivileged.h"
#include "files/TextScrambler.h"
#include "web/UpdateReminder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using UpdateReminder::Outcome;
// Registers Outcome so that it can be a QTest data column and be compared with QTEST.
Q_DECLARE_METATYPE(UpdateReminder::Outcome)

class tst_UpdateReminder : public QObject
{
    Q_OBJECT
private slots:
    void days_data();
    void days();
    void storedFormIsScrambled();
    void valueIsStoredBeforeThePageOpens();
    void questionText();
    void neverAsksWhatItCannotStore_data();
    void neverAsksWhatItCannotStore();
    void storeIsLookedAtOnlyToStore_data();
    void storeIsLookedAtOnlyToStore();
    void storeIsCheckedWithoutWaiting_data();
    void storeIsCheckedWithoutWaiting();
};

// The fixed day that every run receives through Hooks. Each row's stored date is an offset from
// it, so the results never depend on the real clock.
static const QDate today(2026, 12, 12);

// The rows give the rule. A stored date at most 14 days away, before or after, is too soon. At 15
// days or more either way the question is asked and today is stored, whatever the answer, but only
// a Yes opens the page.
void tst_UpdateReminder::days_data()
{
    QTest::addColumn<QString>("stored"); // plain text kept before the run; "-" for no entry
    QTest::addColumn<bool>("answer");    // what the user answers if asked
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("after"); // plain text kept after the run
    const QString iso = today.toString(Qt::ISODate);
    auto day = [](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
    // With no entry, nothing is asked and today is stored, so the first reminder can come a
    // fortnight later at the earliest.
    QTest::newRow("no entry") << "-" << true << Outcome::FirstRun << false << false << iso;
    QTest::newRow("14 days ago") << day(-14) << true << Outcome::TooSoon << false << false << day(-14);
    QTest::newRow("15 days ago, No") << day(-15) << false << Outcome::Asked << true << false << iso;
    QTest::newRow("15 days ago, Yes") << day(-15) << true << Outcome::Asked << true << true << iso;
    QTest::newRow("14 days ahead") << day(14) << true << Outcome::TooSoon << false << false << day(14);
    // A date 15 days ahead counts like one 15 days back. A clock set back therefore holds the
    // reminder off no longer than a fortnight.
    QTest::newRow("15 days ahead (clock set back)") << day(15) << false << Outcome::Asked << true << false << iso;
    QTest::newRow("today") << iso << true << Outcome::TooSoon << false << false << iso;
    QTest::newRow("a year ago") << day(-365) << true << Outcome::Asked << true << true << iso;
    // A damaged entry starts the fortnight again, silently, instead of silencing the reminder for good.
    QTest::newRow("not a date") << "31/12/2025" << true << Outcome::Unreadable << false << false << iso;
    QTest::newRow("garbage") << "zzz" << true << Outcome::Unreadable << false << false << iso;
    // The text has the ISO shape but names no real day, and it is treated like garbage: rewritten
    // to today without a question.
    QTest::newRow("no such day") << "2026-02-30" << true << Outcome::Unreadable << false << false << iso;
    QTest::newRow("a year ahead (clock set back)") << day(365) << true << Outcome::Asked << true << true << iso;
}

void tst_UpdateReminder::days()
{
    QFETCH(QString, stored);
    QFETCH(bool, answer);
    // Each row gets its own settings file in a temporary folder, which is removed when the row
    // ends.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Entries are kept scrambled under "Settings/" plus the key; "-" leaves the key out
    // altogether.
    if (stored != QLatin1String("-"))
        settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(), ScrambleText(stored));

    int asked = 0;
    int opened = 0;
    // The hooks are the day, the question, which counts itself and returns the row's answer, and
    // the page opener, which counts itself.
    const UpdateReminder::Hooks hooks{today,
                                      [&] {
                                          ++asked;
                                          return answer;
                                      },
                                      [&] { ++opened; }};
    QTEST(UpdateReminder::run(settings, hooks), "outcome");
    QTEST(asked == 1, "asked");
    QTEST(opened == 1, "opened");
    // Neither callback may run more than once in a single run.
    QVERIFY(asked <= 1 && opened <= 1);
    const QString after = UnscrambleText(
        settings.value(QStringLiteral("Settings/") + UpdateReminder::settingsKey()).toString());
    QTEST(after, "after");
}

// On a fresh file the run is a first run, which the rows show asks nothing and opens nothing. The
// two empty callbacks are therefore never called.
void tst_UpdateReminder::storedFormIsScrambled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        UpdateReminder::run(settings, {today, {}, {}});
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("Settings")});
    settings.beginGroup(QStringLiteral("Settings"));
    // Both the key name and the date are stored scrambled. The only key is the scrambled form of
    // "Duration", and it must not contain the plain word.
    QCOMPARE(settings.childKeys(), QStringList{ScrambleText(QStringLiteral("Duration"))});
    QCOMPARE(settings.value(settings.childKeys().first()).toString(), ScrambleText(QStringLiteral("2026-12-12")));
    QVERIFY(!settings.childKeys().first().contains(QLatin1String("Duration")));
}

void tst_UpdateReminder::valueIsStoredBeforeThePageOpens()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // The date is 30 days back, so the run asks, and the question below answers Yes.
    settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(),
                      ScrambleText(today.addDays(-30).toString(Qt::ISODate)));
    QString seenWhenOpening;
    UpdateReminder::run(
        settings,
        {today, [] { return true; },
         [&] {
             // The store is read from inside the opener. The new date must already be written
             // there, so the page opening cannot happen while the old date is still stored.
             seenWhenOpening = UnscrambleText(
                 settings.value(QStringLiteral("Settings/") + UpdateReminder::settingsKey()).toString());
         }});
    QCOMPARE(seenWhenOpening, today.toString(Qt::ISODate));
}

void tst_UpdateReminder::questionText()
{
    // The two sentences are joined by a lone carriage return, character 13, not a newline, and the
    // text is compared exactly.
    QCOMPARE(UpdateReminder::questionText(),
             QStringLiteral("There maybe an update to this software available") + QChar(13)
                 + QStringLiteral("Do you want to check for an update?"));
}

// A store this user cannot write: the question would come at every start, so
// it never comes; and nothing else is written.
void tst_UpdateReminder::neverAsksWhatItCannotStore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Outcome>("outcome");
    auto day = [](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
    // A due entry in a store that cannot be written ends as CannotStore, and the question is never
    // asked.
    QTest::newRow("due for a reminder") << day(-20) << Outcome::CannotStore;
    // Within the fortnight the outcome is TooSoon, which is decided without any need to write.
    QTest::newRow("within the fortnight") << day(-3) << Outcome::TooSoon;
}

void tst_UpdateReminder::neverAsksWhatItCannotStore()
{
    QFETCH(QString, stored);
    QTemporaryDir dir;
    // The folder is opened to other users so that the ordinary user below can reach and read the
    // file.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        // This scope writes the entry as the current user, before the file's permissions are
        // narrowed.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(), ScrambleText(stored));
    }
    // Owner and others may read the file but nobody may write it, so the run can read the date yet
    // never store a new one.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    // Keeps the file's bytes as they were before the run, to show afterwards that nothing was
    // written.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    int asked = 0;
    Outcome outcome{};
    {
        // Root ignores permission bits, so the settings object and the run both live inside this
        // object's scope, and the test requires ok() to be true.
        AsOrdinaryUser user;
        QVERIFY(user.ok());
        QSettings settings(path, QSettings::IniFormat);
        outcome = UpdateReminder::run(settings,
                                      {today,
                                       [&] {
                                           ++asked;
                                           return true;
                                       },
                                       [] {}});
    }
    QTEST(outcome, "outcome");
    QCOMPARE(asked, 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// Whether the store can be written is asked just before storing, and only
// then: on the starts that store nothing, no lock is taken. Refused, nothing
// is written and nothing asked.
void tst_UpdateReminder::storeIsLookedAtOnlyToStore_data()
{
    // "may" is the store check's answer, and "looks" is how many times that check must be called.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("may");
    QTest::addColumn<int>("looks");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("after");
    auto day = [](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
    const QString iso = today.toString(Qt::ISODate);
    // Even a first run checks the store once. Refused, it stores nothing: the key stays absent and
    // the outcome is CannotStore.
    QTest::newRow("first run") << "-" << true << 1 << false << Outcome::FirstRun << iso;
    QTest::newRow("first run, store refused") << "-" << false << 1 << false << Outcome::CannotStore << "";
    // Within the fortnight nothing is stored, so the store is never looked at, even when it would
    // refuse.
    QTest::newRow("within the fortnight") << day(-3) << true << 0 << false << Outcome::TooSoon << day(-3);
    QTest::newRow("within the fortnight, store refused")
        << day(-3) << false << 0 << false << Outcome::TooSoon << day(-3);
    QTest::newRow("due") << day(-20) << true << 1 << true << Outcome::Asked << iso;
    // Due but refused: the outcome is CannotStore, no question is asked, and the old date is kept.
    QTest::newRow("due, store refused") << day(-20) << false << 1 << false << Outcome::CannotStore << day(-20);
    // An unreadable entry still reports Unreadable when the store is refused, and it is left as it
    // was.
    QTest::newRow("unreadable, store refused") << "zzz" << false << 1 << false << Outcome::Unreadable << "";
}

void tst_UpdateReminder::storeIsLookedAtOnlyToStore()
{
    QFETCH(QString, stored);
    QFETCH(bool, may);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    const QString key = QStringLiteral("Settings/") + UpdateReminder::settingsKey();
    if (stored != QLatin1String("-"))
        settings.setValue(key, ScrambleText(stored));
    int looks = 0;
    int asked = 0;
    // The fourth hook is the store check. Through the comma operator it counts the call and then
    // returns the row's answer. The question counts itself and answers No, so no page opens.
    UpdateReminder::Hooks hooks{today, [&] { return ++asked, false; }, [] {}, [&] { return ++looks, may; }};
    QTEST(UpdateReminder::run(settings, hooks), "outcome");
    QTEST(looks, "looks");
    QTEST(asked == 1, "asked");
    QString after = UnscrambleText(settings.value(key).toString());
    if (stored == QLatin1String("zzz") && after == stored)
        after.clear(); // left as it was: the row says ""
    QTEST(after, "after");
}

// Whatever sits where the store or its lock should be, the check answers at
// once; only an ordinary store passes.
void tst_UpdateReminder::storeIsCheckedWithoutWaiting_data()
{
    // "setup" says what is placed at the store's path or its lock's path before the check.
    // "usable" says whether storeProblem() must return empty.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("usable");
    QTest::newRow("no store yet") << "none" << true;
    QTest::newRow("ordinary store") << "file" << true;
    QTest::newRow("folder not there yet") << "nofolder" << true;
    // A lock left by a process that has ended can be taken over in a writable folder, so the store
    // is usable. In a read-only folder the same lock cannot be replaced.
    QTest::newRow("dead copy's lock in a writable folder") << "stalelock" << true;
    QTest::newRow("FIFO as the settings file") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "fifolink" << false;
    QTest::newRow("folder as the settings file") << "dirfile" << false;
    QTest::newRow("folder named like the lock") << "dirlock" << false;
    QTest::newRow("FIFO named like the lock") << "fifolock" << false;
    QTest::newRow("read-only folder") << "readonly" << false;
    QTest::newRow("dead copy's lock in a read-only folder") << "readonlystalelock" << false;
    // This test process holds the lock itself and stays alive during the check, so the store is
    // busy, and the check must report that rather than wait.
    QTest::newRow("lock held by a living process") << "heldlock" << false;
}

void tst_UpdateReminder::storeIsCheckedWithoutWaiting()
{
    QFETCH(QString, setup);
    QTemporaryDir dir;
    // The store's file, and beside it the lock file the rows build, which is the file's name with
    // ".lock" added.
    const QString folder = dir.filePath(QStringLiteral("Orvanti"));
    const QString path = folder + QStringLiteral("/qel-vexora.conf");
    const QByteArray file = QFile::encodeName(path);
    const QByteArray lock = QFile::encodeName(path + QStringLiteral(".lock"));
    // The ordinary user below owns the folders, as a user owns their settings.
    const uid_t owner = ::geteuid() == 0 ? AsOrdinaryUser::NobodyUid : ::geteuid();
    QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), owner, gid_t(-1)) == 0);
    // With "nofolder" the folder is never made, and the check must still find the store usable.
    if (setup != QLatin1String("nofolder")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), owner, gid_t(-1)) == 0);
    }
    // Writes the bytes and reports true only when the file opened and every byte was written.
    auto writeFile = [](const QByteArray &name, const QByteArray &bytes) {
        QFile f(QFile::decodeName(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // Kept alive to the end of the test, so the lock stays held throughout the check.
    std::unique_ptr<QLockFile> held;
    if (setup == QLatin1String("file")) {
        QVERIFY(writeFile(file, "[Settings]\n"));
        QVERIFY(::chown(file.constData(), owner, gid_t(-1)) == 0);
    } else if (setup == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(file.constData(), 0644) == 0);
    } else if (setup == QLatin1String("fifolink")) {
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0644) == 0);
        // The link is relative to the store's folder, so "../pipe" reaches the FIFO made one level
        // up in the temporary folder.
        QVERIFY(::symlink("../pipe", file.constData()) == 0);
    } else if (setup == QLatin1String("dirfile")) {
        QVERIFY(::mkdir(file.constData(), 0755) == 0);
    } else if (setup == QLatin1String("dirlock")) {
        QVERIFY(::mkdir(lock.constData(), 0755) == 0);
    } else if (setup == QLatin1String("fifolock")) {
        QVERIFY(::mkfifo(lock.constData(), 0644) == 0);
    } else if (setup.contains(QLatin1String("stalelock"))) {
        // A copy that died holding the lock, as after a crash.
        const pid_t child = ::fork();
        if (child == 0) {
            // The child takes the lock without waiting and leaves through _exit. The lock,
            // allocated with new, is never released, so the lock file stays behind naming a
            // process that is gone.
            QLockFile *left = new QLockFile(QFile::decodeName(lock));
            ::_exit(left->tryLock(0) ? 0 : 1);
        }
        int status = 0;
        // The child must have ended normally with status 0, which means it really took the lock.
        QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(QFile::decodeName(lock)));
        // The stale lock is handed to the ordinary user, who also owns the folder.
        QVERIFY(::chown(lock.constData(), owner, gid_t(-1)) == 0);
    } else if (setup == QLatin1String("heldlock")) {
        held = std::make_unique<QLockFile>(QFile::decodeName(lock));
        QVERIFY(held->tryLock(0));
        QVERIFY(::chown(lock.constData(), owner, gid_t(-1)) == 0);
    }
    // Both "readonly" rows make the folder 0555 only after the other setup is done, so from then
    // on nothing in it can be created or removed.
    if (setup.startsWith(QLatin1String("readonly")))
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

    QString problem;
    // The timer covers only the storeProblem() call, so setup time does not count towards the
    // limit below.
    QElapsedTimer clock;
    {
        AsOrdinaryUser user;
        QVERIFY(user.ok());
        clock.start();
        problem = UpdateReminder::storeProblem(path);
    }
    const qint64 took = clock.elapsed();
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QTEST(problem.isEmpty(), "usable");
    // A fifo opened for reading, or a lock waited for, hangs for good or for
    // the lock's whole stale time; the check itself takes a moment.
    QVERIFY2(took < 20000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    if (!problem.isEmpty())
        QVERIFY2(problem.startsWith(folder), qPrintable(problem)); // names the file to look at
    if (problem.isEmpty()) {
        // And the store really works: a value goes in and comes back.
        AsOrdinaryUser user;
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("k"), 1);
        settings.sync();
        // A status of NoError after sync() means the value really reached the file.
        QCOMPARE(settings.status(), QSettings::NoError);
    }
}

QTEST_GUILESS_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"

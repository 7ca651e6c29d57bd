// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "UpdateReminder.h"

#include "files/TextScrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace UpdateReminder {

QString questionText()
{
    return QCoreApplication::translate(
        "UpdateReminder", "There maybe an update to this software available\rDo you want to check for an update?");
}

QString settingsGroup()
{
    return QStringLiteral("Settings");
}

QString settingsKey()
{
    return ScrambleText(QStringLiteral("Duration"));
}

namespace {
// ISO 8601 reads back the same on every system, whatever its regional settings.
QString dateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

bool store(QSettings &settings, const Hooks &hooks)
{
    if (hooks.mayStore && !hooks.mayStore())
        return false;
    settings.beginGroup(settingsGroup());
    settings.setValue(settingsKey(), ScrambleText(dateText(hooks.today)));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
} // namespace

Outcome run(QSettings &settings, const Hooks &hooks)
{
    settings.beginGroup(settingsGroup());
    const QString stored = UnscrambleText(settings.value(settingsKey()).toString());
    settings.endGroup();

    if (stored.isEmpty())
        return store(settings, hooks) ? Outcome::FirstRun : Outcome::CannotStore;
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid()) {
        // A damaged entry would silence the reminder for good: start the
        // fortnight again from today instead.
        store(settings, hooks);
        return Outcome::Unreadable;
    }

    const qint64 days = hooks.today.daysTo(last); // negative when the date lies in the past
    if (days >= -14 && days <= 14)
        return Outcome::TooSoon;

    // Today is stored whatever the answer, so store it first: a date that
    // cannot be kept would bring the question at every start.
    if (!store(settings, hooks))
        return Outcome::CannotStore;
    const bool yes = hooks.askYesNo && hooks.askYesNo();
    if (yes && hooks.openDownloadPage)
        hooks.openDownloadPage();
    return Outcome::Asked;
}

QString settingsFilePath(const QString &application)
{
    // Where QSettings puts the native per-user store on this system.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvanti/")
        + application + QStringLiteral(".conf");
}

namespace {
QString notRegular(const QString &path)
{
    return path + QCoreApplication::translate("UpdateReminder", ": not a regular file");
}

// The lock QSettings takes beside its file while it writes.
QString lockNameOf(const QString &path)
{
    return path + QStringLiteral(".lock");
}
} // namespace

QString readProblem(const QString &path)
{
    struct stat st{};
    // The file itself, through any link: reading a FIFO waits for a writer.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notRegular(path);
    // Its lock: QLockFile reads whatever has the name, and a FIFO would wait.
    const QString lockName = lockNameOf(path);
    if (::lstat(QFile::encodeName(lockName).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notRegular(lockName);
    return {};
}

QString storeProblem(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return folder + QCoreApplication::translate("UpdateReminder", ": cannot be created");
    if (QString problem = readProblem(path); !problem.isEmpty())
        return problem;
    // Take the lock once, briefly, as QSettings will when it stores.
    const QString lockName = lockNameOf(path);
    QLockFile lock(lockName);
    if (!lock.tryLock(200))
        return lockName + QCoreApplication::translate("UpdateReminder", ": cannot be taken, so nothing can be stored");
    return {};
}

} // namespace UpdateReminder

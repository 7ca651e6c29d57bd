// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// At start-up, at most about once a fortnight, offer to look for a newer
// version. The one stored value is the date of the last reminder (at first,
// of the first run), kept scrambled in the per-user settings.
#include <QDate>
#include <QString>

#include <functional>

class QSettings;

namespace UpdateReminder {

QString questionText();
QString settingsGroup(); // "Settings"
QString settingsKey();   // "Duration", scrambled

struct Hooks
{
    QDate today;
    std::function<bool()> askYesNo; // true for Yes
    std::function<void()> openDownloadPage;
    // Asked just before anything is stored: false when the store cannot be
    // written, and then nothing is stored and nothing asked. Unset: it can.
    std::function<bool()> mayStore = {};
};

enum class Outcome {
    FirstRun,    // today stored, nothing asked
    TooSoon,     // within 14 days either way: nothing done
    Asked,       // the question was shown; today stored before any page opened
    Unreadable,  // the stored text is not a date: replaced by today, nothing asked
    CannotStore, // the date cannot be stored: nothing asked, or it would be asked at every start
};

Outcome run(QSettings &settings, const Hooks &hooks);

// The settings file of the program's own store (native format, per user).
QString settingsFilePath(const QString &application);

// Why the store at `path` cannot be read and written without waiting, or ""
// when it can. QSettings waits for good on a FIFO in place of the file and on
// a lock it cannot take (a folder named like its lock file, an old lock in a
// read-only folder), so start-up looks first. Creates the folder if missing,
// and takes the lock once, which writes a file and waits for the disk.
QString storeProblem(const QString &path);

// The part of that check that reading needs, as QSettings takes no lock to
// read: nothing but a regular file (or nothing) where the file and its lock
// belong. Touches nothing.
QString readProblem(const QString &path);

} // namespace UpdateReminder

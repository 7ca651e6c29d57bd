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
    std::function<bool()> askYesNo;          // true for Yes
    std::function<void()> openDownloadPage;
};

enum class Outcome { FirstRun, TooSoon, Asked, Unreadable };

Outcome run(QSettings &settings, const Hooks &hooks);

// The program's own store: native format, per user, named after the executable.
void runAtStartup();

} // namespace UpdateReminder

#include "UpdateReminder.h"

#include "files/TextScrambler.h"

#include <QSettings>

namespace UpdateReminder {

QString questionText()
{
    return QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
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

void store(QSettings &settings, const QDate &today)
{
    settings.beginGroup(settingsGroup());
    settings.setValue(settingsKey(), ScrambleText(dateText(today)));
    settings.endGroup();
    settings.sync();
}
} // namespace

Outcome run(QSettings &settings, const Hooks &hooks)
{
    settings.beginGroup(settingsGroup());
    const QString stored = UnscrambleText(settings.value(settingsKey()).toString());
    settings.endGroup();

    if (stored.isEmpty()) {
        store(settings, hooks.today);
        return Outcome::FirstRun;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return Outcome::Unreadable; // stays as it is; no reminder until it is replaced

    const qint64 days = hooks.today.daysTo(last); // negative when the date lies in the past
    if (days >= -14 && days <= 14)
        return Outcome::TooSoon;

    const bool yes = hooks.askYesNo && hooks.askYesNo();
    store(settings, hooks.today); // whatever the answer, and before any page opens
    if (yes && hooks.openDownloadPage)
        hooks.openDownloadPage();
    return Outcome::Asked;
}

} // namespace UpdateReminder

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Reads or sets the update reminder's stored date in a settings file, the way
// the program stores it. Usage: settings-tool get FILE | settings-tool set FILE yyyy-MM-dd
#include "files/TextScrambler.h"
#include "web/UpdateReminder.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QSettings settings(args[2], QSettings::NativeFormat);
    const QString key = UpdateReminder::settingsGroup() + QLatin1Char('/') + UpdateReminder::settingsKey();
    if (args[1] == QLatin1String("get")) {
        if (!settings.contains(key))
            return 1;
        std::printf("%s\n", qPrintable(UnscrambleText(settings.value(key).toString())));
        return 0;
    }
    if (args[1] == QLatin1String("set") && args.size() == 4) {
        settings.setValue(key, ScrambleText(args[3]));
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    return 2;
}

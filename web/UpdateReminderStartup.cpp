#include "UpdateReminder.h"

#include "Launchers.h"
#include "app/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace UpdateReminder {

void runAtStartup()
{
    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvanti"), application);
    Hooks hooks;
    hooks.today = QDate::currentDate();
    hooks.askYesNo = [] {
        return MessageBoxes::MsgBox(questionText(), MessageBoxes::vbYesNo | MessageBoxes::vbInformation)
               == MessageBoxes::vbYes;
    };
    hooks.openDownloadPage = [] { OpenDownloadPage(); };
    run(settings, hooks);
}

} // namespace UpdateReminder

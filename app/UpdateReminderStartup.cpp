// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "UpdateReminderStartup.h"

#include "ui/Launchers.h"
#include "ui/MessageBoxes.h"
#include "web/UpdateReminder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace UpdateReminder {

namespace {
void skipped(const QString &problem)
{
    std::fprintf(stderr, "qel-vexora: update reminder skipped: %s\n", qPrintable(problem));
}
} // namespace

void runAtStartup()
{
    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString path = settingsFilePath(application);
    // Start-up never waits on the store: when it cannot be used, no reminder.
    // Whether it can be written is looked at only when there is something to
    // store, which on most starts there is not: taking the lock writes a file
    // and waits for the disk.
    if (const QString problem = readProblem(path); !problem.isEmpty()) {
        skipped(problem);
        return;
    }
    QSettings settings(path, QSettings::NativeFormat);
    Hooks hooks;
    hooks.today = QDate::currentDate();
    hooks.mayStore = [path] {
        const QString problem = storeProblem(path);
        if (!problem.isEmpty())
            skipped(problem);
        return problem.isEmpty();
    };
    hooks.askYesNo = [] {
        return MessageBoxes::MsgBox(questionText(), MessageBoxes::vbYesNo | MessageBoxes::vbInformation)
            == MessageBoxes::vbYes;
    };
    hooks.openDownloadPage = [] { openPage(WebLinks::Page::DownloadPage); };
    run(settings, hooks);
}

} // namespace UpdateReminder

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Startup.h"

#include "Appearance.h"
#include "InstanceChannel.h"
#include "Program.h"
#include "SingleInstance.h"
#include "UpdateReminderStartup.h"
#include "files/NativeName.h"
#include "ui/MessageBoxes.h"
#include "ui/frmMain.h"
#include "web/UpdateReminder.h"
#include "web/WebLinks.h"

#include <QCoreApplication>

#include <cstdio>

namespace Startup {

std::optional<int> run(Program &program, SingleInstance &instance, const QString &fileToOpen)
{
    Appearance::apply();
    Appearance::applyWindowIcon();

    // The running copy may have another working folder.
    const QString file = fileToOpen.isEmpty() ? QString() : NativeName::absolute(fileToOpen);

    switch (instance.acquire()) {
    case SingleInstance::Result::AlreadyRunning: {
        // This copy ends by returning its code: it has loaded no window and
        // its event loop never starts.
        const InstanceChannel::Outcome outcome = InstanceChannel::send(instance.folder(), {file});
        // A file taken by the running copy is shown there; this copy says nothing.
        if (outcome.answer == InstanceChannel::Answer::Taken && !file.isEmpty())
            return 0;
        if (file.isEmpty()) {
            MessageBoxes::MsgBox(QCoreApplication::translate("Startup", "Application is already running"),
                                 MessageBoxes::vbInformation);
            return 0;
        }
        // Never in silence: the file was not opened, and this says why, also
        // to a terminal the launch may have come from.
        const QString message = notHandedOverMessage(file, outcome.reason);
        std::fprintf(stderr, "qel-vexora: %s\n", qPrintable(message));
        MessageBoxes::MsgBox(message, MessageBoxes::vbExclamation);
        return NotHandedOver;
    }
    case SingleInstance::Result::Unavailable:
        // Never lock the user out: without a lock a second copy may start too.
        std::fprintf(stderr, "qel-vexora: starting without the single-instance lock: %s\n",
                     qPrintable(instance.problem()));
        break;
    case SingleInstance::Result::Acquired:
        break;
    }

    // Files from outside open once the main window is up, this copy's own
    // first, then those handed over meanwhile.
    program.holdFilesFromOutside();
    if (!file.isEmpty())
        program.openFromOutside(file);
    // A second launch meets the lock from now on, so the channel listens
    // from now on too: the start-up question, or any slow start, must not
    // turn its file away. Only the copy that holds the lock listens.
    if (instance.held()) {
        auto *channel = new InstanceChannel(&program);
        channel->setHandler(
            [&program](const LaunchRequest::Request &request) { return program.launchRequestRefusal(request); },
            [&program](const LaunchRequest::Request &request) { program.takeLaunchRequest(request); });
        channel->listen(instance.folder());
    }

    program.random().seedFromClock();
    UpdateReminder::runAtStartup();
    frmMain &main = program.main();
    main.show();
    CoBrand_Randomize(main, program.random().next());
    // Once the event loop runs, so that the main window is on screen first.
    program.releaseFilesFromOutside();

    return std::nullopt;
}

QString notHandedOverMessage(const QString &file, const QString &reason)
{
    return QCoreApplication::translate("Startup", "Qel Vexora is already running and could not open %1: %2")
        .arg(NativeName::forDisplay(file),
             reason.isEmpty() ? QCoreApplication::translate("Startup", "it did not take the file.") : reason);
}

void CoBrand_Randomize(frmMain &main, double draw)
{
    switch (WebLinks::coBrandOutcome(draw)) {
    case WebLinks::CoBrandOutcome::FullBrandInFront:
        main.showBrand(frmMain::Brand::Full);
        break;
    case WebLinks::CoBrandOutcome::CoBrandInFront:
        main.showBrand(frmMain::Brand::CoBrand);
        break;
    case WebLinks::CoBrandOutcome::NoChange:
        break;
    }
}

} // namespace Startup

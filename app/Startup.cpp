#include "Startup.h"

#include "Appearance.h"
#include "Forms.h"
#include "MessageBoxes.h"
#include "Shell.h"
#include "SingleInstance.h"
#include "engine/RandomSource.h"
#include "ui/frmMain.h"
#include "web/Launchers.h"
#include "web/UpdateReminder.h"

namespace Startup {

bool run()
{
    Appearance::apply();
    Appearance::applyWindowIcon();

    // Held until the process ends.
    static SingleInstance instance;
    if (!instance.tryAcquire()) {
        MessageBoxes::MsgBox(QStringLiteral("Application is already running"), MessageBoxes::vbInformation);
        Shell::UnloadAllAndEnd();
        return false;
    }

    RandomSource::seedFromClock();
    UpdateReminder::runAtStartup();
    Forms::main().show();
    CoBrand_Randomize();

    return true;
}

} // namespace Startup

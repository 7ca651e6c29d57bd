// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The program's own start-up, run by the program's own code, ending once
// the main window has painted.
#include "FirstPaintQuit.h"
#include "app/Program.h"
#include "app/ProgramMain.h"
#include "ui/frmMain.h"

int main(int argc, char *argv[])
{
    FirstPaintQuit quit;
    return ProgramMain::run(argc, argv, [&quit](Program &program) {
        if (frmMain *main = program.mainIfLoaded())
            main->centralWidget()->installEventFilter(&quit);
    });
}

// The program's start-up exactly as main() runs it, ending once the main
// window has painted.
#include "FirstPaintQuit.h"
#include "app/FontConfigWarmUp.h"
#include "app/Program.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "ui/frmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("qel-vexora"));
    QApplication::setDesktopFileName(QStringLiteral("org.orvanti.qelvexora"));
    QApplication::setQuitOnLastWindowClosed(false);
    SingleInstance instance;
    Program program;
    if (Startup::run(program, instance))
        return 1;
    FirstPaintQuit quit;
    if (frmMain *main = program.mainIfLoaded())
        main->centralWidget()->installEventFilter(&quit);
    return QApplication::exec();
}

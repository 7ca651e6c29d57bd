#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qel-vexora"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.orvanti.QelVexora"));
    // Only UnloadAllAndEnd ends the program; windows take turns on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    if (!Startup::run())
        return 0;
    return QApplication::exec();
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The smallest Qt Widgets program: one empty window of the main window's
// size, ending once it has painted.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qel Vexora 1.0"));
    window.setFixedSize(488, 388);
    FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

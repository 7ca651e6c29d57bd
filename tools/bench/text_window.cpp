// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The floor of a program that shows text: one window of the main window's
// size with a few lines of text in plain labels, ending once it has painted.
// An empty window never loads a font; this one pays for the font database
// and the shaping of its text as any window with words does.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qel Vexora 1.0"));
    window.setFixedSize(488, 388);
    const char *lines[] = {
        "Visit our discussion forum and join the conversation!",
        "Qel Vexora relates every sign of the zodiac to colour psychology in the form of a zodiac flag.",
        "Each colour stands for traits of your temperament. Enter your name and date of birth below.",
        "Personal Details",
        "Name",
        "Birth Day",
    };
    int y = 8;
    for (const char *line : lines) {
        auto *label = new QLabel(QString::fromLatin1(line), &window);
        label->setGeometry(8, y, 472, 20);
        y += 24;
    }
    FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

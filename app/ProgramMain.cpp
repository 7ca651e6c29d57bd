// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ProgramMain.h"

#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "Program.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "Translations.h"
#include "files/NativeName.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <optional>

namespace ProgramMain {

namespace {
void fileSizeLimitReached(int) {}

// A write past the file-size limit (ulimit -f) then fails with "File too
// large", which every writer here reports like a full disk, instead of
// ending the program with the user's text and its scratch files. Caught,
// not ignored: a caught signal is back to its default in the programs this
// one starts (the browser).
void refuseToDieAtTheFileSizeLimit()
{
    struct sigaction action{};
    action.sa_handler = fileSizeLimitReached;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

// Each argument keeps its bytes: a file name need not be UTF-8.
QStringList argumentList(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(NativeName::fromBytes(argv[i]));
    return list;
}
} // namespace

int run(int argc, char *argv[], const std::function<void(Program &)> &started)
{
    refuseToDieAtTheFileSizeLimit(); // before anything is written, the help text too
    // Read before the GUI application connects to the window system.
    const CommandLine::Request request = CommandLine::parse(argumentList(argc, argv));
    if (request.exitNow) {
        std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(request.standardError.toLocal8Bit().constData(), stderr);
        // Help that never arrived (a full disk, a closed pipe) is not a success.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fputs("qel-vexora: cannot write to standard output\n", stderr);
            return CommandLine::OutputFailed;
        }
        return request.exitCode;
    }
    if (!CommandLine::displayNamed(request)) {
        std::fputs(CommandLine::displayNeededMessage().toLocal8Bit().constData(), stderr);
        return CommandLine::NoDisplay;
    }

    FontConfigWarmUp fonts; // meanwhile, on a thread of its own
    std::optional<CommandLine::PlatformStartTrap> trap(std::in_place);
    QApplication app(argc, argv);
    trap.reset();
    fonts.wait();

    Translations::install();
    QApplication::setApplicationName(QStringLiteral("qel-vexora"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.orvanti.qelvexora"));
    // Only UnloadAllAndEnd ends the program; windows take turns on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Both live until the program ends: the windows, and the lock that keeps
    // a second copy from starting.
    SingleInstance instance;
    Program program;
    if (const std::optional<int> ended = Startup::run(program, instance, request.file))
        return *ended;
    if (started)
        started(program);
    return QApplication::exec();
}

} // namespace ProgramMain

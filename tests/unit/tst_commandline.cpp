// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "app/CommandLine.h"

#include <QFile>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <thread>
#include <vector>

#include <unistd.h>

using CommandLine::Request;

// parse turns argv into a Request that says whether to exit at once, with what code and text, and
// which file to open. displayNamed decides from that Request and the environment whether Qt has a
// display to use.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void helpNamesTheProgramAndItsArgument();
    void displayNamed_data();
    void displayNamed();
    void manualOptionsWithNothingInTheEnvironment_data();
    void manualOptionsWithNothingInTheEnvironment();
    void warningsFromOtherThreadsAreHeldBackWhole();
};

void tst_CommandLine::outcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exitNow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<QString>("errorStart");
    QTest::addColumn<QString>("file");

    const QString usage = "Usage: qel-vexora [options] [FILE]";
    // A null expectation means the stream must be empty, or that no file is requested.
    const QString none;
    QTest::newRow("nothing: start as usual") << QStringList{} << false << 0 << none << none << none;
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << usage << none << none;
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << usage << none << none;
    // --help wins whatever its position, even after a file name.
    QTest::newRow("--help wins over a file") << QStringList{"a.zod", "--help"} << true << 0 << usage << none << none;
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << "qel-vexora 1.0.0\n" << none << none;
    QTest::newRow("-v") << QStringList{"-v"} << true << 0 << "qel-vexora 1.0.0\n" << none << none;
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << true << 2 << none
                                         << "qel-vexora: Unknown option 'bogus'.\n" + usage << none;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << true << 2 << none << "qel-vexora: Unknown option 'x'.\n" + usage << none;
    // An unknown option is reported even when --help follows it; only the start of the message is
    // compared.
    QTest::newRow("unknown option before --help")
        << QStringList{"--bogus", "--help"} << true << 2 << none << "qel-vexora: Unknown option" << none;
    QTest::newRow("--version takes no value")
        << QStringList{"--version=3"} << true << 2 << none << "qel-vexora: Unexpected value" << none;
    QTest::newRow("two files") << QStringList{"a.zod", "b.zod"} << true << 2 << none
                               << "qel-vexora: only one file can be opened at a time.\n" + usage << none;
    // Misuse exits with code 2, and help or version with 0.
    QTest::newRow("empty file name") << QStringList{""} << true << 2 << none << "qel-vexora: the file name is empty"
                                     << none;
    QTest::newRow("one file") << QStringList{"reading.zod"} << false << 0 << none << none << "reading.zod";
    QTest::newRow("file name with blanks and accents")
        << QStringList{"/tmp/My Reading é.ZOD"} << false << 0 << none << none << "/tmp/My Reading é.ZOD";
    // "--" ends the options, so what follows is a file name even if it starts with a dash.
    QTest::newRow("file after -- may start with a dash")
        << QStringList{"--", "-odd.zod"} << false << 0 << none << none << "-odd.zod";
    // Qt's own options are passed on together with their values; "offscreen" is not taken as the
    // file.
    QTest::newRow("Qt's -platform passes")
        << QStringList{"-platform", "offscreen", "x.zod"} << false << 0 << none << none << "x.zod";
    QTest::newRow("Qt's -display and -reverse pass")
        << QStringList{"-display", ":3", "-reverse"} << false << 0 << none << none << none;
    QTest::newRow("-platform without its value")
        << QStringList{"-platform"} << true << 2 << none << "qel-vexora: Missing value after '-platform'" << none;
}

void tst_CommandLine::outcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exitNow);
    QFETCH(int, exitCode);
    QFETCH(QString, outputStart);
    QFETCH(QString, errorStart);
    QFETCH(QString, file);

    // Only the last part of argv[0] shows in the messages: a full path still gives "qel-vexora".
    arguments.prepend("/usr/bin/qel-vexora");
    const Request request = CommandLine::parse(arguments);
    QCOMPARE(request.exitNow, exitNow);
    QCOMPARE(request.exitCode, exitCode);
    QCOMPARE(request.file, file);
    if (outputStart.isEmpty())
        QVERIFY2(request.standardOutput.isEmpty(), qPrintable(request.standardOutput));
    else
        QVERIFY2(request.standardOutput.startsWith(outputStart), qPrintable(request.standardOutput));
    if (errorStart.isEmpty()) {
        QVERIFY2(request.standardError.isEmpty(), qPrintable(request.standardError));
    } else {
        QVERIFY2(request.standardError.startsWith(errorStart), qPrintable(request.standardError));
        // Short: the error, the usage line and where to find more.
        QCOMPARE(request.standardError.count('\n'), 3);
    }
}

void tst_CommandLine::helpNamesTheProgramAndItsArgument()
{
    const Request request = CommandLine::parse({"./qel-vexora", "--help"});
    const QString &text = request.standardOutput;
    // The help text must name the program, not a placeholder.
    QVERIFY2(!text.contains("executable_name"), qPrintable(text));
    for (const char *expected : {"-h, --help", "-v, --version", "FILE", ".zod", "-platform"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // Qt's options are passed on, not listed one by one.
    QVERIFY2(!text.contains("--stylesheet") && !text.contains("--widgetcount"), qPrintable(text));
}

void tst_CommandLine::displayNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platformVariable");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<bool>("named");

    // Each row sets the three variables and the arguments, then says whether displayNamed should
    // find a display. This first row names none anywhere.
    QTest::newRow("nothing at all") << QStringList{} << QByteArray() << QByteArray() << QByteArray() << false;
    QTest::newRow("X display") << QStringList{} << QByteArray() << QByteArray() << QByteArray(":0") << true;
    QTest::newRow("Wayland display") << QStringList{} << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                     << true;
    QTest::newRow("platform variable") << QStringList{} << QByteArray("offscreen") << QByteArray() << QByteArray()
                                       << true;
    QTest::newRow("platform option") << QStringList{"-platform", "offscreen"} << QByteArray() << QByteArray()
                                     << QByteArray() << true;
    QTest::newRow("display option over an empty environment")
        << QStringList{"-display", ":3"} << QByteArray() << QByteArray() << QByteArray() << true;
}

void tst_CommandLine::displayNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platformVariable);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(bool, named);

    // The environment is restored before QCOMPARE, which returns from the slot on failure; a
    // failing row therefore cannot leave the process environment changed for later rows.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    qputenv("QT_QPA_PLATFORM", platformVariable);
    qputenv("WAYLAND_DISPLAY", wayland);
    qputenv("DISPLAY", x11);
    arguments.prepend("qel-vexora");
    const bool result = CommandLine::displayNamed(CommandLine::parse(arguments));
    qputenv("QT_QPA_PLATFORM", saved[0]);
    qputenv("WAYLAND_DISPLAY", saved[1]);
    qputenv("DISPLAY", saved[2]);
    QCOMPARE(result, named);
}

// Every option the manual lists, with no display in the environment at all,
// decided as main() decides: answered at once, handed on to Qt because a
// display is named, or refused with the one line that no display is named.
void tst_CommandLine::manualOptionsWithNothingInTheEnvironment_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outcome");

    const QString answers = "answered";
    const QString starts = "handed to Qt";
    const QString refused = "no display";
    QTest::newRow("-h") << QStringList{"-h"} << answers;
    QTest::newRow("--help") << QStringList{"--help"} << answers;
    QTest::newRow("-v") << QStringList{"-v"} << answers;
    QTest::newRow("--version") << QStringList{"--version"} << answers;
    QTest::newRow("-platform NAME") << QStringList{"-platform", "offscreen"} << starts;
    QTest::newRow("-display NAME") << QStringList{"-display", ":0"} << starts;
    // Qt also reads the double-dash form, so it must name a display here too.
    QTest::newRow("--display NAME, as Qt also reads it") << QStringList{"--display", ":0"} << starts;
    QTest::newRow("-display NAME with a file") << QStringList{"-display", "host:1.0", "a.zod"} << starts;
    // An empty display name names nothing, so the start is refused.
    QTest::newRow("-display with an empty name") << QStringList{"-display", ""} << refused;
    QTest::newRow("-style NAME names no display") << QStringList{"-style", "fusion"} << refused;
    // After "--", "-display" is a file name, not an option.
    QTest::newRow("-- and a file named like the option") << QStringList{"--", "-display"} << refused;
    QTest::newRow("FILE") << QStringList{"reading.zod"} << refused;
}

void tst_CommandLine::manualOptionsWithNothingInTheEnvironment()
{
    QFETCH(QStringList, arguments);

    // The variables are removed here rather than set empty, to match an environment that has no
    // display at all.
    const char *variables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = qgetenv(variables[i]);
        qunsetenv(variables[i]);
    }
    arguments.prepend("qel-vexora");
    const Request request = CommandLine::parse(arguments);
    const bool named = CommandLine::displayNamed(request);
    for (int i = 0; i < 3; ++i) {
        // qgetenv gives a null array for a variable that was not set, so only variables that
        // existed are put back.
        if (!saved[i].isNull())
            qputenv(variables[i], saved[i]);
    }

    QString outcome;
    if (request.exitNow)
        outcome = request.exitCode == 0 && !request.standardOutput.isEmpty() ? "answered" : request.standardError;
    else
        outcome = named ? "handed to Qt" : "no display";
    QTEST(outcome, "outcome");
}

// Qt may log from its own threads while the application object is built:
// every warning the trap holds back comes out once, whole, when it ends.
void tst_CommandLine::warningsFromOtherThreadsAreHeldBackWhole()
{
    QTemporaryFile caught;
    QVERIFY(caught.open());
    // Pending stdio output is written before the descriptor swap, so it does not land in the
    // capture file.
    std::fflush(stderr);
    // The real stderr is kept on a duplicate descriptor so it can be put back after the capture.
    const int savedStderr = ::dup(STDERR_FILENO);
    QVERIFY(savedStderr >= 0);
    QVERIFY(::dup2(caught.handle(), STDERR_FILENO) >= 0);
    // 4 × 2000 = 8000 distinct lines, each naming its thread and line number.
    constexpr int Threads = 4, Lines = 2000;
    {
        // The trap lives only for this block. Its destructor runs after every thread has joined,
        // and that is when the held-back warnings must come out.
        const CommandLine::PlatformStartTrap trap;
        std::vector<std::thread> loggers;
        for (int t = 0; t < Threads; ++t)
            loggers.emplace_back([t] {
                for (int i = 0; i < Lines; ++i)
                    qWarning("thread %d line %d", t, i);
            });
        for (std::thread &logger : loggers)
            logger.join();
    }
    // Flushed again so everything the trap wrote reaches the file before stderr is restored.
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);

    QFile written(caught.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The text ends with '\n', so the split yields a trailing empty element, which the loop skips.
    const QList<QByteArray> lines = written.readAll().split('\n');
    QSet<QByteArray> seen;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        // A line torn apart or merged with another thread's output would fail this prefix check,
        // repeat a line, or lower the count of distinct lines.
        QVERIFY2(line.startsWith("thread "), line.constData());
        QVERIFY2(!seen.contains(line), line.constData());
        seen.insert(line);
    }
    // Every warning must appear exactly once: none lost, none repeated.
    QCOMPARE(seen.size(), Threads * Lines);
}

// No display is needed, so QtTest starts only a QCoreApplication.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"

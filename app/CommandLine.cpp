// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "CommandLine.h"

#include "BuildConfig.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace CommandLine {

namespace {

const QString programName = QStringLiteral("qel-vexora");

QString usageLine()
{
    return Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [FILE]\n"))
        .arg(programName);
}

// The options Qt's GUI application reads itself; accepted so that they reach it.
const QList<QCommandLineOption> &qtOptions()
{
    static const QList<QCommandLineOption> options = [] {
        QList<QCommandLineOption> list;
        for (const char *name :
             {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style", "stylesheet",
              "qwindowgeometry", "geometry", "qwindowtitle", "qwindowicon", "session", "widgetcount"}) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            list.append(option);
        }
        for (const char *name : {"reverse", "nograb", "dograb", "sync"}) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            list.append(option);
        }
        return list;
    }();
    return options;
}

Request refuse(const QString &why)
{
    Request request;
    request.exitNow = true;
    request.exitCode = BadUsage;
    request.standardError = Translations::text("CommandLine",
                                               QT_TRANSLATE_NOOP("CommandLine",
                                                                 "%1: %2\n%3Try '%1 --help' for more information.\n"))
                                .arg(programName, why, usageLine());
    return request;
}

// Qt words the parser's complaints before the application exists, so in
// English: the same complaint in the user's language.
QString complaintOf(const QCommandLineParser &parser)
{
    const QString english = parser.errorText();
    const struct
    {
        const char *pattern;
        const char *text;
    } valueComplaints[] = {
        {"^Missing value after '(.*)'\\.$", QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'.")},
        {"^Unexpected value after '(.*)'\\.$", QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'.")},
    };
    for (const auto &complaint : valueComplaints) {
        const QRegularExpressionMatch match = QRegularExpression(QString::fromLatin1(complaint.pattern)).match(english);
        if (match.hasMatch())
            return Translations::text("CommandLine", complaint.text).arg(match.captured(1));
    }
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."))
            .arg(unknown.constFirst());
    if (unknown.size() > 1)
        return Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1."))
            .arg(unknown.join(QLatin1String(", ")));
    return english;
}

// Qt's headings of the help text, likewise.
QString translatedHeadings(const QString &help)
{
    QStringList lines = help.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line == QLatin1String("Options:"))
            line = Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Options:"));
        else if (line == QLatin1String("Arguments:"))
            line = Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Arguments:"));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -display).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Translations::text(
        "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine", "Find your sun sign and what the colours of its zodiac flag say about you.")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Translations::text("CommandLine",
                                                     QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(qtOptions());
    parser.addPositionalArgument(
        Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "FILE")),
        Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "A saved reading (.zod) to open.")),
        Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "[FILE]")));

    if (!parser.parse(arguments))
        return refuse(complaintOf(parser));

    Request request;
    if (parser.isSet(help)) {
        request.exitNow = true;
        // Without an application object Qt cannot name the program itself.
        QString text = translatedHeadings(parser.helpText());
        const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, firstLineEnd + 1, usageLine());
        text += Translations::text(
            "CommandLine",
            QT_TRANSLATE_NOOP("CommandLine",
                              "\nQt's own options, such as -platform NAME and -display NAME, are passed on to Qt.\n"));
        request.standardOutput = text;
        return request;
    }
    if (parser.isSet(version)) {
        request.exitNow = true;
        request.standardOutput = QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(QV_VERSION));
        return request;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(Translations::text("CommandLine",
                                         QT_TRANSLATE_NOOP("CommandLine", "only one file can be opened at a time.")));
    if (!files.isEmpty()) {
        if (files.constFirst().isEmpty())
            return refuse(
                Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the file name is empty.")));
        request.file = files.constFirst();
    }
    request.platform = parser.value(QStringLiteral("platform"));
    request.display = parser.value(QStringLiteral("display"));
    return request;
}

bool displayNamed(const Request &request)
{
    // -display names the X display as DISPLAY would, and takes its place.
    if (!request.platform.isEmpty() || !request.display.isEmpty())
        return true;
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
}

QString displayNeededMessage(const QString &reason)
{
    QString line =
        Translations::text(
            "CommandLine",
            QT_TRANSLATE_NOOP("CommandLine",
                              "%1: a graphical display is needed (X11 or Wayland), and none could be reached"))
            .arg(programName);
    // Still one line: the window system's own reason, when it gave one.
    const QString detail = reason.simplified();
    if (!detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(detail);
    return line + QStringLiteral(".\n");
}

namespace {
// A message handler is a plain function: it finds the trap that installed it
// here, and only while that trap is alive. Qt may log from another thread
// while the application object is built, so the trap and what it holds are
// touched only under this lock.
std::mutex trapLock;
PlatformStartTrap *activeTrap = nullptr;
} // namespace

void PlatformStartTrap::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::lock_guard hold(trapLock);
    PlatformStartTrap *trap = activeTrap;
    if (!trap)
        return;
    if (type == QtFatalMsg) {
        // The first warning names the display and why it failed; later ones only follow from it.
        std::fputs(displayNeededMessage(trap->m_firstReason).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // The application object is half built: leave without running destructors.
        std::_Exit(NoDisplay);
    }
    trap->m_heldBack.append(qFormatLogMessage(type, context, message));
    if (trap->m_firstReason.isEmpty())
        trap->m_firstReason = message;
}

PlatformStartTrap::PlatformStartTrap()
{
    const std::lock_guard hold(trapLock);
    activeTrap = this;
    m_previous = qInstallMessageHandler(handler);
}

PlatformStartTrap::~PlatformStartTrap()
{
    {
        const std::lock_guard hold(trapLock);
        qInstallMessageHandler(m_previous);
        activeTrap = nullptr;
    }
    for (const QString &line : std::as_const(m_heldBack))
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace CommandLine

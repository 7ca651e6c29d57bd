// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QString>
#include <QStringList>

// The command line, read before the GUI application exists, so that --help
// and --version work with no display and nothing is left to Qt's abort.
namespace CommandLine {

struct Request
{
    bool exitNow = false; // --help, --version or a bad command line
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    QString file;     // the saved reading to open, empty for none
    QString platform; // -platform NAME, passed on to Qt as given
    QString display;  // -display NAME (or --display NAME), passed on to Qt as given
};

// Exit codes: 0 for --help and --version, 2 for a command line we refuse.
inline constexpr int BadUsage = 2;
inline constexpr int NoDisplay = 1;
inline constexpr int OutputFailed = 1;

Request parse(const QStringList &arguments);

// Whether there is any window system to try: a platform or an X display named
// on the command line, a platform named in QT_QPA_PLATFORM, or a Wayland or X
// display in the environment.
bool displayNamed(const Request &request);

QString displayNeededMessage(const QString &reason = QString());

// Held around the construction of the GUI application: Qt's fatal message when
// no platform can be reached becomes our one line and exit code 1, and the
// warnings Qt prints on the way are kept back until construction succeeds.
class PlatformStartTrap
{
public:
    PlatformStartTrap();
    ~PlatformStartTrap();
    PlatformStartTrap(const PlatformStartTrap &) = delete;
    PlatformStartTrap &operator=(const PlatformStartTrap &) = delete;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_heldBack;
    QString m_firstReason;
    QtMessageHandler m_previous = nullptr;
};

} // namespace CommandLine

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "OpenerProcess.h"

#include <QStandardPaths>

#include <unistd.h>

QString OpenerProcess::desktopOpener()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

QString OpenerProcess::argumentFor(const QUrl &address)
{
    return QString::fromLatin1(address.toEncoded());
}

OpenerProcess::OpenerProcess(const QString &program, const QUrl &address)
{
    m_process.setProgram(program);
    m_process.setArguments({argumentFor(address)});
    // What the opener says goes where the program's own output goes; it
    // reads nothing from the program.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    // A session of its own, as a detached launch has: a browser the opener
    // starts outlives the program and the terminal it was started from.
    m_process.setChildProcessModifier([] { ::setsid(); });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash is told by finished()
        emit notOpened(-1, m_process.errorString());
        deleteLater();
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            emit notOpened(-1, m_process.errorString());
        else if (exitCode != 0)
            emit notOpened(exitCode, QString());
        deleteLater();
    });
}

void OpenerProcess::start()
{
    m_process.start();
}

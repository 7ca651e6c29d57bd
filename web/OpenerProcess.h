// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Runs the desktop's opener for one web address the way a browser is
// launched: the program goes on at once and learns later, from the opener's
// end, whether the page was not opened (the opener could not be started, was
// killed, or ended with a failure).
#include <QObject>
#include <QProcess>
#include <QUrl>

class OpenerProcess : public QObject
{
    Q_OBJECT
public:
    // The desktop's opener as found on PATH ("xdg-open"), or "" without one.
    static QString desktopOpener();
    // The address as the opener receives it: fully percent-encoded.
    static QString argumentFor(const QUrl &address);

    // Connect to notOpened first, then start(). The object deletes itself
    // once the opener has ended; one still running when the program ends is
    // left running, and so is the browser it may be waiting for.
    OpenerProcess(const QString &program, const QUrl &address);
    void start();

signals:
    // At most once. `problem` is Qt's account of an opener that could not be
    // started or did not end by itself; empty when it ran and ended with
    // `exitCode`, which is then not 0.
    void notOpened(int exitCode, const QString &problem);

private:
    QProcess m_process;
};

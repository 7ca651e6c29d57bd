// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The composition root: the windows, the session and the end of the program.
// Windows only show and report; this object creates them, gives them their
// data and decides what each report leads to. main() owns one; tests make
// their own.
#include "Session.h"
#include "engine/RandomSource.h"
#include "files/LaunchRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class frmMain;
class frmVexoraResult;
class frmSave;
class frmAbout;
class frmNagScreen2;

class Program : public QObject
{
    Q_OBJECT
public:
    Program();
    ~Program() override; // the windows still there go with it

    // Every window exists at most once: created on first use, and gone when
    // it is destroyed (a closed window at the next turn of the event loop) or
    // handed over; the next use creates a new one.
    frmMain &main();
    frmMain *mainIfLoaded() const;
    frmVexoraResult &result();
    frmVexoraResult *resultIfLoaded() const;
    frmSave &save(QWidget *owner);
    frmAbout &about();
    frmNagScreen2 &nagScreen();
    frmNagScreen2 *nagScreenIfLoaded() const;

    // The windows that exist now.
    QList<QPointer<QWidget>> loaded() const;

    Session &session() { return m_session; }
    // The program's one generator: the co-brand layout and the exit screen's message.
    RandomSource &random() { return m_random; }

    // An accepted entry: the session records it and the result window shows
    // its reading in place of the main window.
    void proceed(const BirthEntry &entry);

    // A saved reading named from outside (the command line, a second
    // launch): opened in the main window as its Open button would, once no
    // modal window holds the input any more. With the exit screen up it is
    // not opened, and the user is told so.
    void openFromOutside(const QString &path);
    // Start-up holds such files until the main window is first up (a
    // start-up question may come first); release opens them in the order
    // they came, once the event loop runs.
    void holdFilesFromOutside() { m_holding = true; }
    void releaseFilesFromOutside();

    // A second launch asks. Why its request cannot be taken now (a file
    // while the exit screen is up: the program is on its way out), or empty.
    QString launchRequestRefusal(const LaunchRequest::Request &request);
    // Once the second launch has said go: the program comes to the front and,
    // when a file is named, opens it afterwards.
    void takeLaunchRequest(const LaunchRequest::Request &request);

    // The window the user works in comes to the front.
    void bringToFront();

    // A user's close of the main or the result window: the exit screen,
    // modeless and without owner; the program runs on until it is closed.
    void beginExitFlow();

    // Closes every window (their closing handlers run as usual), hides
    // anything they showed meanwhile, and ends the event loop with exit code 0.
    void UnloadAllAndEnd();
    // Tests replace the final step (leaving the event loop) to keep running.
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

private:
    // The old window leaves at once: hidden now, deleted at the next turn of
    // the event loop, so that it can still finish the handler that got here.
    void handOver(QWidget *from);
    void goBack();
    void showAbout();
    void userClosed();

    QPointer<frmMain> m_main;
    QPointer<frmVexoraResult> m_result;
    QPointer<frmSave> m_save;
    QPointer<frmAbout> m_about;
    QPointer<frmNagScreen2> m_nag;
    Session m_session;
    RandomSource m_random;
    bool m_ending = false;
    bool m_holding = false;
    QStringList m_held;
    std::function<void()> m_endHandler;
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The private channel between a second launch and the copy that already
// runs: a local socket in the user's own folder (mode 0700), reachable by
// nobody else. The running copy listens; a second launch sends one request
// and waits briefly for the answer. Plain POSIX sockets under Qt's event
// loop: Qt's own local sockets would load Qt Network and the Kerberos and
// proxy libraries it brings, at every start, for these few bytes.
#include "files/LaunchRequest.h"

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override; // stops listening and removes the socket

    static QString socketPath(const QString &privateFolder);

    // Only the copy that holds the single-instance lock calls this, so a
    // socket left by a killed copy can be removed safely first.
    bool listen(const QString &privateFolder);

    // Decides at once whether a request can be taken: an empty reason takes
    // it, any other refuses it and is told to the second launch. Without a
    // check nothing is taken.
    using Check = std::function<QString(const LaunchRequest::Request &)>;
    // The work itself: only once the second launch has said go, so never for
    // one that has already given up waiting.
    using Take = std::function<void(const LaunchRequest::Request &)>;
    void setHandler(Check check, Take take)
    {
        m_check = std::move(check);
        m_take = std::move(take);
    }

    enum class Answer { Taken, Refused, NoAnswer };
    struct Outcome
    {
        Answer answer = Answer::NoAnswer;
        QString reason; // why it was not taken, as a second launch tells it
    };
    // From a second launch: what the running copy made of the request.
    static Outcome send(const QString &privateFolder, const LaunchRequest::Request &request, int timeoutMs = 3000);

private:
    class Peer;
    void accept();
    void readFrom(Peer *peer);
    void answer(Peer *peer);

    int m_listener = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
    Check m_check;
    Take m_take;
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "InstanceChannel.h"

#include "files/NativeName.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Quiet unless asked for (QT_LOGGING_RULES="qv.*.info=true"): a dropped
// request is no fault of the user's.
Q_LOGGING_CATEGORY(lcChannel, "qv.instance", QtWarningMsg)

namespace {
// A peer that connects and says nothing is let go after this.
constexpr int IdleLimitMs = 2000;
// How long the running copy keeps a request it said it is ready for: longer
// than a second launch waits in all, so its go-ahead is never lost.
constexpr int GoAheadLimitMs = 10000;
// When a call cannot be taken for want of resources, the next try.
constexpr int RetryAfterMs = 100;

constexpr char SocketName[] = "qel-vexora.socket";

struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The socket's address in a private folder. A socket address holds 107
// bytes of path, which a long home folder outgrows: the folder is then named
// by a descriptor of its own, /proc/self/fd/N, which the kernel follows for
// bind() and connect() alike. Either way the folder is the one opened here,
// never through a link, and it must be a folder of this user's that nobody
// else may write in, as the lock's folder is made.
class SocketAddress
{
public:
    // The reason (an errno value) when there is no such folder.
    int open(const QString &folder)
    {
        const QByteArray path = NativeName::toBytes(folder);
        m_folder.fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_folder.fd < 0)
            return errno;
        struct stat st{};
        if (::fstat(m_folder.fd, &st) != 0)
            return errno;
        if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return EPERM;
        const QByteArray full = path + '/' + SocketName;
        const QByteArray name = size_t(full.size()) < sizeof m_address.sun_path
            ? full
            : "/proc/self/fd/" + QByteArray::number(m_folder.fd) + '/' + SocketName;
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, name.constData(), size_t(name.size()));
        return 0;
    }
    const sockaddr *address() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    static constexpr socklen_t size = sizeof(sockaddr_un);
    int folder() const { return m_folder.fd; }

private:
    FileDescriptor m_folder{-1};
    sockaddr_un m_address{};
};

// Until the socket is ready for `events` (or has hung up or failed, which the
// next call reports); false once the deadline has passed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 60'000)));
        if (ready > 0)
            return true;
        if (ready == 0 ? deadline.hasExpired() : errno != EINTR)
            return false;
    }
}
} // namespace

// One connection from a second launch: read until a whole request has come,
// answer, then wait for the go-ahead. It closes itself when the peer hangs up
// or stays silent.
class InstanceChannel::Peer : public QObject
{
public:
    Peer(int fd, QObject *parent)
        : QObject(parent)
        , socket{fd}
        , fd(fd)
        , notifier(fd, QSocketNotifier::Read)
    {
        limit.setSingleShot(true);
        limit.start(IdleLimitMs);
    }

    void drop()
    {
        notifier.setEnabled(false);
        limit.stop();
        deleteLater();
    }

    // Members go in reverse order: the notifier that watches the descriptor
    // before the descriptor is closed, whose number may then be reused.
    FileDescriptor socket;
    const int fd;
    QSocketNotifier notifier;
    QTimer limit;
    QByteArray bytes;
    // Set once the request is whole and the copy said it is ready.
    std::optional<LaunchRequest::Request> ready;
};

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel()
{
    if (m_listener < 0)
        return;
    delete m_notifier;
    ::close(m_listener);
    ::unlink(NativeName::toBytes(m_path).constData());
}

QString InstanceChannel::socketPath(const QString &privateFolder)
{
    return privateFolder + QStringLiteral("/qel-vexora.socket");
}

bool InstanceChannel::listen(const QString &privateFolder)
{
    const QString path = socketPath(privateFolder);
    SocketAddress where;
    if (const int error = where.open(privateFolder)) {
        qCWarning(lcChannel) << "cannot listen in" << privateFolder << ":" << std::strerror(error);
        return false;
    }
    ::unlinkat(where.folder(), SocketName, 0); // left by a copy that died
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcChannel) << "cannot make a socket:" << std::strerror(error);
        return false;
    }
    // The socket file takes this mode when it is bound: the owner's alone,
    // from the first moment; the chmod after is for systems that ignore it.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, where.address(), where.size) != 0
        || ::fchmodat(where.folder(), SocketName, S_IRUSR | S_IWUSR, 0) != 0 || ::listen(fd, 8) != 0) {
        const int error = errno;
        qCWarning(lcChannel) << "cannot listen on" << path << ":" << std::strerror(error);
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceChannel::accept);
    return true;
}

void InstanceChannel::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return; // none left waiting
            // Out of descriptors or memory: the caller stays queued and the
            // socket stays readable, which would wake this at once, forever.
            // Listen again a little later instead.
            qCWarning(lcChannel) << "cannot take a second launch's call now:" << std::strerror(error);
            m_notifier->setEnabled(false);
            QTimer::singleShot(RetryAfterMs, this, [this] { m_notifier->setEnabled(true); });
            return;
        }
        auto *peer = new Peer(fd, this);
        connect(&peer->notifier, &QSocketNotifier::activated, this, [this, peer] { readFrom(peer); });
        // Whatever came before the limit still counts; then the peer goes.
        connect(&peer->limit, &QTimer::timeout, this, [this, peer] {
            readFrom(peer);
            peer->drop();
        });
    }
}

void InstanceChannel::readFrom(Peer *peer)
{
    if (!peer->notifier.isEnabled())
        return; // already done with
    bool hungUp = false;
    char chunk[1024];
    while (peer->bytes.size() <= LaunchRequest::MaxBytes) {
        const size_t room = size_t(LaunchRequest::MaxBytes + 1 - peer->bytes.size());
        const ssize_t count = ::read(peer->fd, chunk, std::min(sizeof chunk, room));
        if (count > 0) {
            peer->bytes.append(chunk, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        hungUp = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }

    if (peer->ready) {
        const QByteArray go = LaunchRequest::goAhead();
        if (peer->bytes == go) {
            const LaunchRequest::Request request = *peer->ready;
            peer->drop();
            if (m_take)
                m_take(request);
        } else if (hungUp || !go.startsWith(peer->bytes)) {
            // The second launch gave up, or said something else: nothing happens.
            qCInfo(lcChannel) << "a second launch left without its go-ahead; nothing was done";
            peer->drop();
        }
        return;
    }

    const LaunchRequest::Decoded decoded = LaunchRequest::decode(peer->bytes);
    switch (decoded.status) {
    case LaunchRequest::Status::Incomplete:
        if (hungUp)
            peer->drop();
        return;
    case LaunchRequest::Status::Invalid:
        qCWarning(lcChannel) << "dropped a malformed request of" << peer->bytes.size() << "bytes";
        peer->drop();
        return;
    case LaunchRequest::Status::Complete:
        break;
    }
    const QString refusal = m_check ? m_check(decoded.request)
                                    : QCoreApplication::translate("InstanceChannel", "it takes no requests.");
    const QByteArray answer = refusal.isEmpty() ? LaunchRequest::readyAnswer() : LaunchRequest::refusalAnswer(refusal);
    // A line into an empty socket buffer. A peer already gone is no error:
    // it will never say go.
    const bool sent = ::send(peer->fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL) == answer.size();
    if (!refusal.isEmpty() || !sent || hungUp) {
        if (refusal.isEmpty())
            qCInfo(lcChannel) << "a second launch left before the answer; nothing was done";
        peer->drop();
        return;
    }
    peer->ready = decoded.request;
    peer->bytes.clear();
    peer->limit.start(GoAheadLimitMs);
}

namespace {
// Sends all of `bytes` before the deadline.
bool sendAll(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

InstanceChannel::Outcome InstanceChannel::send(const QString &privateFolder, const LaunchRequest::Request &request,
                                               int timeoutMs)
{
    const auto noAnswer = [](const QString &reason) { return Outcome{Answer::NoAnswer, reason}; };
    const auto unreachable = [&](int error) {
        return noAnswer(QCoreApplication::translate("InstanceChannel", "it cannot be reached (%1).")
                            .arg(QString::fromLocal8Bit(std::strerror(error))));
    };
    // The running copy drops a request past its limit unread: say why here.
    const QByteArray bytes = LaunchRequest::encode(request);
    if (bytes.size() > LaunchRequest::MaxBytes)
        return noAnswer(QCoreApplication::translate("InstanceChannel", "the path is too long to hand over."));
    if (privateFolder.isEmpty())
        return noAnswer(QCoreApplication::translate("InstanceChannel", "it cannot be reached."));
    SocketAddress where;
    if (const int error = where.open(privateFolder)) // missing, or not the user's own
        return error == ENOENT ? unreachable(error)
                               : noAnswer(QCoreApplication::translate("InstanceChannel", "it cannot be reached."));
    const QDeadlineTimer deadline(timeoutMs);
    const QString late = QCoreApplication::translate("InstanceChannel", "it did not answer in time.");
    std::optional<FileDescriptor> connected;
    while (!connected) {
        FileDescriptor attempt{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
        if (attempt.fd < 0)
            return unreachable(errno);
        if (::connect(attempt.fd, where.address(), where.size) == 0) {
            connected.emplace(std::exchange(attempt.fd, -1));
            break;
        }
        const int error = errno;
        // A listener with a full queue of callers turns one away at once; a
        // copy that has just taken the lock (two files opened at once, say)
        // listens a moment later. Both are worth waiting for.
        const bool later = error == EAGAIN || error == ENOENT || error == ECONNREFUSED;
        if (error == EINTR || (later && !deadline.hasExpired())) {
            QThread::msleep(error == EINTR ? 0 : 10);
            continue;
        }
        if (error == ENOENT || error == ECONNREFUSED) // the copy holds the lock, but no channel
            return noAnswer(
                QCoreApplication::translate("InstanceChannel", "it does not listen for files from other launches."));
        return error == EAGAIN ? noAnswer(late) : unreachable(error);
    }
    const FileDescriptor &socket = *connected;

    if (!sendAll(socket.fd, bytes, deadline))
        return noAnswer(
            deadline.hasExpired() ? late : QCoreApplication::translate("InstanceChannel", "it stopped answering."));

    QByteArray line;
    for (;;) {
        const LaunchRequest::Answer answer = LaunchRequest::decodeAnswer(line);
        if (answer.status == LaunchRequest::Status::Invalid)
            return noAnswer(
                QCoreApplication::translate("InstanceChannel", "it gave an answer that was not understood."));
        if (answer.status == LaunchRequest::Status::Complete) {
            if (!answer.ready)
                return {Answer::Refused, answer.refusal};
            // Only now does the running copy act; a launch that gave up
            // before this point never gets here.
            if (!sendAll(socket.fd, LaunchRequest::goAhead(), deadline))
                return noAnswer(QCoreApplication::translate("InstanceChannel", "it stopped answering."));
            return {Answer::Taken, {}};
        }
        char c;
        const ssize_t count = ::read(socket.fd, &c, 1); // one line, nothing after it
        if (count > 0) {
            line.append(c);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.fd, POLLIN, deadline))
                return noAnswer(late);
        } else {
            return noAnswer(QCoreApplication::translate("InstanceChannel", "it ended the call without an answer."));
        }
    }
}

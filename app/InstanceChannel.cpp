#include "InstanceChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcChannel, "qv.instance")

namespace {
constexpr QByteArrayView Taken = "OK\n";
constexpr QByteArrayView Refused = "NO\n";
// A peer that connects and says nothing is let go after this.
constexpr int IdleLimitMs = 2000;
// When a call cannot be taken for want of resources, the next try.
constexpr int RetryAfterMs = 100;

// False when the path does not fit a socket address.
bool toAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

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

struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

// One connection from a second launch: read until a whole request has come,
// answer, close. It closes itself when the peer hangs up or stays silent.
class InstanceChannel::Peer : public QObject
{
public:
    Peer(int fd, QObject *parent)
        : QObject(parent)
        , fd(fd)
        , notifier(fd, QSocketNotifier::Read)
    {
        QTimer::singleShot(IdleLimitMs, this, [this] { drop(); });
    }
    ~Peer() override { ::close(fd); }

    void drop()
    {
        notifier.setEnabled(false);
        deleteLater();
    }

    const int fd;
    QSocketNotifier notifier;
    QByteArray bytes;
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
    ::unlink(QFile::encodeName(m_path).constData());
}

QString InstanceChannel::socketPath(const QString &privateFolder)
{
    return privateFolder + QStringLiteral("/qel-vexora.socket");
}

bool InstanceChannel::listen(const QString &privateFolder)
{
    const QString path = socketPath(privateFolder);
    sockaddr_un address;
    if (!toAddress(path, address)) {
        qCWarning(lcChannel) << "cannot listen on" << path << ": the path is too long for a socket";
        return false;
    }
    ::unlink(address.sun_path); // left by a copy that died
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcChannel) << "cannot make a socket:" << std::strerror(error);
        return false;
    }
    // The socket file takes this mode when it is bound: the owner's alone,
    // from the first moment; the chmod after is for systems that ignore it.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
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
    }
}

void InstanceChannel::readFrom(Peer *peer)
{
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
    const bool taken = m_handler && m_handler(decoded.request);
    const QByteArrayView answer = taken ? Taken : Refused;
    // Three bytes into an empty socket buffer; a peer already gone is no error.
    ::send(peer->fd, answer.data(), size_t(answer.size()), MSG_NOSIGNAL);
    peer->drop();
}

InstanceChannel::Answer InstanceChannel::send(const QString &privateFolder, const LaunchRequest::Request &request,
                                              int timeoutMs)
{
    sockaddr_un address;
    if (!toAddress(socketPath(privateFolder), address))
        return Answer::NoAnswer;
    const FileDescriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (socket.fd < 0)
        return Answer::NoAnswer;
    const QDeadlineTimer deadline(timeoutMs);
    while (::connect(socket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A listener with a full queue of callers turns one away at once.
        if (errno == EINTR || (errno == EAGAIN && !deadline.hasExpired())) {
            if (errno == EAGAIN)
                QThread::msleep(5);
            continue;
        }
        return Answer::NoAnswer;
    }

    const QByteArray bytes = LaunchRequest::encode(request);
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(socket.fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.fd, POLLOUT, deadline))
                return Answer::NoAnswer;
        } else {
            return Answer::NoAnswer;
        }
    }

    QByteArray answer;
    while (answer.size() < Taken.size()) {
        char chunk[8];
        const ssize_t count = ::read(socket.fd, chunk, size_t(Taken.size() - answer.size()));
        if (count > 0) {
            answer.append(chunk, count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.fd, POLLIN, deadline))
                break;
        } else {
            break; // closed without a whole answer
        }
    }
    if (answer == Taken)
        return Answer::Taken;
    return answer == Refused ? Answer::Refused : Answer::NoAnswer;
}

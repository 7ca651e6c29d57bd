// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SingleInstance.h"

#include "files/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder that this user owns and that nobody else may write in, so that
// nobody else can put a lock there or take one away. A link is not followed:
// whoever made it chose where it points.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st{};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(native);
}

// The lock's name in the private folder; empty without a folder.
QString lockPathIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/instance.lock");
}

// Opens the lock file as a regular file of our own, replacing whatever else
// sits under its name (a folder, a link, a FIFO, a file we cannot open):
// the folder is ours, so nobody else put it there.
int openLockFile(const QByteArray &path, QString *problem)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                              0600);
        if (fd >= 0) {
            struct stat st{};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
                return fd;
            ::close(fd);
            *problem = QCoreApplication::translate("SingleInstance", "not a regular file of this user");
        } else {
            *problem = systemReason(errno);
            if (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EMFILE || errno == ENFILE)
                return -1;
        }
        if (::unlink(path.constData()) != 0 && ::rmdir(path.constData()) != 0)
            return -1;
    }
    return -1;
}
} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock; the file stays for the next start
}

QString SingleInstance::privateFolder()
{
    // Under the home folder: the one place every launch of the user finds,
    // whatever TMPDIR or XDG_RUNTIME_DIR say in its session, and one that no
    // other user can take first or remove. The cache folder may be a link
    // (to a larger disk, say), but only to a folder of this user's that
    // nobody else may write in.
    const QString cache = QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(cache);
    struct stat st{};
    const QByteArray nativeCache = QFile::encodeName(cache);
    if (::stat(nativeCache.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    const QString folder = cache + QStringLiteral("/qel-vexora");
    return makePrivateFolder(folder) ? folder : QString();
}

QString SingleInstance::lockPath()
{
    return lockPathIn(privateFolder());
}

SingleInstance::Result SingleInstance::acquire()
{
    m_problem.clear();
    if (m_fd >= 0)
        return Result::Acquired;
    m_folder = privateFolder();
    const QString path = lockPathIn(m_folder);
    if (path.isEmpty()) {
        m_problem =
            QCoreApplication::translate("SingleInstance", "no private folder in %1/.cache").arg(QDir::homePath());
        return Result::Unavailable;
    }
    const int fd = openLockFile(QFile::encodeName(path), &m_problem);
    if (fd < 0) {
        m_problem = path + QStringLiteral(": ") + m_problem;
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Result::AlreadyRunning;
        m_problem = path + QStringLiteral(": ") + systemReason(error);
        return Result::Unavailable;
    }
    // The process id, for people looking; the lock itself is what counts.
    // Written over the last one and then cut to length: emptying the file
    // first gives its block back to the disk only to take it again, on the
    // way to the first window.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::pwrite(fd, pid.constData(), size_t(pid.size()), 0) == pid.size()) {
        [[maybe_unused]] const int cut = ::ftruncate(fd, pid.size());
    }
    m_fd = fd;
    return Result::Acquired;
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WholeFileWriter.h"

#include "SystemReason.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace WholeFileWriter {

Result write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // Written through the handle, each call checked here: a write that stops
    // part way (a disk with a little room left, a file-size limit) leaves
    // QFile with a short count and no reason ("Unknown error"), and commit()
    // has been seen to report success after a failed flush on a full disk,
    // which would rename a truncated file over the old one. Give up with the
    // failing call's own reason, before the rename.
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.handle(), data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const QString error = systemReason(written < 0 ? errno : EIO);
            file.cancelWriting(); // the temporary file goes when `file` does
            return {false, error};
        }
        data += written;
        left -= written;
    }
    if (::fsync(file.handle()) != 0) {
        const QString error = systemReason(errno);
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace WholeFileWriter

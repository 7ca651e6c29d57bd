// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ZodFile.h"

#include "Cp1252.h"
#include "NativeName.h"
#include "TextScrambler.h"
#include "WholeFileWriter.h"
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "files/SystemReason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZodFile {

QByteArray encode(const BirthEntry &entry)
{
    const QString lines[] = {entry.name, BirthDateRules::monthName(entry.month), QString::number(entry.day),
                             QString::number(entry.year)};
    QByteArray out;
    for (const QString &line : lines) {
        out += Cp1252::fromUnicode(ScrambleText(line));
        out += "\r\n";
    }
    return out;
}

Fields decode(QByteArrayView bytes)
{
    bytes = bytes.first(qMin(bytes.size(), MaxReadBytes));
    QString lines[Lines];
    int count = 0;
    qsizetype pos = 0;
    while (pos < bytes.size() && count < Lines) {
        qsizetype end = bytes.indexOf('\r', pos);
        if (end < 0)
            end = bytes.size();
        lines[count++] = UnscrambleText(Cp1252::toUnicode(bytes.sliced(pos, end - pos)));
        pos = end + 1;
        if (pos < bytes.size() && bytes.at(pos) == '\n')
            ++pos;
    }
    return {lines[0], lines[1], lines[2], lines[3], bytes.isEmpty()};
}

namespace {
QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    return QCoreApplication::translate("ZodFile", "Not a regular file");
}
} // namespace

ReadResult load(const QString &path)
{
    const QByteArray name = NativeName::toBytes(path);
    // Look before opening: opening a FIFO or a device may wait or act.
    struct stat before{};
    if (::stat(name.constData(), &before) != 0)
        return {{}, systemReason(errno)};
    if (!S_ISREG(before.st_mode))
        return {{}, notRegularReason(before.st_mode)};

    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, systemReason(errno)};
    ReadResult result;
    // The name may have been pointed elsewhere since the look.
    struct stat opened{};
    if (::fstat(fd, &opened) != 0) {
        result.error = systemReason(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        result.error = notRegularReason(opened.st_mode);
    } else {
        QByteArray bytes(MaxReadBytes, Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.error = systemReason(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        if (result.error.isEmpty())
            result.fields = decode(QByteArrayView(bytes.constData(), got));
    }
    ::close(fd);
    return result;
}

QStringList charactersNotKept(const QString &text)
{
    QStringList lost;
    for (const char32_t code : text.toUcs4()) {
        const QString one = QString::fromUcs4(&code, 1);
        // One code unit the page maps, or the page's own "?"; anything else
        // comes back as "?".
        const bool kept = one.size() == 1 && (one == QLatin1String("?") || Cp1252::encode(one.at(0).unicode()) != '?');
        if (!kept && !lost.contains(one))
            lost.append(one);
    }
    return lost;
}

bool hasZodEnding(const QString &path)
{
    return path.endsWith(QLatin1String("zod"), Qt::CaseSensitive);
}

WholeFileWriter::Result save(const QString &path, const BirthEntry &entry)
{
    return WholeFileWriter::write(path, encode(entry));
}

} // namespace ZodFile

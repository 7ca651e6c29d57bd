// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "LaunchRequest.h"

#include "NativeName.h"

#include <QDir>
#include <QStringDecoder>

namespace LaunchRequest {

namespace {
constexpr QByteArrayView RaiseLine = "QELVEXORA/2 RAISE\n";
constexpr QByteArrayView OpenPrefix = "QELVEXORA/2 OPEN ";
constexpr QByteArrayView ReadyLine = "READY\n";
constexpr QByteArrayView RefusalPrefix = "NO ";
constexpr QByteArrayView GoLine = "GO\n";
// "OPEN 8192\n": a length of at most this many digits.
constexpr qsizetype MaxLengthDigits = 4;

std::optional<QString> utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

QByteArray encode(const Request &request)
{
    if (request.fileToOpen.isEmpty())
        return RaiseLine.toByteArray();
    const QByteArray path = NativeName::toBytes(request.fileToOpen);
    return OpenPrefix.toByteArray() + QByteArray::number(path.size()) + '\n' + path;
}

Decoded decode(QByteArrayView bytes)
{
    const Decoded incomplete{Status::Incomplete, {}};
    const Decoded invalid{Status::Invalid, {}};
    if (bytes.size() > MaxBytes)
        return invalid;

    // Header first: a prefix of a known header is still coming.
    for (QByteArrayView header : {RaiseLine, OpenPrefix}) {
        if (bytes.size() < header.size() && header.startsWith(bytes))
            return incomplete;
    }
    if (bytes == RaiseLine)
        return {Status::Complete, {}};
    if (!bytes.startsWith(OpenPrefix))
        return invalid;

    // The length: plain decimal digits, no sign, no leading zero.
    const QByteArrayView rest = bytes.sliced(OpenPrefix.size());
    const qsizetype newline = rest.indexOf('\n');
    const QByteArrayView digits = newline < 0 ? rest : rest.first(newline);
    for (char c : digits) {
        if (c < '0' || c > '9')
            return invalid;
    }
    if (digits.size() > MaxLengthDigits || digits.startsWith('0'))
        return invalid;
    if (newline < 0)
        return incomplete;
    if (digits.isEmpty())
        return invalid;
    const qsizetype length = digits.toByteArray().toLongLong();
    const QByteArrayView path = rest.sliced(newline + 1);
    if (path.contains('\0') || path.size() > length)
        return invalid; // NUL ends no file name; bytes after the request
    if (path.size() < length)
        return incomplete;

    // A file name is bytes, UTF-8 or not: they reach open() unchanged.
    const QString name = NativeName::fromBytes(path);
    if (!QDir::isAbsolutePath(name))
        return invalid;
    return {Status::Complete, {name}};
}

QByteArray readyAnswer()
{
    return ReadyLine.toByteArray();
}

QByteArray refusalAnswer(const QString &reason)
{
    // One line, whatever the reason says.
    QByteArray line = RefusalPrefix.toByteArray() + reason.simplified().toUtf8();
    if (line.size() > MaxAnswerBytes - 1)
        line = RefusalPrefix.toByteArray();
    return line + '\n';
}

QByteArray goAhead()
{
    return GoLine.toByteArray();
}

Answer decodeAnswer(QByteArrayView bytes)
{
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0)
        return {bytes.size() < MaxAnswerBytes ? Status::Incomplete : Status::Invalid, false, {}};
    if (newline != bytes.size() - 1)
        return {};
    if (bytes == ReadyLine)
        return {Status::Complete, true, {}};
    if (!bytes.startsWith(RefusalPrefix))
        return {};
    const std::optional<QString> reason = utf8(bytes.sliced(RefusalPrefix.size()).chopped(1));
    if (!reason)
        return {};
    return {Status::Complete, false, *reason};
}

} // namespace LaunchRequest

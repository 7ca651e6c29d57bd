// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "NativeName.h"

#include <QDir>

#include <cstdlib>

#include <unistd.h>

namespace NativeName {

namespace {
constexpr char16_t EscapeBase = 0xDC00; // + a byte from 0x80 to 0xFF
constexpr char16_t Replacement = 0xFFFD;

bool isContinuation(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
// Overlong forms, surrogates and code points past U+10FFFF are not
// well-formed, so no escaped byte can also be read as text.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length || uchar(bytes[1]) < low || uchar(bytes[1]) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(bytes[i]))
            return 0;
    }
    return length;
}

bool isEscape(char16_t c)
{
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF;
}
} // namespace

QString fromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = sequenceLength(bytes);
        if (length == 0) {
            name.append(QChar(char16_t(EscapeBase + uchar(bytes[0]))));
            bytes = bytes.sliced(1);
        } else {
            name.append(QString::fromUtf8(bytes.first(length)));
            bytes = bytes.sliced(length);
        }
    }
    return name;
}

QByteArray toBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            bytes.append(QStringView(name).sliced(i, 2).toUtf8());
            ++i;
        } else if (isEscape(c.unicode())) {
            bytes.append(char(c.unicode() - EscapeBase));
        } else if (c.isSurrogate()) {
            bytes.append(QString(QChar(Replacement)).toUtf8());
        } else {
            bytes.append(QStringView(&c, 1).toUtf8());
        }
    }
    return bytes;
}

QString forDisplay(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            shown[i] = QChar(Replacement);
    }
    return shown;
}

QString absolute(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    QString folder;
    if (char *working = ::getcwd(nullptr, 0)) {
        folder = fromBytes(working);
        std::free(working);
    } else {
        folder = QDir::currentPath();
    }
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace NativeName

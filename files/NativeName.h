// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A file name exactly as the system holds it: any bytes but NUL. Names from
// old disks and archives are often not UTF-8 (Latin-1 "M\xfcller.zod"), and
// a plain decode turns such a byte into U+FFFD, which names another file.
// Here each byte that is not part of well-formed UTF-8 becomes the lone
// surrogate U+DC80 + (byte - 0x80), which no well-formed text holds, so the
// name travels as a QString and turns back into the very same bytes.
namespace NativeName {

QString fromBytes(QByteArrayView bytes);
// The bytes to give the system. A lone surrogate that stands for no byte
// (never made by fromBytes) becomes U+FFFD.
QByteArray toBytes(const QString &name);

// The name as a person reads it: each byte that is not UTF-8 is shown as
// U+FFFD, the sign for a character that cannot be shown.
QString forDisplay(const QString &name);

// The absolute, cleaned form of `name`, relative names taken from the
// working folder, whose bytes are kept as well.
QString absolute(const QString &name);

} // namespace NativeName

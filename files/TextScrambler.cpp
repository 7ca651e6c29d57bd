// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "TextScrambler.h"

#include "Cp1252.h"

namespace {
QString shiftReversed(const QString &text, int shift)
{
    const QByteArray codes = Cp1252::fromUnicode(text);
    QString out;
    out.reserve(codes.size());
    for (qsizetype i = codes.size() - 1; i >= 0; --i) {
        const int code = static_cast<unsigned char>(codes.at(i));
        out.append(QChar(Cp1252::decode(static_cast<unsigned char>((code + shift + 256) % 256))));
    }
    return out;
}
} // namespace

QString ScrambleText(const QString &text)
{
    return shiftReversed(text, ScrambleOffset);
}

QString UnscrambleText(const QString &text)
{
    return shiftReversed(text, -ScrambleOffset);
}

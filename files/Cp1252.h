// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252 on every system, so that saved files move between systems.
// The five bytes the code page leaves undefined map to the C1 control of the
// same value, which makes every byte decodable and every decoded byte
// encodable again.
namespace Cp1252 {
// Code of one character, or the code of "?" when the page has no such character.
unsigned char encode(char16_t ch);
char16_t decode(unsigned char byte);
QByteArray fromUnicode(const QString &text);
QString toUnicode(QByteArrayView bytes);
} // namespace Cp1252

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

// The scrambler for everything the program stores: the saved reading lines
// and the update reminder's setting. It reverses the text and shifts every
// Windows-1252 code by ScrambleOffset, wrapping round within 0..255 so that
// no character is lost.
constexpr int ScrambleOffset = 7;

QString ScrambleText(const QString &text);
QString UnscrambleText(const QString &text);

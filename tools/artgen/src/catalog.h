// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace artgen {

inline constexpr int kSignCount = 12;

// File keys in sign order (aries = 0 ... pisces = 11).
extern const std::array<const char *, kSignCount> kSignKeys;

// Flag picture size at 1x for each sign.
extern const std::array<QSize, kSignCount> kFlagSizes;

inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

enum class Kind { Sign, Flag, Icon, FileIcon };

struct OutputFile
{
    QString relativePath; // e.g. "signs/aries@2x.jpg"
    QSize size;
    Kind kind;
    int index; // sign index, or icon size for icons and file icons
    int scale; // 1 or 2 (1 for icons)
};

// Every file the generator writes, in a fixed order.
QList<OutputFile> outputFiles();

QString signPath(int index, int scale);
QString flagPath(int index, int scale);
QString iconPath(int size);
// The icon of a saved reading (.zod) in file managers, named after its MIME type.
QString fileIconPath(int size);

} // namespace artgen

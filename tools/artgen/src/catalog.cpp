// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "catalog.h"

namespace artgen {

const std::array<const char *, kSignCount> kSignKeys = {
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces",
};

const std::array<QSize, kSignCount> kFlagSizes = {
    QSize(201, 163), QSize(194, 151), QSize(209, 158), QSize(200, 148), QSize(177, 165), QSize(198, 159),
    QSize(186, 159), QSize(200, 164), QSize(205, 157), QSize(174, 172), QSize(207, 168), QSize(205, 158),
};

static QString suffix(int scale)
{
    return scale == 2 ? QStringLiteral("@2x") : QString();
}

QString signPath(int index, int scale)
{
    return QStringLiteral("signs/%1%2.jpg").arg(QLatin1String(kSignKeys[index]), suffix(scale));
}

QString flagPath(int index, int scale)
{
    return QStringLiteral("flags/%1%2.jpg").arg(QLatin1String(kSignKeys[index]), suffix(scale));
}

QString iconPath(int size)
{
    return QStringLiteral("icons/qel-vexora-%1.png").arg(size);
}

QString fileIconPath(int size)
{
    return QStringLiteral("icons/application-x-qel-vexora-reading-%1.png").arg(size);
}

QList<OutputFile> outputFiles()
{
    QList<OutputFile> files;
    for (int i = 0; i < kSignCount; ++i) {
        for (int scale : {1, 2})
            files.append({signPath(i, scale), QSize(200, 200) * scale, Kind::Sign, i, scale});
    }
    for (int i = 0; i < kSignCount; ++i) {
        for (int scale : {1, 2})
            files.append({flagPath(i, scale), kFlagSizes[i] * scale, Kind::Flag, i, scale});
    }
    for (int size : kIconSizes)
        files.append({iconPath(size), QSize(size, size), Kind::Icon, size, 1});
    for (int size : kIconSizes)
        files.append({fileIconPath(size), QSize(size, size), Kind::FileIcon, size, 1});
    return files;
}

} // namespace artgen

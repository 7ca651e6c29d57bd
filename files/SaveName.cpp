// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SaveName.h"

#include <QFileInfo>

namespace SaveName {

QString withSuffix(const QString &path, QStringView suffix)
{
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    const QString ending = QLatin1Char('.') + suffix.toString();
    if (path.endsWith(ending, Qt::CaseSensitive) || QFileInfo(path).isDir())
        return path;
    return path + ending;
}

} // namespace SaveName

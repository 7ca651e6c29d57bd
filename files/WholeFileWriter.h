// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Writes a whole file through a temporary one that replaces it only when
// every byte is on disk: a failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace WholeFileWriter {

struct Result
{
    bool ok = false;
    QString error; // the system's reason when not ok
};

Result write(const QString &path, const QByteArray &bytes);

} // namespace WholeFileWriter

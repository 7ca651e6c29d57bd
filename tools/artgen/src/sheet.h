// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QString>
#include <QTextStream>

namespace artgen {

// Checks every expected file under dir; prints one line per file and
// returns the number of problems found.
int verifyOutput(const QString &dir, QTextStream &out);

// Lays all pictures (2x versions) and the icons on one labelled sheet.
bool writeContactSheet(const QString &dir, const QString &outFile, QTextStream &err);

} // namespace artgen

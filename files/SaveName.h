// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>
#include <QStringView>

// The name a save really writes. A name gets its ending (".zod", ".pdf")
// unless it already ends in it exactly, in that case: "Mr. Smith" has a dot
// but no ending, and "READING.ZOD" is not a name the Open rule takes. The
// name of an existing folder is left as typed, for the dialog to open it.
namespace SaveName {

// `suffix` without its dot: "zod" turns "Ann B. Lee" into "Ann B. Lee.zod".
QString withSuffix(const QString &path, QStringView suffix);

} // namespace SaveName

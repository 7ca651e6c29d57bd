// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SavedEntry.h"

#include "engine/BirthDateRules.h"

#include <QCoreApplication>

namespace SavedEntry {

namespace {
// The number a list item's text stands for, when `text` is exactly that item.
std::optional<int> listNumber(const QString &text, int first, int last)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < first || n > last || QString::number(n) != text)
        return std::nullopt;
    return n;
}
} // namespace

QString refusalText()
{
    return QCoreApplication::translate("SavedEntry", "Please Check The File.");
}

Result fromFields(const ZodFile::Fields &fields)
{
    // A file of no bytes was never a saved reading (a save cut short, a
    // file made by hand): it is damaged, not a reading without a name.
    if (fields.empty)
        return {refusalText(), {}, {}, {}, {}};
    Result r;
    r.name = BirthDateRules::acceptedName(fields.name);
    if (const int month = BirthDateRules::monthNumber(fields.month))
        r.month = month;
    r.day = listNumber(fields.day, 1, 31);
    r.year = listNumber(fields.year, BirthDateRules::FirstYear, BirthDateRules::LastYear);
    if (!r.name.isEmpty() && (!r.month || !r.day || !r.year))
        return {refusalText(), {}, {}, {}, {}};
    return r;
}

} // namespace SavedEntry

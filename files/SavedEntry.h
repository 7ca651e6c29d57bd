// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "ZodFile.h"

#include <optional>

// What an opened .zod file gives the main window. An empty file (no bytes at
// all) is refused. A file with a name is a saved reading only when its
// month, day and year are ones the lists offer (month names as written, days
// 1-31 and years 1900-2050 without leading zeros or signs); otherwise it is
// refused. The name is taken as the proceed action takes it (acceptedName:
// no control characters, no blanks at the ends). A file with a blank name is
// not refused here: its name goes into the box, its date parts only where
// they are valid, and the proceed action's own checks answer it.
namespace SavedEntry {

struct Result
{
    QString refusal; // shown with the stop icon; empty when the entry is to be filled in
    QString name;
    std::optional<int> day;   // 1-31
    std::optional<int> month; // 1-12
    std::optional<int> year;  // FirstYear-LastYear
};

// "Please Check The File.": a file that is not a saved reading.
QString refusalText();

Result fromFields(const ZodFile::Fields &fields);

} // namespace SavedEntry

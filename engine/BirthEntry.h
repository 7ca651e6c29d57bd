// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

// One person's entry as the proceed action accepted it: a name with no blanks
// at its ends and a real date (month 1-12, day 1-31).
struct BirthEntry
{
    QString name;
    int day = 0;
    int month = 0;
    int year = 0;

    bool operator==(const BirthEntry &) const = default;
};

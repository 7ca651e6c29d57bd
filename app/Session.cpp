// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Session.h"

#include "engine/BirthDateRules.h"

bool Session::begin(const BirthEntry &entry)
{
    BirthDateRules::EntryVerdict verdict = BirthDateRules::judgeEntry(entry);
    if (!verdict.accepted())
        return false;
    m_reading = composeReading(verdict.signName); // every sign the rule names is in the catalogue
    m_entry = std::move(verdict.entry);
    return true;
}

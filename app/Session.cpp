// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Session.h"

#include "engine/BirthDateRules.h"

bool Session::begin(const BirthEntry &entry)
{
    std::optional<ComposedReading> reading = composeReading(BirthDateRules::DetermineSign(entry.day, entry.month));
    if (!reading)
        return false;
    m_entry = entry;
    m_reading = std::move(reading);
    return true;
}

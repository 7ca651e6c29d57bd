// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "engine/BirthEntry.h"
#include "engine/ReadingComposer.h"

#include <optional>

// The reading in progress: the last entry the proceed action accepted and
// its reading, composed once. A refused entry leaves it as it was, and
// nothing clears it; the result and the save-and-print windows are given it.
class Session
{
public:
    // Records the entry as the entry rule keeps it and composes its
    // reading; false, with nothing changed, when the rule refuses it.
    bool begin(const BirthEntry &entry);

    const std::optional<BirthEntry> &entry() const { return m_entry; }
    const std::optional<ComposedReading> &reading() const { return m_reading; }

private:
    std::optional<BirthEntry> m_entry;
    std::optional<ComposedReading> m_reading;
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "RandomSource.h"

#include <QDateTime>

void RandomSource::seedFromClock()
{
    seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

double RandomSource::next()
{
    if (m_override)
        return m_override();
    // 53 random bits scaled: always below 1, unlike some distribution implementations.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

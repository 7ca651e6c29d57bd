// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

#include <cstring>

// The system's own words for an errno value, as the user's messages quote them.
inline QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

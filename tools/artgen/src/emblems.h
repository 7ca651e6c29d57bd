// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include "copper.h"

namespace artgen {

// The figure for a sign index (0 = aries ... 11 = pisces).
Emblem buildEmblem(int index);

} // namespace artgen

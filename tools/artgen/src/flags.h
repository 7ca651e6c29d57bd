// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QImage>

namespace artgen {

// Waving flag for a sign on a black background, at 1x or 2x of its size.
QImage renderFlag(int index, int scale);

} // namespace artgen

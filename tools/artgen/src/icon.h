// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QImage>

namespace artgen {

// Program icon: an orange waving flag on a dark starry disc.
QImage renderIcon(int size);

// Saved reading: a sheet of paper with a folded corner carrying the program icon.
QImage renderFileIcon(int size);

} // namespace artgen

#pragma once

#include <QImage>

namespace artgen {

// Program icon: an orange waving flag on a dark starry disc.
QImage renderIcon(int size);

} // namespace artgen

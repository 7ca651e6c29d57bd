// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Planted: a window may not reach the composition root.
#include "../app/Program.h"
#include "Rules.h"

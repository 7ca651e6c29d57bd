// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Allowed: the core includes the core.
#include "files/ZodFile.h"

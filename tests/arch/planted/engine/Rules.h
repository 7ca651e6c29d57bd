// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Planted: the core may not know a window.
#include "ui/frmMain.h"

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

// Fonts and style shared by every window. The design names Verdana and
// MS Sans Serif; where those are missing DejaVu Sans stands in for both.
namespace Appearance {
void apply();
// The program's icon for every window.
void applyWindowIcon();
} // namespace Appearance

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Planted: a window that reaches up into the program's start-up. Put into a
// copy of the windows' archive, the archive must no longer link on its own.
namespace Appearance {
void apply(); // app/Appearance.h
}

void plantedWindowCallsProgram()
{
    Appearance::apply();
}

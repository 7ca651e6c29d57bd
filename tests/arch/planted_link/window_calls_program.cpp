// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Planted: a window that reaches up into the program's start-up. Built
// against the windows' library it must not link.
namespace Appearance {
void apply(); // app/Appearance.h
}

int main()
{
    Appearance::apply();
    return 0;
}

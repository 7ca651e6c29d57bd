// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Planted: plain logic that reaches up into the windows. Put into a copy of
// the core's archive, the archive must no longer link on its own.
class QWidget;
namespace Accessibility {
void leaveOutOfTree(QWidget *part); // ui/Accessibility.h
}

void plantedCoreCallsWindow()
{
    Accessibility::leaveOutOfTree(nullptr);
}

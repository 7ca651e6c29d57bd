// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Planted: plain logic that reaches up into the windows. Built against the
// core alone it must not link.
class QWidget;
namespace Controls {
void keepDesignContrast(QWidget *window); // ui/Controls.h
}

int main()
{
    Controls::keepDesignContrast(nullptr);
    return 0;
}

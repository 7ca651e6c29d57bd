// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "AutoSizeLabel.h"

void AutoSizeLabel::fitToText(QLabel *label)
{
    // A hidden label is left unchanged; showEvent sizes it when it appears.
    if (label->isVisible())
        label->adjustSize();
}

void AutoSizeLabel::showEvent(QShowEvent *event)
{
    // Sized before the base class handles the show.
    adjustSize();
    QLabel::showEvent(event);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QLabel>

// A label whose size is its text's size, never wrapped or clipped.
// The size is worked out when the label is shown; a window filled before it
// is shown measures each text once. Whoever changes the text of a label that
// is already visible calls fitToText().
class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    static void fitToText(QLabel *label);

protected:
    void showEvent(QShowEvent *event) override;
};

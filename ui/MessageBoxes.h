// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

class QWidget;

// Modal message boxes in the design's terms (style = buttons + icon value).
// Tests may answer in place of the box (TestSeams).
namespace MessageBoxes {

enum Style {
    vbOKOnly = 0,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum Answer { vbOK = 1, vbYes = 6, vbNo = 7 };

// Caption of every box that names none of its own.
QString applicationTitle();

struct Record
{
    QString text;
    int style = vbOKOnly;
    QString title;
    QString details;         // shown on request in a scrolling box; none when empty
    bool selectable = false; // the user may select the text and copy it
};

int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = QString());
int MsgBox(const Record &record);

} // namespace MessageBoxes

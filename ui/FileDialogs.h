// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The common open and save dialogs in the design's terms. Tests may answer
// in place of the dialog (TestSeams).
#include <QString>

class QWidget;

namespace FileDialogs {

struct Request
{
    bool save = false;
    QString title;
    QString filter;        // "description|pattern|description|pattern..."
    QString defaultSuffix; // a saved name ends in it, added unless typed exactly
};

// The chosen path, or "" when the user cancelled.
QString ask(QWidget *parent, const Request &request);

// "Qel Zodiac Signs (*.zod)|*.zod" -> "Qel Zodiac Signs (*.zod)";
// "Rich Text Format | *.zod" -> "Rich Text Format (*.zod)".
QString qtFilter(const QString &commonDialogFilter);

} // namespace FileDialogs

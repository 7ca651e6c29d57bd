// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// What the program's flows (app/ReadingFiles: open, save, print) ask of the
// window they run for: a dialog or a message, and the user's answer. The
// flows reach the files and printers; the windows only show and report.
// Tests give the flows a fake window.
#include "FileDialogs.h"

#include <QString>

#include <optional>

class QPagedPaintDevice;

class FlowPrompts
{
public:
    virtual ~FlowPrompts() = default;
    // The chosen path, or "" when the user cancelled.
    virtual QString askFileName(const FileDialogs::Request &request) = 0;
    // A modal message (MessageBoxes' style); the user's answer.
    virtual int showMessage(const QString &text, int style) = 0;
};

// The main window's part in opening a saved reading.
class OpenPrompts : public FlowPrompts
{
public:
    // The saved entry into the boxes; a part that is missing leaves its box as it is.
    virtual void fillEntries(const QString &name, std::optional<int> day, std::optional<int> month,
                             std::optional<int> year) = 0;
    // The proceed action, with its checks and messages, as its button runs it.
    virtual void proceed() = 0;
};

// The save-and-print window's part in printing.
class SavePrompts : public FlowPrompts
{
public:
    // The box's pages as they stand, painted on `device` (a printer or a PDF file).
    virtual void printPages(QPagedPaintDevice &device) = 0;
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The flows that reach files and printers for the user: opening a saved
// reading, saving one, and printing the save-and-print window's box, or
// writing it as a PDF file when no printer is installed. They ask the user
// through FileDialogs and MessageBoxes (which tests answer: ui/TestSeams.h);
// `window` is the dialogs' parent, and what a flow hands back to its window
// it hands to the functions it is given.
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QString;
class QWidget;
struct BirthEntry;

namespace ReadingFiles {

// The main window's part in opening a saved reading.
struct OpenInto
{
    // The saved entry into the boxes; a part that is missing leaves its box as it is.
    std::function<void(const QString &name, std::optional<int> day, std::optional<int> month, std::optional<int> year)>
        fillEntries;
    // The proceed action, with its checks and messages, as its button runs it.
    std::function<void()> proceed;
};

// The save-and-print window's box as it stands, painted on a printer or a PDF file.
using PrintPages = std::function<void(QPagedPaintDevice &device)>;

// The Open button: asks for a .zod file, then opens it.
void open(QWidget *window, const OpenInto &into);
// The open operation after the dialog, also for a file named from outside:
// the file's checks and messages, then the entry into the boxes and the
// proceed action. A refused file leaves the boxes as they are.
void openSaved(const QString &path, const OpenInto &into);

// The save-and-print window's Save: asks for a name and writes `entry`
// there; a save that goes through says nothing.
void save(const BirthEntry &entry, QWidget *window);

// The save-and-print window's Print: the box to the default printer. A
// print that goes out stays silent; one that cannot says why, once, and
// with no printer installed offers a PDF file of the same pages instead.
void print(QWidget *window, const PrintPages &printPages);

} // namespace ReadingFiles

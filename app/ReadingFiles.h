// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The flows that reach files and printers for the user: opening a saved
// reading, saving one, and printing the save-and-print window's box, or
// writing it as a PDF file when no printer is installed. Each asks its window only to show a dialog or a message and
// to report the answer (ui/FlowPrompts.h).
class FlowPrompts;
class OpenPrompts;
class SavePrompts;
class QString;
struct BirthEntry;

namespace ReadingFiles {

// The Open button: asks for a .zod file, then opens it.
void open(OpenPrompts &window);
// The open operation after the dialog, also for a file named from outside:
// the file's checks and messages, then the entry into the boxes and the
// proceed action. A refused file leaves the boxes as they are.
void openSaved(const QString &path, OpenPrompts &window);

// The save-and-print window's Save: asks for a name and writes `entry`
// there; a save that goes through says nothing.
void save(const BirthEntry &entry, FlowPrompts &window);

// The save-and-print window's Print: the box to the default printer. A
// print that goes out stays silent; one that cannot says why, once, and
// with no printer installed offers a PDF file of the same pages instead.
void print(SavePrompts &window);

} // namespace ReadingFiles

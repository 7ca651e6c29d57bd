// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Everything a test may replace, in one place: the answers of message boxes
// and file dialogs, the printer Print uses, and the browser pages open in.
// The program itself never sets them; while one is empty, the real box,
// dialog, printer or browser is used.
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "Printers.h"

#include <functional>

class QUrl;

namespace TestSeams {

// Answers a box instead of showing it: MessageBoxes::vbOK, vbYes or vbNo.
using MessageResponder = std::function<int(const MessageBoxes::Record &)>;
// Answers a file dialog instead of showing it: a path, or "" for Cancel.
using FileDialogResponder = std::function<QString(const FileDialogs::Request &)>;
// Gives the printer in place of the system's default one.
using PrinterSource = std::function<Printers::Choice()>;
// Opens a page in place of the browser: true when it opened.
using PageOpener = std::function<bool(const QUrl &)>;

void setMessageResponder(MessageResponder responder);
void setFileDialogResponder(FileDialogResponder responder);
void setPrinterSource(PrinterSource source);
void setPageOpener(PageOpener opener);

// What is installed now; read by MessageBoxes, FileDialogs, Printers and
// the launchers.
const MessageResponder &messageResponder();
const FileDialogResponder &fileDialogResponder();
const PrinterSource &printerSource();
const PageOpener &pageOpener();

} // namespace TestSeams

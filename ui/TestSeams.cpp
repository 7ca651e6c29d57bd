// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "TestSeams.h"

namespace TestSeams {

namespace {
// All four seams live in one struct held by a single function-local static, and each starts as an
// empty function until its setter runs.
struct Seams
{
    MessageResponder messages;
    FileDialogResponder fileDialogs;
    PrinterSource printers;
    PageOpener pages;
};

Seams &seams()
{
    // A function-local static is built on first use, so a setter or getter called during another
    // file's static initialisation still finds it constructed.
    static Seams installed;
    return installed;
}
} // namespace

void setMessageResponder(MessageResponder responder)
{
    // A new responder replaces the earlier one, and an empty function brings back the real box.
    seams().messages = std::move(responder);
}
void setFileDialogResponder(FileDialogResponder responder)
{
    seams().fileDialogs = std::move(responder);
}
void setPrinterSource(PrinterSource source)
{
    seams().printers = std::move(source);
}
void setPageOpener(PageOpener opener)
{
    seams().pages = std::move(opener);
}

const MessageResponder &messageResponder()
{
    // The reference stays tied to the stored member, so a later setter changes what an earlier
    // reader sees through it.
    return seams().messages;
}
const FileDialogResponder &fileDialogResponder()
{
    return seams().fileDialogs;
}
const PrinterSource &printerSource()
{
    return seams().printers;
}
const PageOpener &pageOpener()
{
    return seams().pages;
}

} // namespace TestSeams

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The printer the save-and-print window's Print uses, or why there is none.
#include <QString>

#include <memory>

class QPrinter;

namespace Printers {

struct Choice
{
    std::unique_ptr<QPrinter> printer; // null when nothing can print
    QString reason;                    // why not, in the user's words
    bool noneInstalled = false;        // then a PDF file is offered instead
};

// The system's default printer, unless a test replaced it (TestSeams).
Choice defaultPrinter();

} // namespace Printers

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Printers.h"

#include "TestSeams.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace Printers {

Choice defaultPrinter()
{
    // When a test has set a printer source, its answer is returned in place of the system's.
    if (const TestSeams::PrinterSource &source = TestSeams::printerSource())
        return source();
    // Only this case sets noneInstalled, which leads to a PDF file being offered. The later
    // refusals leave it false.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return {nullptr, QCoreApplication::translate("Printers", "No printer is installed."), true};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {nullptr, QCoreApplication::translate("Printers", "No printer is set as the default printer."), false};
    // A printer in the error state is refused, and its name is put into the reason.
    if (info.state() == QPrinter::Error) // stopped, for instance after its backend failed
        return {nullptr, QCoreApplication::translate("Printers", "The printer %1 is stopped.").arg(info.printerName()),
                false};
    return {std::make_unique<QPrinter>(info, QPrinter::HighResolution), {}, false};
}

} // namespace Printers

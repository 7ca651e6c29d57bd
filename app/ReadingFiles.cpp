// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ReadingFiles.h"

#include "engine/BirthEntry.h"
#include "files/NativeName.h"
#include "files/SavedEntry.h"
#include "files/WholeFileWriter.h"
#include "files/ZodFile.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace ReadingFiles {

namespace {
void tellNotSaved(const QString &path, const QString &reason)
{
    MessageBoxes::MsgBox(QCoreApplication::translate("ReadingFiles", "The reading could not be saved to %1.\n%2")
                             .arg(QDir::toNativeSeparators(path), reason),
                         MessageBoxes::vbCritical);
}

QString notPrinted(const QString &reason)
{
    return QCoreApplication::translate("ReadingFiles", "The reading could not be printed.\n%1").arg(reason);
}

// The title a PDF file or a print job carries.
QString documentName()
{
    return QCoreApplication::translate("ReadingFiles", "Qel Vexora reading");
}

void writePdf(const PrintPages &printPages, const QString &path)
{
    // The same pages a printer would receive: Qt's print output as PDF, made
    // in a scratch folder and then written in one piece, so that a failed
    // write never leaves half a file.
    const QTemporaryDir scratch;
    const QString pages = scratch.filePath(QStringLiteral("reading.pdf"));
    if (scratch.isValid()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pages);
        printer.setDocName(documentName());
        printPages(printer);
    }
    QFile made(pages);
    if (!scratch.isValid() || !made.open(QIODevice::ReadOnly)) {
        tellNotSaved(path, scratch.isValid() ? made.errorString() : scratch.errorString());
        return;
    }
    const QByteArray bytes = made.readAll();
    if (!bytes.trimmed().endsWith("%%EOF")) { // the scratch folder ran out of room, say
        tellNotSaved(path, QCoreApplication::translate("ReadingFiles", "The PDF file could not be made in full."));
        return;
    }
    const WholeFileWriter::Result written = WholeFileWriter::write(path, bytes);
    if (!written.ok)
        tellNotSaved(path, written.error);
}

void offerPdfInstead(QWidget *window, const PrintPages &printPages, const QString &reason)
{
    const int answer = MessageBoxes::MsgBox(notPrinted(reason)
                                                + QCoreApplication::translate("ReadingFiles",
                                                                              "\n\nSave it as a PDF file instead?"),
                                            MessageBoxes::vbYesNo | MessageBoxes::vbQuestion);
    if (answer != MessageBoxes::vbYes)
        return;
    const QString path = FileDialogs::ask(
        window,
        {true, QCoreApplication::translate("ReadingFiles", "Save the reading as a PDF file"),
         QCoreApplication::translate("ReadingFiles", "PDF File (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (!path.isEmpty())
        writePdf(printPages, path);
}
} // namespace

void open(QWidget *window, const OpenInto &into)
{
    const QString path = FileDialogs::ask(
        window,
        {false, QCoreApplication::translate("ReadingFiles", "Select the source file"),
         QCoreApplication::translate("ReadingFiles", "Qel Zodiac Signs (*.zod)|*.zod"), QStringLiteral("zod")});
    if (path.isEmpty())
        return;
    openSaved(path, into);
}

void openSaved(const QString &path, const OpenInto &into)
{
    if (!ZodFile::hasZodEnding(path)) {
        MessageBoxes::MsgBox(SavedEntry::refusalText(), MessageBoxes::vbCritical);
        return;
    }
    const ZodFile::ReadResult file = ZodFile::load(path);
    if (!file.ok()) {
        MessageBoxes::MsgBox(QCoreApplication::translate("ReadingFiles", "The file %1 cannot be opened.\n%2")
                                 .arg(QDir::toNativeSeparators(NativeName::forDisplay(path)), file.error),
                             MessageBoxes::vbCritical);
        return;
    }
    const SavedEntry::Result saved = SavedEntry::fromFields(file.fields);
    if (!saved.refusal.isEmpty()) {
        MessageBoxes::MsgBox(saved.refusal, MessageBoxes::vbCritical);
        return;
    }
    into.fillEntries(saved.name, saved.day, saved.month, saved.year);
    into.proceed();
}

void save(const BirthEntry &entry, QWidget *window)
{
    const QString path = FileDialogs::ask(
        window,
        {true, QCoreApplication::translate("ReadingFiles", "Save Your Zodiac Signs Result ...."),
         QCoreApplication::translate("ReadingFiles", "Rich Text Format | *.zod"), QStringLiteral("zod")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing shown
    // The file keeps Windows-1252 only: say what would be lost, and save only
    // when the user agrees.
    const QStringList lost = ZodFile::charactersNotKept(entry.name);
    if (!lost.isEmpty()
        && MessageBoxes::MsgBox(
               QCoreApplication::translate("ReadingFiles",
                                           "These characters of the name cannot be kept in a saved reading "
                                           "and would come back as \"?\": %1\nSave anyway?")
                   .arg(lost.join(QLatin1Char(' '))),
               MessageBoxes::vbYesNo | MessageBoxes::vbExclamation)
            != MessageBoxes::vbYes)
        return;
    const WholeFileWriter::Result result = ZodFile::save(path, entry);
    if (!result.ok)
        tellNotSaved(path, result.error);
}

void print(QWidget *window, const PrintPages &printPages)
{
    const Printers::Choice choice = Printers::defaultPrinter();
    if (!choice.printer) {
        if (choice.noneInstalled)
            offerPdfInstead(window, printPages, choice.reason);
        else
            MessageBoxes::MsgBox(notPrinted(choice.reason), MessageBoxes::vbCritical);
        return;
    }
    QPrinter &printer = *choice.printer;
    printer.setDocName(documentName());
    printPages(printer);
    if (printer.printerState() == QPrinter::Error)
        MessageBoxes::MsgBox(notPrinted(
                                 QCoreApplication::translate("ReadingFiles", "The printer system refused the job.")),
                             MessageBoxes::vbCritical);
}

} // namespace ReadingFiles

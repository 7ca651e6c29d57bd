#include "frmSave.h"

#include "Controls.h"
#include "FileDialogs.h"
#include "HelpMenu.h"
#include "LinkLabel.h"
#include "MessageBoxes.h"
#include "Printers.h"
#include "RichTextLinkHook.h"
#include "TextBoxEvents.h"
#include "engine/ReadingReport.h"
#include "files/WholeFileWriter.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
const QString NotPrinted = QStringLiteral("The reading could not be printed.\n%1");

void tellNotSaved(const QString &path, const QString &reason)
{
    MessageBoxes::MsgBox(
        QStringLiteral("The reading could not be saved to %1.\n%2").arg(QDir::toNativeSeparators(path), reason),
        MessageBoxes::vbCritical);
}
} // namespace

frmSave::frmSave(QWidget *owner, const BirthEntry &entry, const std::optional<ComposedReading> &reading)
    : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose); // a closed window is gone; the next use creates a new one
    setupLayout();
    centerWhenFirstShown(this); // on the screen, not over the result window
    connectHandlers();
    Form_Load(entry, reading);
}

frmSave::~frmSave()
{
    Form_Unload();
}

void frmSave::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    openPagesFrom(Label61, lblCobrand, lblFullBrand);
    auto *events = new TextBoxEvents(RTB);
    connect(RTB, &QTextEdit::textChanged, this, &frmSave::RTB_Change);
    connect(events, &TextBoxEvents::clicked, this, &frmSave::RTB_Click);
    connect(events, &TextBoxEvents::mouseDown, this, &frmSave::RTB_MouseDown);
    connect(events, &TextBoxEvents::mouseMove, this, &frmSave::RTB_MouseMove);
    connect(events, &TextBoxEvents::mouseUp, this, &frmSave::RTB_MouseUp);
}

void frmSave::Form_Load(const BirthEntry &entry, const std::optional<ComposedReading> &reading)
{
    m_linkHook.HookRichTextLinks(RTB, this);
    // The box starts with the reading on display; the user may edit it.
    if (reading)
        RTB->setHtml(readingReportHtml(entry, *reading));
    RTB->moveCursor(QTextCursor::Start);
    RTB->setFocus();
}

void frmSave::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_linkHook.UnhookRichTextLinks();
}

void frmSave::cmdSave_Click()
{
    emit saveRequested();
}

QString frmSave::askFileName(const FileDialogs::Request &request)
{
    return FileDialogs::ask(this, request);
}

int frmSave::showMessage(const QString &text, int style)
{
    return MessageBoxes::MsgBox(text, style);
}

void frmSave::cmdPrint_Click()
{
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);

    // A print that goes out stays silent; one that cannot says why, once.
    const Printers::Choice choice = Printers::defaultPrinter();
    if (!choice.printer) {
        if (choice.noneInstalled)
            offerPdfInstead(choice.reason);
        else
            MessageBoxes::MsgBox(NotPrinted.arg(choice.reason), MessageBoxes::vbCritical);
        return;
    }
    QPrinter &printer = *choice.printer;
    printer.setDocName(QStringLiteral("Qel Vexora reading"));
    RTB->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        MessageBoxes::MsgBox(NotPrinted.arg(QStringLiteral("The printer system refused the job.")),
                             MessageBoxes::vbCritical);
}

void frmSave::offerPdfInstead(const QString &reason)
{
    const int answer = MessageBoxes::MsgBox(NotPrinted.arg(reason)
                                                + QStringLiteral("\n\nSave it as a PDF file instead?"),
                                            MessageBoxes::vbYesNo | MessageBoxes::vbQuestion);
    if (answer != MessageBoxes::vbYes)
        return;
    const QString path = FileDialogs::ask(this,
                                          {true, QStringLiteral("Save the reading as a PDF file"),
                                           QStringLiteral("PDF File (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (!path.isEmpty())
        savePdf(path);
}

void frmSave::savePdf(const QString &path)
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
        printer.setDocName(QStringLiteral("Qel Vexora reading"));
        RTB->document()->print(&printer);
    }
    QFile made(pages);
    if (!scratch.isValid() || !made.open(QIODevice::ReadOnly)) {
        tellNotSaved(path, scratch.isValid() ? made.errorString() : scratch.errorString());
        return;
    }
    const QByteArray bytes = made.readAll();
    if (!bytes.trimmed().endsWith("%%EOF")) { // the scratch folder ran out of room, say
        tellNotSaved(path, QStringLiteral("The PDF file could not be made in full."));
        return;
    }
    const WholeFileWriter::Result written = WholeFileWriter::write(path, bytes);
    if (!written.ok)
        tellNotSaved(path, written.error);
}

void frmSave::RTB_Change()
{
    emptyClipboard();
}
void frmSave::RTB_Click()
{
    emptyClipboard();
}
void frmSave::RTB_MouseDown()
{
    emptyClipboard();
}
void frmSave::RTB_MouseMove()
{
    emptyClipboard();
}
void frmSave::RTB_MouseUp()
{
    emptyClipboard();
}

void frmSave::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_Unload();
}

void frmSave::keyPressEvent(QKeyEvent *event)
{
    // Closed by its close box only: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

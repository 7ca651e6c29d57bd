// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "frmSave.h"

#include "Controls.h"
#include "HelpMenu.h"
#include "LinkLabel.h"
#include "RichTextLinkHook.h"
#include "TextBoxEvents.h"
#include "engine/ReadingReport.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTextEdit>

frmSave::frmSave(QWidget *owner, const BirthEntry &entry, const std::optional<ComposedReading> &reading)
    : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose); // a closed window is gone; the next use creates a new one
    setupLayout();
    Controls::centerWhenFirstShown(this); // on the screen, not over the result window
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
    m_linkHook.HookRichTextLinks(RTB);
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

void frmSave::cmdPrint_Click()
{
    // The whole box is printed, never just a selection.
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);
    emit printRequested();
}

void frmSave::printPages(QPagedPaintDevice &device)
{
    RTB->document()->print(&device);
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

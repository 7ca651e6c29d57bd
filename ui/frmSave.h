// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The save-and-print window: a rich-text box holding the reading on display,
// which "&Print" sends to the default printer and in which web addresses are
// links; "&Save" writes the reading's entry to a .zod file. Both report a
// request; Program runs the flow (app/ReadingFiles), which asks the user for
// a name and paints this window's pages (printPages) where they go.
#include "engine/BirthEntry.h"
#include "engine/ReadingComposer.h"
#include "ui/RichTextLinkHook.h"

#include <QDialog>

class QGroupBox;
class QPagedPaintDevice;
class QPushButton;
class QTextEdit;
class LinkLabel;

class frmSave : public QDialog
{
    Q_OBJECT
public:
    // Without a reading the box starts empty.
    frmSave(QWidget *owner, const BirthEntry &entry, const std::optional<ComposedReading> &reading);
    ~frmSave() override;

    LinkLabel *Label61 = nullptr;
    QTextEdit *RTB = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;

    // Links in RTB while the window is open.
    RichTextLinkHook &linkHook() { return m_linkHook; }

    // The box's pages as they stand, painted on `device` (a printer or a PDF file).
    void printPages(QPagedPaintDevice &device);

signals:
    void saveRequested();
    void printRequested();

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();
    void RTB_Change();
    void RTB_Click();
    void RTB_MouseDown();
    void RTB_MouseMove();
    void RTB_MouseUp();

protected:
    void closeEvent(QCloseEvent *event) override; // Form_Unload
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupLayout(); // frmSave_layout.cpp
    void connectHandlers();
    void Form_Load(const BirthEntry &entry, const std::optional<ComposedReading> &reading);
    void Form_Unload();

    RichTextLinkHook m_linkHook;
    bool m_unloaded = false;
};

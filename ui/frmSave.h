// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The save-and-print window: a rich-text box holding the reading on display,
// which "&Print" sends to the default printer and in which web addresses are
// links; "&Save" writes the reading's entry to a .zod file. Both report a
// request; Program runs the flow (app/ReadingFiles), which asks this window
// through SavePrompts for a name, a message and the user's answer.
#include "engine/BirthEntry.h"
#include "ui/FlowPrompts.h"
#include "engine/ReadingComposer.h"
#include "ui/RichTextLinkHook.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTextEdit;
class LinkLabel;

class frmSave : public QDialog, public SavePrompts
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

    // SavePrompts: what the save and print flows ask of this window.
    QString askFileName(const FileDialogs::Request &request) override;
    int showMessage(const QString &text, int style) override;
    void printPages(QPagedPaintDevice &device) override;

    RichTextLinkHook m_linkHook;
    bool m_unloaded = false;
};

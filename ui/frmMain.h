// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Qel Vexora's first window. The README's architecture section maps the
// layers and who calls whom.
//
// Here the user types a name and picks a date; proceeding checks them
// (engine/BirthDateRules) and reports proceedRequested(entry); Program
// records the session, fills the result window and hands over to it.
// Open reports openRequested(); Program's open flow (app/ReadingFiles) reads
// the .zod file, fills these boxes (fillEntries) and proceeds.
#include "HelpMenu.h"
#include "engine/BirthDateRules.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class LinkLabel;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);

    // Which brand label is in front; the other waits hidden behind it.
    enum class Brand { Full, CoBrand };
    void showBrand(Brand brand);

    // A saved entry into the boxes; a part that is missing leaves its box as it is.
    void fillEntries(const QString &name, std::optional<int> day, std::optional<int> month, std::optional<int> year);

    // Controls, named as designed.
    LinkLabel *Label61 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *fraDetails = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdProceed = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;
    QPushButton *cmdOpen = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuProceed = nullptr;
    QAction *mnuSep1 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuSep2 = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuSep3 = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;

signals:
    // An entry that passed the checks; the window stays as it is.
    void proceedRequested(const BirthEntry &entry);
    void aboutRequested();
    // The Open button or its access key.
    void openRequested();
    // The user closed the window (close box, Exit, the system).
    void userClosed();

public slots:
    void cmdProceed_Click();
    void mnuProceed_Click();
    void cmdOpen_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent *event) override; // Form_Unload
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupLayout(); // frmMain_layout.cpp
    void connectHandlers();
    void Form_Load();
    // The entry rule's answer to what the window holds; a refusal is told here.
    BirthDateRules::EntryVerdict ValidateInput();

    HelpMenu m_help;
};

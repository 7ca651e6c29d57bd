#pragma once
// Qel Vexora's first window. The user enters a name and a birth date here; the
// proceed action checks them (engine/BirthDateRules), records ReadingState,
// composes the reading into the result window and hands over to it. Web pages
// open through web/Launchers; the end of the program goes through app/Shell.
#include <QMainWindow>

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

    void bringBrandLabelToFront(LinkLabel *label);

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

public slots:
    void cmdProceed_Click();
    void mnuProceed_Click();
    void cmdOpen_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuDonate_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

protected:
    void closeEvent(QCloseEvent *event) override; // Form_Unload
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupLayout(); // frmMain_layout.cpp
    void connectHandlers();
    void Form_Load();
    bool ValidateInput();

    bool m_closingByProceed = false;
};

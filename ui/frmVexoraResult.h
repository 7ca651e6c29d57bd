// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// One reading, on two pages behind a tab strip: the sign's facts, picture and
// traits, and the sign's flag with its paragraph. showReading writes the
// controls before the window is shown; the way back, printing and a user's
// close are reported.
#include "HelpMenu.h"

#include <QMainWindow>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QTextEdit;
class LinkLabel;
class PictureBox;
struct ComposedReading;

class frmVexoraResult : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmVexoraResult(QWidget *parent = nullptr);

    // Writes one reading into the controls, in the design's order.
    void showReading(const ComposedReading &reading);

    LinkLabel *Label61 = nullptr;
    QTabBar *TS = nullptr;
    QWidget *picSunSign = nullptr;
    std::array<QLabel *, 12> lblCaption{};
    std::array<QLabel *, 11> lblResult{}; // the facts (ReadingPlace), then the flag paragraph
    static constexpr int FlagParagraph = 10;
    std::array<QTextEdit *, 2> txtTraits{};
    PictureBox *picSign = nullptr;
    QWidget *picFlags = nullptr;
    QLabel *lblTemp = nullptr;
    PictureBox *imgFlag = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdBack = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBack = nullptr;
    QAction *mnuFileSep1 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuHelpSep1 = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuHelpSep2 = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;

signals:
    void backRequested();
    void printRequested(); // the save-and-print window, modal over this one
    void aboutRequested();
    // The user closed the window (close box, Exit, the system).
    void userClosed();

public slots:
    void TS_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    void cmdPrint_Click();
    void mnuPrint_Click();
    void mnuBack_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void txtTraits_Change(int index);
    void txtTraits_Click(int index);
    void txtTraits_MouseDown(int index);
    void txtTraits_MouseMove(int index);
    void txtTraits_MouseUp(int index);

protected:
    void closeEvent(QCloseEvent *event) override; // Form_Unload

private:
    void setupLayout(); // frmVexoraResult_layout.cpp
    void connectHandlers();
    void Form_Load();
    void placeFlagTitle(const ComposedReading &reading);
    void bringPageToFront(QWidget *page);
    void tellScreenReadersTheAnswers(const ComposedReading &reading);

    HelpMenu m_help;
};

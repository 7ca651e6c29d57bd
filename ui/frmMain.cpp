// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "frmMain.h"

#include "Controls.h"
#include "HelpMenu.h"
#include "LinkLabel.h"
#include "MessageBoxes.h"
#include "Promotion.h"
#include "engine/BirthDateRules.h"
#include "engine/TextUtil.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>

using namespace BirthDateRules;

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose); // a closed window is gone; the next use creates a new one
    // The layout must come first, because connectHandlers and Form_Load use the controls that
    // setupLayout creates and the member pointers are null before it runs.
    setupLayout();
    // Centring waits for the first show, when the window's final size is known.
    Controls::centerWhenFirstShown(this);
    connectHandlers();
    Form_Load();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // "&File" and "&Find Vexora" share Alt+F: the menu wins, and the key
    // opens the File menu.
    if (watched == cmdProceed && event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        // Returning true consumes the ambiguous shortcut, so the button does not also take it, and
        // the File menu opens in its place.
        menuBar()->setActiveAction(mnuFile->menuAction());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::connectHandlers()
{
    // Only cmdProceed gets this filter, so the Shortcut check in eventFilter is only ever made for
    // it.
    cmdProceed->installEventFilter(this);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(mnuProceed, &QAction::triggered, this, &frmMain::mnuProceed_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    openPagesFrom(m_help);
    openPagesFrom(Label61, lblCobrand, lblFullBrand);
}

void frmMain::Form_Load()
{
    // Index i holds month i + 1; ValidateInput and fillEntries both depend on that mapping.
    cboMonth->addItems(shownMonthNames());
    QStringList days;
    // All 31 days are offered for every month. A day the month lacks is caught later by
    // judgeEntry, not by the list.
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    cboDate->addItems(days);
    QStringList years;
    // Years run from FirstYear to LastYear inclusive, so a year's index is year - FirstYear.
    for (int year = FirstYear; year <= LastYear; ++year)
        years << QString::number(year);
    cboYear->addItems(years);
    txtName->clear();
    // Each list starts on its first item and the name box starts empty.
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    txtName->setFocus();
}

EntryVerdict frmMain::ValidateInput()
{
    // Day and month are passed as index plus one. The year is read as text, because its list
    // starts at FirstYear rather than 1.
    const EntryVerdict verdict = judgeEntry(
        {txtName->text(), cboDate->currentIndex() + 1, cboMonth->currentIndex() + 1, cboYear->currentText().toInt()});
    // An accepted entry is returned without any message.
    if (verdict.accepted())
        return verdict;
    // A missing name is an error to mend in the name box; a day the month
    // lacks is a notice.
    const bool nameMissing = verdict.problem == InputProblem::MissingName;
    const QString message = messageFor(verdict.problem);
    // A problem with no wording shows no box, but the refusing verdict is still returned.
    if (!message.isEmpty())
        MessageBoxes::MsgBox(message, nameMissing ? MessageBoxes::vbCritical : MessageBoxes::vbInformation);
    // Only a missing name moves the focus, and it moves to the box that needs mending.
    if (nameMissing)
        txtName->setFocus();
    return verdict;
}

void frmMain::cmdProceed_Click()
{
    const EntryVerdict verdict = ValidateInput();
    if (verdict.accepted())
        emit proceedRequested(verdict.entry);
}

void frmMain::mnuProceed_Click()
{
    // The menu item takes the same path as the button, checks included.
    cmdProceed_Click();
}

void frmMain::cmdOpen_Click()
{
    emit openRequested();
}

void frmMain::fillEntries(const QString &name, std::optional<int> day, std::optional<int> month,
                          std::optional<int> year)
{
    txtName->setText(name);
    // Each part is set only when present; month 3, for example, selects index 2.
    if (month)
        cboMonth->setCurrentIndex(*month - 1);
    if (day)
        cboDate->setCurrentIndex(*day - 1);
    if (year)
        cboYear->setCurrentIndex(*year - FirstYear);
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuAbout_Click()
{
    emit aboutRequested();
}

void frmMain::showBrand(Brand brand)
{
    // Whichever label is chosen is raised, and the other one stays behind it.
    if (brand == Brand::CoBrand)
        Promotion::bringToFront(lblCobrand, lblFullBrand);
    else
        Promotion::bringToFront(lblFullBrand, lblCobrand);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Handing over hides the window without closing it: a close is the user's.
    event->accept();
    emit userClosed();
}

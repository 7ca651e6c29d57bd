// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The main window's layout: positions in twips, fonts and colours as designed.
#include "Accessibility.h"
#include "Controls.h"
#include "FocusedButtonEnter.h"
#include "HelpMenu.h"
#include "LinkLabel.h"
#include "Promotion.h"
#include "frmMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {
// Builds one of the three date lists in black and light orange; the caller places it.
QComboBox *addList(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // A list that cannot be edited can only hold the entries Form_Load adds, so its index and its
    // text always match an item.
    list->setEditable(false); // pick only
    list->setFont(Controls::verdana(9));
    list->setAccessibleName(accessibleName);
    QPalette pal = list->palette();
    // Styles paint the closed box and its drop-down from different roles, so all three background
    // roles are set to black.
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        pal.setColor(role, Colors::Black);
    // The three text roles get light orange for the same reason.
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        pal.setColor(role, Colors::LightOrange);
    list->setPalette(pal);
    // At most twelve rows show at once, and longer lists, such as the 31 days, scroll.
    list->setMaxVisibleItems(12);
    Accessibility::exposeAsChoiceList(list);
    return list;
}
} // namespace

void frmMain::setupLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Controls::programTitle());
    // Minimising is allowed but there is no maximise button; the fixed size constraint at the end
    // also stops resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The design's client area is 7320 x 4230 with cmdOpen below its edge;
    // the extra height shows cmdOpen at its designed place.
    QWidget *client = Controls::addBlackClientArea(this, 7320, 5550);

    // The forum link runs across the top of the client area, above the description.
    Label61 = Promotion::addForumLink(client, 405, 0, 6510, 465, Colors::White);

    Label3 = Controls::addLabel(
        client, "Label3",
        QCoreApplication::translate("frmMain",
                                    "Qel Vexora relates every sign of the zodiac to colour psychology in "
                                    "the form of a zodiac flag. Each colour stands for traits of your "
                                    "temperament. Enter your name and date of birth below."),
        Controls::verdana(8.25, true), Colors::Orange, Qt::AlignHCenter | Qt::AlignTop, true);
    Controls::place(Label3, 165, 600, 6990, 825);

    fraDetails = new QGroupBox(QCoreApplication::translate("frmMain", "Personal Details"), client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setFont(Controls::verdana(9, true));
    QPalette framePal = fraDetails->palette();
    framePal.setColor(QPalette::WindowText, Colors::Orange); // the caption only
    fraDetails->setPalette(framePal);
    // The frame's inside is black like the client, while only its caption is orange.
    Controls::setBackground(fraDetails, Colors::Black);
    // The positions of the controls created inside fraDetails below are measured from this frame,
    // not from the client.
    Controls::place(fraDetails, 1178, 1515, 4965, 1815);

    Label1 = Controls::addLabel(fraDetails, "Label1", QCoreApplication::translate("frmMain", "Name"),
                                Controls::verdana(8.25, true), Colors::LightOrange);
    Controls::place(Label1, 180, 480, 555, 195);

    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFont(Controls::verdana(8.25));
    // Spoken, not drawn: a language whose word does not fit the label's
    // fixed place can say it in full here.
    txtName->setAccessibleName(QCoreApplication::translate("frmMain", "Name", "spoken name of the name box"));
    QPalette namePal = txtName->palette();
    namePal.setColor(QPalette::Base, Colors::White);
    namePal.setColor(QPalette::Text, Colors::Black);
    txtName->setPalette(namePal);
    Controls::place(txtName, 1170, 405, 3585, 345);
    // The label is tied to the name box it describes.
    Label1->setBuddy(txtName);

    Label2 = Controls::addLabel(fraDetails, "Label2", QCoreApplication::translate("frmMain", "Birth Day"),
                                Controls::verdana(8.25, true), Colors::LightOrange);
    Controls::place(Label2, 180, 930, 900, 195);

    // Each list is named for what it asks. Label2 "Birth Day" names none of
    // them: read with the month it would sound like the day list.
    cboMonth = addList(fraDetails, "cboMonth", QCoreApplication::translate("frmMain", "Birth month"));
    Controls::place(cboMonth, 1170, 855, 1455, 330);
    cboDate = addList(fraDetails, "cboDate", QCoreApplication::translate("frmMain", "Birth day"));
    Controls::place(cboDate, 2655, 855, 735, 330);
    cboYear = addList(fraDetails, "cboYear", QCoreApplication::translate("frmMain", "Birth year"));
    Controls::place(cboYear, 3420, 855, 1335, 330);

    // The '&F' gives Alt+F, which the File menu also uses; frmMain::eventFilter settles the clash
    // in favour of the menu.
    cmdProceed = new QPushButton(QCoreApplication::translate("frmMain", "&Find Vexora"), fraDetails);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setFont(Controls::verdana(8.25, true));
    Controls::place(cmdProceed, 1170, 1320, 3585, 375);

    const Promotion::BrandLabels brand = Promotion::addBrandFrame(client, 68, 3360, 7185, 855, 120, 160, 6945, 615,
                                                                  Colors::White, Colors::Black);
    fraFullBrand = brand.frame;
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;
    // lblFullBrand is placed again after addBrandFrame, so these numbers are the ones that last.
    Controls::place(lblFullBrand, 120, 165, 6945, 615);

    cmdOpen = new QPushButton(QCoreApplication::translate("frmMain", "&Open Previously Saved Reading"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setFont(Controls::verdana(9.75, true));
    // At 5040 twips this button lies below the design's 4230-twip client edge, inside the taller
    // client area made above.
    Controls::place(cmdOpen, 240, 5040, 4845, 375);
    answerEnterWhenFocused({cmdProceed, cmdOpen});

    // Focus order: name, month, day, year, Find, Open.
    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // QT_TRANSLATE_NOOP only marks the text for translation in the "Menus" context and passes the
    // source text on unchanged.
    mnuFile = Controls::addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&File"), "mnuFile");
    mnuProceed = Controls::addMenuItem(mnuFile, QT_TRANSLATE_NOOP("Menus", "&Find Vexora"), "mnuProceed");
    mnuSep1 = Controls::addMenuSeparator(mnuFile, "mnuSep1");
    mnuExit = Controls::addMenuItem(mnuFile, QT_TRANSLATE_NOOP("Menus", "E&xit"), "mnuExit");
    // The Help menu's actions are copied into the window's design-named members, so code written
    // for those names can reach them.
    m_help = addHelpMenu(bar, "mnuSep2", "mnuSep3");
    mnuHelp = m_help.menu;
    mnuOnline = m_help.online;
    mnuVisit = m_help.visit;
    mnuSep2 = m_help.separator1;
    mnuUpdate = m_help.update;
    mnuSep3 = m_help.separator2;
    mnuAbout = m_help.about;
    mnuDonate = m_help.donate;

    // The window's size then follows the layout's size hint, menu bar included, and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

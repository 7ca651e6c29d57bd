// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The save-and-print window's layout: positions in twips, fonts and colours as designed.
#include "Accessibility.h"
#include "Controls.h"
#include "FocusedButtonEnter.h"
#include "LinkLabel.h"
#include "PlainPasteBoxes.h"
#include "Promotion.h"
#include "frmSave.h"

#include <QCoreApplication>
#include <QPushButton>

void frmSave::setupLayout()
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(Controls::programTitle());
    // Fixed size, no minimise or maximise box; closed by its close box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(Controls::verdana(8.25));
    Controls::setFixedClientSize(this, 7725, 7890);

    Label61 = Promotion::addForumLink(this, 30, 0, 7665, 585, Colors::Blue);

    RTB = new PlainPasteTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setFont(Controls::verdana(9.75));
    RTB->setAcceptRichText(true);
    RTB->setAccessibleName(QCoreApplication::translate("frmSave", "Reading"));
    Accessibility::exposeCleanText(RTB);
    RTB->setTabChangesFocus(true); // Tab moves on to Print and Save
    Controls::place(RTB, 30, 480, 7665, 6135);

    cmdSave = new QPushButton(QCoreApplication::translate("frmSave", "&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setFont(Controls::designFont("MS Sans Serif", 8.25));
    Controls::place(cmdSave, 5400, 6660, 1125, 345);
    cmdPrint = new QPushButton(QCoreApplication::translate("frmSave", "&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setFont(Controls::verdana(8.25));
    Controls::place(cmdPrint, 6555, 6660, 1125, 345);
    answerEnterWhenFocused({cmdSave, cmdPrint});

    // The design's button face, not a dark theme's: the offers are drawn in blue on it.
    const QColor face = Controls::designPalette().color(QPalette::Button);
    const Promotion::BrandLabels brand = Promotion::addBrandFrame(this, 30, 7000, 7665, 855, 120, 165, 7425, 615,
                                                                  Colors::Blue, face);
    fraFullBrand = brand.frame;
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;

    // Focus order: the box, Print, Save.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
}

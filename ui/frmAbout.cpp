// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "frmAbout.h"

#include "Launchers.h"
#include "LinkLabel.h"

#include <QPushButton>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose); // OK, the close box and Esc (the cancel key) all end it
    setupLayout();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::lblHomePage_Click()
{
    openPage(WebLinks::Page::HomePage);
}
void frmAbout::lblCoBrand_Click()
{
    openPage(WebLinks::Page::FullBrandPage);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Names the program and its maker, with two web links; modal, with no owner.
#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *picIcon = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    LinkLabel *lblHomePage = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QWidget *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;

public slots:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

private:
    void setupLayout(); // frmAbout_layout.cpp
};

#include "frmAbout.h"

#include "LinkLabel.h"
#include "app/Forms.h"
#include "web/Launchers.h"

#include <QCloseEvent>
#include <QPushButton>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupLayout();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);
    // Esc, the cancel button's key, closes it as OK does.
    connect(this, &QDialog::rejected, this, [this] { Forms::unloaded(this); });
}

void frmAbout::showModal()
{
    frmAbout &about = Forms::about();
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::lblHomePage_Click() { OpenHomePage(); }
void frmAbout::lblCoBrand_Click() { OpenFullBrandPage(); }

void frmAbout::closeEvent(QCloseEvent *event)
{
    event->accept();
    Forms::unloaded(this);
    QDialog::closeEvent(event);
}

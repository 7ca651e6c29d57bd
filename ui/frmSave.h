#pragma once
// The save-and-print window: a rich-text box holding the reading on display,
// which "&Print" sends to the default printer and in which web addresses are
// links; "&Save" writes the reading to a .zod file.
#include <QDialog>

#include <functional>
#include <memory>

class QGroupBox;
class QPrinter;
class QPushButton;
class QTextEdit;
class LinkLabel;

class frmSave : public QDialog
{
    Q_OBJECT
public:
    explicit frmSave(QWidget *owner);
    ~frmSave() override;

    LinkLabel *Label61 = nullptr;
    QTextEdit *RTB = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;

    // The default printer, or nothing when none is installed. Tests print to a PDF.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
    static void setPrinterSource(PrinterSource source);

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();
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
    void Form_Load();
    void Form_Unload();

    bool m_unloaded = false;
};

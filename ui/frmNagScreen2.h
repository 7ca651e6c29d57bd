// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The exit screen: shown when the user closes the main or the result window,
// above every other window. It asks for support, points to the maker's other
// programs, carries a refer-a-friend form; its Exit and its close end the
// program, which it reports.
#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class LinkLabel;

class frmNagScreen2 : public QWidget
{
    Q_OBJECT
public:
    explicit frmNagScreen2(const QString &supportMessage, QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Check1 = nullptr; // a check box drawn as a push button
    QPushButton *cmdClose = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblGoToHome = nullptr;

    // The message box's text as the design's text box holds it (CR LF line ends).
    QString messageText() const;

signals:
    void exitRequested(); // the Exit button
    void userClosed();    // closed in any other way

public slots:
    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();

protected:
    void closeEvent(QCloseEvent *event) override; // Form_Unload
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupLayout(); // frmNagScreen2_layout.cpp
    void connectHandlers();
    void Form_Load(const QString &supportMessage);
    QString placeholderOf(QObject *box) const;
    QString textOf(QObject *box) const;
    void setTextOf(QObject *box, const QString &text);
    void GotFocus(QObject *box);
    void runGotFocusDue();
    void LostFocus(QObject *box);
    bool KeyPress(QObject *box, QKeyEvent *event);

    QPointer<QObject> m_gotFocusDue; // a box whose GotFocus waits for the screen reader
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "MessageBoxes.h"

#include "Controls.h"
#include "TestSeams.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>

namespace MessageBoxes {

namespace {
// A box centred on its owner, or on the screen when it has none, with its
// frame counted. QDialog's own placement takes the frame to be 10 by 40
// pixels and so puts every box 10 px left of and 40 px above the middle.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // gives the box its size
        if (event->spontaneous())
            return;
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner) {
            Controls::centerFrameOn(this, Controls::frameGeometryOf(owner).center());
            return;
        }
        if (const QScreen *screen = this->screen())
            Controls::centerFrameOn(this, screen->availableGeometry().center());
    }
};
} // namespace

QString applicationTitle()
{
    return QStringLiteral("Qel Vexora");
}

int MsgBox(const QString &text, int style, const QString &title)
{
    return MsgBox(Record{text, style, title, {}, false});
}

int MsgBox(const Record &asked)
{
    Record record = asked;
    if (record.title.isEmpty())
        record.title = applicationTitle();
    if (const TestSeams::MessageResponder &responder = TestSeams::messageResponder())
        return responder(record);

    const int style = record.style;
    CentredBox box(QApplication::activeWindow());
    box.setWindowTitle(record.title);
    // A lone carriage return, as the design writes line breaks, shows as a line break.
    QString shown = record.text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    if (record.selectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (!record.details.isEmpty()) {
        box.setDetailedText(record.details);
        // Details are long unbroken texts (an address): broken anywhere, or
        // laying out one line of 200 KB takes half a minute.
        for (QTextEdit *details : box.findChildren<QTextEdit *>())
            details->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    switch (style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((style & 0x7) == vbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

} // namespace MessageBoxes

#pragma once
// A drop-down list that builds its pop-up only when it is first needed.
// QComboBox answers every font change by building the pop-up at once, to hand
// the font on; the main window sets its three lists' fonts while it is being
// built, which cost start-up three pop-ups nobody had opened yet. A pop-up
// built later takes the list's font and colours itself.
#include <QComboBox>

class PickList : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void changeEvent(QEvent *event) override;
};

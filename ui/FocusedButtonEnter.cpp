// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "FocusedButtonEnter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {
class EnterClicks : public QObject
{
public:
    explicit EnterClicks(QPushButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};
} // namespace

void answerEnterWhenFocused(std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *button : buttons) {
        // In a dialog an auto-default button would stay the default once focused.
        button->setAutoDefault(false);
        button->setDefault(false);
        new EnterClicks(button);
    }
}

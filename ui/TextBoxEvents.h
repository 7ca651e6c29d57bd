// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QObject>

class QAbstractScrollArea;

// Reports the mouse events of a text box (its viewport gets them), so that a
// window can run its MouseDown, MouseMove, MouseUp and Click handlers.
// Moves are reported without a button held, too.
class TextBoxEvents : public QObject
{
    Q_OBJECT
public:
    explicit TextBoxEvents(QAbstractScrollArea *box);

signals:
    void mouseDown();
    void mouseMove();
    void mouseUp();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Empties the system clipboard; the reading boxes do it on every event.
void emptyClipboard();

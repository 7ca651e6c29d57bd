// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "TextBoxEvents.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

TextBoxEvents::TextBoxEvents(QAbstractScrollArea *box)
    : QObject(box)
{
    // Mouse tracking makes the viewport receive move events even when no button is held.
    box->viewport()->setMouseTracking(true);
    // The filter sits on the viewport because a scroll area's viewport, not the frame, gets the
    // mouse events.
    box->viewport()->installEventFilter(this);
}

bool TextBoxEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double click is reported as another press.
        emit mouseDown();
        break;
    case QEvent::MouseMove:
        emit mouseMove();
        break;
    case QEvent::MouseButtonRelease:
        // Each release emits clicked right after mouseUp, wherever the press began.
        emit mouseUp();
        emit clicked();
        break;
    default:
        break;
    }
    // The base filter returns false, so the viewport still handles each event itself.
    return QObject::eventFilter(watched, event);
}

void emptyClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "PlainPasteBoxes.h"

#include <QKeyEvent>
#include <QTextCursor>

void PlainPasteTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        redo();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) && !isReadOnly()) {
        // Works around Qt (6.4 and 6.8): its own Return, with the caret in an
        // empty paragraph, resets the formats of that paragraph, or of the
        // whole selection, in two undo steps and keeps the selected text, so
        // that undo passes through a text that never was. Here Return always
        // ends the paragraph, as one step.
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock();
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

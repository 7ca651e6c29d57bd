#include "PlainPasteBoxes.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {
bool hasPlainText(const QMimeData *source)
{
    return source && source->hasText();
}

// Copies the text out of the data first; "" when there is none.
QString plainTextOf(const QMimeData *source)
{
    return hasPlainText(source) ? source->text() : QString();
}
} // namespace

bool PlainPasteTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasPlainText(source);
}

void PlainPasteTextEdit::insertFromMimeData(const QMimeData *source)
{
    const QString text = plainTextOf(source);
    if (text.isEmpty() || isReadOnly())
        return;
    textCursor().insertText(text);
    ensureCursorVisible();
}

void PlainPasteTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        redo();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool PlainPastePlainTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasPlainText(source);
}

void PlainPastePlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    const QString text = plainTextOf(source);
    if (text.isEmpty() || isReadOnly())
        return;
    textCursor().insertText(text);
    ensureCursorVisible();
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Text boxes that take only plain text from the clipboard or a drop. The
// text is copied out before it is inserted: inserting changes the box, and
// the reading boxes empty the clipboard on every change, which destroys the
// data being pasted. An empty or foreign clipboard pastes nothing.
// The rich-text box also redoes with Ctrl+Y, beside the platform's own redo
// keys (on Linux desktops Ctrl+Shift+Z only): users expect both.
// In the rich-text box Return replaces the selection by a paragraph end in
// one step of the undo history, also in an empty paragraph.
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

template<class Box>
class PlainPaste : public Box
{
public:
    using Box::Box;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData *source) override
    {
        // Copied out first: the insertion may empty the clipboard.
        const QString text = canInsertFromMimeData(source) ? source->text() : QString();
        if (text.isEmpty() || this->isReadOnly())
            return;
        this->textCursor().insertText(text);
        this->ensureCursorVisible();
    }
};

class PlainPasteTextEdit : public PlainPaste<QTextEdit>
{
public:
    using PlainPaste::PlainPaste;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

using PlainPastePlainTextEdit = PlainPaste<QPlainTextEdit>;

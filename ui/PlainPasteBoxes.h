#pragma once
// Text boxes that take only plain text from the clipboard or a drop. The
// text is copied out before it is inserted: inserting changes the box, and
// the reading boxes empty the clipboard on every change, which destroys the
// data being pasted. An empty or foreign clipboard pastes nothing.
// The rich-text box also redoes with Ctrl+Y, beside the platform's own redo
// keys (on Linux desktops Ctrl+Shift+Z only): users expect both.
// In the rich-text box Return replaces the selection by a paragraph end in
// one step of the undo history, also in an empty paragraph.
#include <QPlainTextEdit>
#include <QTextEdit>

class PlainPasteTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class PlainPastePlainTextEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

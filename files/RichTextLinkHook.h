#pragma once
// Web addresses in a rich-text box become links; pressing the left mouse
// button on one opens it in the browser, and the box still places its caret.
// One hook at a time, installed when the box's window opens and removed when
// it closes.
#include <QString>

class QTextEdit;
class QWidget;

void HookRichTextLinks(QTextEdit *richText, QWidget *form);
void UnhookRichTextLinks();
bool richTextLinksHooked();

namespace RichTextLinks {
// Longest address handed on; a longer link is cut to this many characters.
constexpr int MaxAddressLength = 1023;

// The web address a link text stands for ("www." forms as http), or "" when
// the text is not a web address at all.
QString webAddressFor(const QString &linkText);

// Spans of the web addresses in one block of text: (start, length) pairs.
QList<std::pair<int, int>> findAddresses(const QString &text);
} // namespace RichTextLinks

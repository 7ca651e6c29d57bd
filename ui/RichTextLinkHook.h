// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Web addresses in a rich-text box become links; pressing the left mouse
// button on one opens it in the browser, and the box still places its caret.
// The window that holds the box owns the hook: it hooks when it opens and
// unhooks when it closes, and the hook never outlives it.
#include "files/WebAddresses.h"

#include <QPointF>
#include <QPointer>

class QTextEdit;
class QWidget;

class RichTextLinkHook
{
public:
    RichTextLinkHook() = default;
    ~RichTextLinkHook() { UnhookRichTextLinks(); }
    RichTextLinkHook(const RichTextLinkHook &) = delete;
    RichTextLinkHook &operator=(const RichTextLinkHook &) = delete;

    // One box at a time: hooking again before unhooking does nothing.
    void HookRichTextLinks(QTextEdit *richText);
    // Without a hook, does nothing.
    void UnhookRichTextLinks();
    bool hooked() const { return !m_hook.isNull(); }

private:
    QPointer<QObject> m_hook;
};

namespace RichTextLinks {
// The address a click at `point` of the box's viewport opens, or "".
QString addressAt(const QTextEdit *box, const QPointF &point);
} // namespace RichTextLinks

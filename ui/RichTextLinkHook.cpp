// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "RichTextLinkHook.h"

#include "ui/Launchers.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

namespace {

// The addresses of one block, kept with it for clicks and the pointer.
class BlockLinks : public QTextBlockUserData
{
public:
    explicit BlockLinks(QList<WebAddresses::AddressRange> ranges)
        : ranges(std::move(ranges))
    {
    }
    QList<WebAddresses::AddressRange> ranges;
};

// Shows addresses as links. The look is a display format of each block's
// layout, not a change of the text's own formats, so marking never enters the
// undo history, never edits the fragments of the text, and only the blocks
// that changed are marked again.
class LinkMarker : public QObject
{
public:
    explicit LinkMarker(QTextDocument *doc)
        : QObject(doc)
        , m_doc(doc)
    {
        m_change = connect(doc, &QTextDocument::contentsChange, this,
                           [this](int from, int, int added) { mark(from, added); });
        mark(0, doc->characterCount());
    }

    ~LinkMarker() override
    {
        disconnect(m_change);
        if (!m_doc)
            return;
        m_marking = true;
        for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
            if (block.userData()) {
                block.setUserData(nullptr);
                block.layout()->clearFormats();
                m_doc->markContentsDirty(block.position(), block.length());
            }
        }
    }

private:
    void mark(int from, int added)
    {
        if (m_marking || !m_doc)
            return;
        m_marking = true; // redrawing a marked block reports a change again
        const QTextBlock last = m_doc->findBlock(from + added);
        for (QTextBlock block = m_doc->findBlock(from); block.isValid(); block = block.next()) {
            markBlock(block);
            if (block == last)
                break;
        }
        m_marking = false;
    }

    void markBlock(QTextBlock block)
    {
        QList<WebAddresses::AddressRange> ranges = WebAddresses::findAddresses(block.text());
        const auto *old = dynamic_cast<const BlockLinks *>(block.userData());
        if (old ? old->ranges == ranges : ranges.isEmpty())
            return;
        QTextCharFormat link;
        link.setFontUnderline(true);
        link.setForeground(QColor(0, 0, 255));
        QList<QTextLayout::FormatRange> formats;
        for (const WebAddresses::AddressRange &range : std::as_const(ranges))
            formats.append({range.start, range.length, link});
        block.layout()->setFormats(formats);
        block.setUserData(ranges.isEmpty() ? nullptr : new BlockLinks(std::move(ranges)));
        m_doc->markContentsDirty(block.position(), block.length());
    }

    QPointer<QTextDocument> m_doc;
    QMetaObject::Connection m_change;
    bool m_marking = false;
};

// Opens a link on a left press and shows the pointing hand over links.
// Events are only watched, never eaten.
class LinkHook : public QObject
{
public:
    explicit LinkHook(QTextEdit *box)
        : m_box(box)
        , m_viewport(box->viewport())
        , m_marker(new LinkMarker(box->document()))
    {
        // A box destroyed while hooked takes the hook with it.
        connect(box, &QObject::destroyed, this, [this] { deleteLater(); });
        box->viewport()->installEventFilter(this);
        box->viewport()->setMouseTracking(true);
    }

    ~LinkHook() override
    {
        if (m_viewport) {
            m_viewport->removeEventFilter(this);
            m_viewport->unsetCursor();
        }
        delete m_marker.data(); // takes its display formats with it
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only mouse events reach m_box: the viewport also reports while the
        // box is being destroyed, when the box is no longer a QTextEdit.
        if (watched != m_viewport || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            || !m_box)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QString address = RichTextLinks::addressAt(m_box, mouse->position());
                if (!address.isEmpty())
                    OpenUrl(QUrl(address, QUrl::TolerantMode));
            }
        } else if (event->type() == QEvent::MouseMove) {
            // The pointer shows what a press would do; moving opens nothing.
            const QPointF point = static_cast<QMouseEvent *>(event)->position();
            const bool overLink = !RichTextLinks::addressAt(m_box, point).isEmpty();
            m_viewport->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
        return false; // the box goes on as for any click
    }

private:
    QPointer<QTextEdit> m_box;
    QPointer<QWidget> m_viewport;
    QPointer<LinkMarker> m_marker;
};

} // namespace

namespace RichTextLinks {
QString addressAt(const QTextEdit *box, const QPointF &point)
{
    const QTextDocument *doc = box->document();
    const QPointF inDocument = point + QPointF(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    const int position = doc->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    if (position < 0)
        return {};
    const QTextBlock block = doc->findBlock(position);
    const auto *links = dynamic_cast<const BlockLinks *>(block.userData());
    if (!links)
        return {};
    const int offset = position - block.position();
    for (const WebAddresses::AddressRange &range : links->ranges) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.address;
    }
    return {};
}
} // namespace RichTextLinks

void RichTextLinkHook::HookRichTextLinks(QTextEdit *richText)
{
    if (!richText || m_hook)
        return;
    m_hook = new LinkHook(richText);
}

void RichTextLinkHook::UnhookRichTextLinks()
{
    delete m_hook.data(); // takes its display formats with it; nothing when not hooked
    m_hook = nullptr;
}

#include "RichTextLinkHook.h"

#include "web/Launchers.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace RichTextLinks {

QList<std::pair<int, int>> findAddresses(const QString &text)
{
    // Only web addresses: http, https, and bare "www." names.
    static const QRegularExpression address(
        QStringLiteral(R"((?<![\w@.\-/])(?:https?://|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<std::pair<int, int>> spans;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString found = match.captured();
        // Sentence punctuation after an address is not part of it.
        while (!found.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(found.back()))
            found.chop(1);
        if (found.size() > 4 && !found.endsWith(QLatin1String("://")))
            spans.append({int(match.capturedStart()), int(found.size())});
    }
    return spans;
}

QString webAddressFor(const QString &linkText)
{
    const QString text = linkText.left(MaxAddressLength);
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return text;
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + text;
    return {};
}

} // namespace RichTextLinks

namespace {

// Marks addresses as links as the text changes, and opens a link on a left
// press. Events are only watched, never eaten.
class LinkHook : public QObject
{
public:
    explicit LinkHook(QTextEdit *box)
        : m_box(box)
        , m_viewport(box->viewport())
    {
        // A box destroyed while hooked takes the hook with it.
        connect(box, &QObject::destroyed, this, [this] { deleteLater(); });
        box->viewport()->installEventFilter(this);
        box->viewport()->setMouseTracking(true);
        m_change = connect(box->document(), &QTextDocument::contentsChange, this,
                           [this](int from, int removed, int added) { markLinks(from, removed, added); });
        markLinks(0, 0, box->document()->characterCount());
    }

    ~LinkHook() override
    {
        if (m_viewport) {
            m_viewport->removeEventFilter(this);
            m_viewport->unsetCursor();
        }
        disconnect(m_change);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_box || watched != m_viewport)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QString address = RichTextLinks::webAddressFor(m_box->anchorAt(mouse->position().toPoint()));
                if (!address.isEmpty())
                    OpenUrl(QUrl(address, QUrl::TolerantMode));
            }
        } else if (event->type() == QEvent::MouseMove) {
            // The pointer shows what a press would do; moving opens nothing.
            const bool overLink = !m_box->anchorAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isEmpty();
            m_box->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
        return false; // the box goes on as for any click
    }

private:
    void markLinks(int from, int /*removed*/, int added)
    {
        if (m_marking || !m_box)
            return;
        m_marking = true;
        QTextDocument *doc = m_box->document();
        QTextBlock block = doc->findBlock(from);
        const QTextBlock end = doc->findBlock(from + added).next();
        for (; block.isValid() && block != end; block = block.next())
            markBlock(block);
        m_marking = false;
    }

    void markBlock(const QTextBlock &block)
    {
        const QString text = block.text();
        // Text typed after a link must not inherit it: clear, then mark again.
        QTextCursor cursor(block);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            QTextCharFormat plain;
            plain.setAnchor(false);
            plain.setAnchorHref(QString());
            plain.setFontUnderline(false);
            plain.setForeground(m_box->palette().text());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(plain);
        }
        for (const auto &[start, length] : RichTextLinks::findAddresses(text)) {
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(start, length));
            link.setFontUnderline(true);
            link.setForeground(QColor(0, 0, 255));
            cursor.setPosition(block.position() + start);
            cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
    }

    QPointer<QTextEdit> m_box;
    QPointer<QWidget> m_viewport;
    QMetaObject::Connection m_change;
    bool m_marking = false;
};

QPointer<LinkHook> &currentHook()
{
    static QPointer<LinkHook> hook;
    return hook;
}

} // namespace

void HookRichTextLinks(QTextEdit *richText, QWidget *form)
{
    Q_UNUSED(form); // Qt delivers the box's own mouse events; no parent window is needed
    if (!richText || currentHook())
        return; // one hook at a time
    currentHook() = new LinkHook(richText);
}

void UnhookRichTextLinks()
{
    if (!currentHook())
        return;
    delete currentHook().data();
    currentHook() = nullptr;
}

bool richTextLinksHooked()
{
    return !currentHook().isNull();
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Accessibility.h"

#include "LinkLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>

namespace Accessibility {
namespace {

// Marks kept on the widgets themselves, so that they go with them.
constexpr char KindProperty[] = "qvAccessibleKind";
constexpr char LabelledByProperty[] = "qvLabelledBy";
constexpr char LabelForProperty[] = "qvLabelFor";

enum class Kind { None, Link, RelatedLabel, ParentOfLeftOut, LeftOut, CleanText, ChoiceList };

Kind kindOf(const QObject *object)
{
    return Kind(object->property(KindProperty).toInt());
}

QObject *relatedObject(const QObject *object, const char *property)
{
    return object->property(property).value<QObject *>();
}

// Tells the program's interfaces from the ones Qt makes.
class OwnInterface
{
public:
    virtual ~OwnInterface() = default;
};

QString labelText(const QLabel *label)
{
    if (!label->accessibleName().isEmpty())
        return label->accessibleName();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

class LinkInterface : public QAccessibleWidget, public OwnInterface
{
public:
    explicit LinkInterface(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labelText(link()) : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (link()->isEnabled() && link()->isVisible())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (link()->isEnabled() && link()->isVisible())
                link()->activate();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

class RelatedLabelInterface : public QAccessibleWidget, public OwnInterface
{
public:
    explicit RelatedLabelInterface(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
        , m_labelledBy(relatedObject(label, LabelledByProperty))
        , m_labelFor(relatedObject(label, LabelForProperty))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labelText(static_cast<QLabel *>(widget())) : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // Each pair says what the other object is to this one.
        if ((match & QAccessible::Label) && m_labelledBy)
            if (QAccessibleInterface *other = QAccessible::queryAccessibleInterface(m_labelledBy))
                found.append({other, QAccessible::Label});
        if ((match & QAccessible::Labelled) && m_labelFor)
            if (QAccessibleInterface *other = QAccessible::queryAccessibleInterface(m_labelFor))
                found.append({other, QAccessible::Labelled});
        return found;
    }

private:
    QPointer<QObject> m_labelledBy;
    QPointer<QObject> m_labelFor;
};

// A plain widget whose children are those Qt lists, less the ones left out.
class FilteredChildrenInterface : public QAccessibleWidget, public OwnInterface
{
public:
    explicit FilteredChildrenInterface(QWidget *widget)
        : QAccessibleWidget(widget)
    {
    }

    int childCount() const override { return int(kept().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = kept();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const QList<QAccessibleInterface *> children = kept();
        for (int i = 0; i < children.size(); ++i)
            if (children.at(i)->object() == child->object())
                return i;
        return -1;
    }

private:
    QList<QAccessibleInterface *> kept() const
    {
        QList<QAccessibleInterface *> children;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (c && !(c->object() && kindOf(c->object()) == Kind::LeftOut))
                children.append(c);
        }
        return children;
    }
};

// Where the piece of text of a boundary type before, at or after a position
// begins and ends, as a text interface reports it: empty past either end.
enum class Piece { Before, At, After };
QPair<int, int> pieceAround(QTextCursor at, int length, QAccessible::TextBoundaryType type, Piece which)
{
    const QPair<int, int> here = QAccessible::qAccessibleTextBoundaryHelper(at, type);
    if (which == Piece::Before) {
        if (here.first <= 0)
            return {0, 0};
        at.setPosition(here.first - 1);
        return QAccessible::qAccessibleTextBoundaryHelper(at, type);
    }
    if (which == Piece::After) {
        if (here.second >= length)
            return {length, length};
        at.setPosition(here.second);
        return QAccessible::qAccessibleTextBoundaryHelper(at, type);
    }
    return here;
}

// A text interface whose pieces before, at and after an offset all come
// from one function of the class that holds the text.
class PiecewiseText : public QAccessibleTextInterface
{
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, Piece::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, Piece::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, Piece::At, start, end);
    }

protected:
    virtual QString piece(int offset, QAccessible::TextBoundaryType type, Piece which, int *start, int *end) const = 0;
};

class CleanTextInterface : public QAccessibleWidget,
                           public PiecewiseText,
                           public QAccessibleEditableTextInterface,
                           public OwnInterface
{
public:
    explicit CleanTextInterface(QTextEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, text);
        if (!box()->isReadOnly())
            box()->setPlainText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !box()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Selection and cursor.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        const QTextCursor c = box()->textCursor();
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor c = box()->textCursor();
        c.clearSelection();
        box()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setTextCursor(range(start, end));
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override { box()->setTextCursor(range(position, position)); }

    // Text.
    QString text(int start, int end) const override { return cleanDocumentText(box(), start, end); }
    int characterCount() const override
    {
        QTextCursor c(box()->document());
        c.movePosition(QTextCursor::End);
        return c.position();
    }

    // Geometry, in screen coordinates.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QRect here = box()->cursorRect(range(offset, offset));
        const QRect next = box()->cursorRect(range(offset + 1, offset + 1));
        int width = next.left() - here.left();
        if (next.top() != here.top() || width <= 0) {
            const QTextCursor c = range(offset, offset + 1);
            width = QFontMetrics(c.charFormat().font()).horizontalAdvance(c.selectedText());
        }
        const QRect r(here.left(), here.top(), std::max(width, 1), here.height());
        return QRect(box()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint p = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(p))
            return -1;
        return box()->cursorForPosition(p).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        const QRect r = box()->cursorRect(range(start, start)).united(box()->cursorRect(range(end, end)));
        const QRect view = box()->viewport()->rect();
        QScrollBar *v = box()->verticalScrollBar();
        if (r.top() < view.top())
            v->setValue(v->value() + r.top() - view.top());
        else if (r.bottom() > view.bottom())
            v->setValue(v->value() + std::min(r.bottom() - view.bottom(), r.top() - view.top()));
        QScrollBar *h = box()->horizontalScrollBar();
        if (r.left() < view.left())
            h->setValue(h->value() + r.left() - view.left());
        else if (r.right() > view.right())
            h->setValue(h->value() + std::min(r.right() - view.right(), r.left() - view.left()));
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1 || offset == count)
            offset = std::max(count - 1, 0);
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        const QTextBlock block = box()->document()->findBlock(offset);
        *start = block.position();
        *end = block.position() + std::max(block.length() - 1, 0);
        QTextCharFormat format = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.contains(offset)) {
                format = f.charFormat();
                *start = f.position();
                *end = f.position() + f.length();
                break;
            }
        }
        *end = std::max(*end, *start);
        const QFont font = format.font();
        QString attrs = QStringLiteral("font-family:\"%1\";").arg(font.family());
        if (font.pointSize() > 0)
            attrs += QStringLiteral("font-size:%1pt;").arg(font.pointSize());
        attrs += QStringLiteral("font-weight:%1;").arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
        attrs +=
            QStringLiteral("font-style:%1;").arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
        if (font.underline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            attrs += QStringLiteral("text-underline-style:solid;text-underline-type:single;");
        return attrs;
    }

    // Editing, unless the box is read-only.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        QTextCursor c = range(start, end);
        c.insertText(text);
    }

private:
    QTextEdit *box() const { return static_cast<QTextEdit *>(widget()); }

    QTextCursor range(int start, int end) const
    {
        const int last = characterCount();
        QTextCursor c(box()->document());
        c.setPosition(std::clamp(start, 0, last));
        c.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
        return c;
    }

    QString piece(int offset, QAccessible::TextBoundaryType type, Piece which, int *start, int *end) const override
    {
        const QPair<int, int> span = pieceAround(range(offset, offset), characterCount(), type, which);
        *start = span.first;
        *end = span.second;
        return text(span.first, span.second);
    }
};

// A drop-down list named by what it asks for, whose value is the entry
// chosen. Its text is that entry too: a screen reader that finds no chosen
// child reads a list's value from its text.
class ChoiceListInterface : public QAccessibleWidget, public PiecewiseText, public OwnInterface
{
public:
    explicit ChoiceListInterface(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return list()->accessibleName();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The entries are the rows of the list that drops down.
    int childCount() const override { return list()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && list()->view() && child->object() == list()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.hasPopup = true;
        s.expanded = list()->view() && list()->view()->isVisible();
        s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The text: the chosen entry, read-only, with the caret at its start.
    QString text(int start, int end) const override
    {
        const QString all = list()->currentText();
        const int from = std::clamp(std::min(start, end), 0, int(all.size()));
        const int to = std::clamp(std::max(start, end), 0, int(all.size()));
        return all.mid(from, to - from);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }

    QString piece(int offset, QAccessible::TextBoundaryType type, Piece which, int *start, int *end) const override
    {
        QTextDocument document(list()->currentText());
        QTextCursor at(&document);
        at.setPosition(std::clamp(offset, 0, characterCount()));
        const QPair<int, int> span = pieceAround(at, characterCount(), type, which);
        *start = span.first;
        *end = span.second;
        return text(span.first, span.second);
    }
};

// Tells a screen reader the entry a list now shows, as a list whose entries
// it could walk would: the entry's row becomes the object in focus. Only for
// a list that has the focus and is not dropped down: a dropped-down list's
// rows say so themselves.
void announceChosenEntry(QComboBox *list)
{
    if (!QAccessible::isActive() || !list->hasFocus() || !list->view() || list->view()->isVisible())
        return;
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list->view());
    QAccessibleTableInterface *table = rows ? rows->tableInterface() : nullptr;
    QAccessibleInterface *row = table ? table->cellAt(list->currentIndex(), list->modelColumn()) : nullptr;
    if (!row)
        return;
    QAccessibleEvent event(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    switch (kindOf(object)) {
    case Kind::Link:
        if (auto *label = qobject_cast<LinkLabel *>(object))
            return new LinkInterface(label);
        break;
    case Kind::RelatedLabel:
        if (auto *label = qobject_cast<QLabel *>(object))
            return new RelatedLabelInterface(label);
        break;
    case Kind::ParentOfLeftOut:
        if (auto *widget = qobject_cast<QWidget *>(object))
            return new FilteredChildrenInterface(widget);
        break;
    case Kind::CleanText:
        if (auto *box = qobject_cast<QTextEdit *>(object))
            return new CleanTextInterface(box);
        break;
    case Kind::ChoiceList:
        if (auto *list = qobject_cast<QComboBox *>(object))
            return new ChoiceListInterface(list);
        break;
    case Kind::None:
    case Kind::LeftOut:
        break;
    }
    return nullptr;
}

// Factories installed last are asked first: installed again on each mark,
// the program's stays in front of any Qt installed since.
void installFactory()
{
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

// An interface made before the mark (by an event sent while the widget was
// being built, or a query) stays cached; it is dropped so the next query
// makes the program's own.
void mark(QObject *object, Kind kind)
{
    installFactory();
    object->setProperty(KindProperty, int(kind));
    if (kind == Kind::LeftOut)
        return; // keeps the interface Qt gives it
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(object);
    if (existing && !dynamic_cast<OwnInterface *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

bool isFrameMark(QChar c)
{
    return c == QChar(0xfdd0) || c == QChar(0xfdd1); // a frame's or table cell's start, a frame's end
}

} // namespace

void exposeAsLink(LinkLabel *label)
{
    mark(label, Kind::Link);
}

void labelWith(QLabel *value, QLabel *caption)
{
    value->setProperty(LabelledByProperty, QVariant::fromValue<QObject *>(caption));
    caption->setProperty(LabelForProperty, QVariant::fromValue<QObject *>(value));
    mark(value, Kind::RelatedLabel);
    mark(caption, Kind::RelatedLabel);
}

void leaveOutOfTree(QWidget *part)
{
    QWidget *parent = part->parentWidget();
    Q_ASSERT(parent && parent->metaObject() == &QWidget::staticMetaObject);
    mark(part, Kind::LeftOut);
    mark(parent, Kind::ParentOfLeftOut);
}

void exposeCleanText(QTextEdit *box)
{
    mark(box, Kind::CleanText);
}

void exposeAsChoiceList(QComboBox *list)
{
    mark(list, Kind::ChoiceList);
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { announceChosenEntry(list); });
}

QString cleanDocumentText(const QTextEdit *box, int start, int end)
{
    QTextDocument *document = box->document();
    // The raw text, not a cursor's selection: a selection that reaches into
    // a table grows to whole cells.
    const QString raw = document->toRawText();
    QTextCursor last(document);
    last.movePosition(QTextCursor::End);
    const int length = std::min(last.position(), int(raw.size()));
    const int from = std::clamp(std::min(start, end), 0, length);
    const int to = std::clamp(std::max(start, end), 0, length);
    QString text = raw.mid(from, to - from);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar &ch = text[i];
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) {
            ch = QLatin1Char('\n');
        } else if (isFrameMark(ch)) {
            // A mark before a cell that is not first in its row parts two
            // cells of one row; any other ends a line.
            const int next = from + int(i) + 1;
            QTextCursor at(document);
            at.setPosition(std::min(next, length));
            const QTextTable *table = at.currentTable();
            const QTextTableCell cell = table ? table->cellAt(next) : QTextTableCell();
            const bool sameRow = cell.isValid() && cell.firstPosition() == next && cell.column() > 0;
            ch = sameRow ? QLatin1Char('\t') : QLatin1Char('\n');
        } else if (ch.isNonCharacter()) {
            ch = QChar::ReplacementCharacter;
        } else if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                   && QChar::isNonCharacter(QChar::surrogateToUcs4(ch, text[i + 1]))) {
            ch = QChar::ReplacementCharacter;
            text[++i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

} // namespace Accessibility

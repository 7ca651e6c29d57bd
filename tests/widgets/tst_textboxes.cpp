// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The program's text boxes as a user meets them: pasting from an empty or
// foreign clipboard, and web addresses typed key by key into the
// save-and-print window's box.
#include "WidgetTestSupport.h"
#include "ui/RichTextLinkHook.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

class tst_TextBoxes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Harness::install(); }
    void cleanup();

    void pasteNeverCrashes_data();
    void pasteNeverCrashes();

    void typedAddressesBecomeLinks_data();
    void typedAddressesBecomeLinks();
    void typedAddressesWithAScreenReader_data() { typedAddressesBecomeLinks_data(); }
    void typedAddressesWithAScreenReader();
    void linksOpenWhatTheyShow();
    void bracketedAddressOpensWhole();
    void undoAndRedoGiveBackHeldTexts_data();
    void undoAndRedoGiveBackHeldTexts();
    void redoWithEitherChord_data();
    void redoWithEitherChord();
    void largeParagraphStaysQuick();

private:
    void typeScript(QTextEdit *box, const QStringList &script);
    std::function<void(QTextEdit *)> m_afterKey; // runs after every key, when set
};

void tst_TextBoxes::cleanup()
{
    m_afterKey = {};
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    Harness::reset();
    QGuiApplication::clipboard()->clear();
}

// The box named `name` in the window that holds it, shown and focused.
static QWidget *showBox(const QString &name)
{
    QWidget *window = nullptr;
    if (name == QLatin1String("RTB") || name.startsWith(QLatin1String("txtTraits"))) {
        Harness::program().proceed({"Ann", 7, 3, 1980});
        frmVexoraResult &result = Harness::program().result();
        result.show();
        window = &result;
        if (name == QLatin1String("RTB"))
            window = &Harness::program().save(&result); // shown modeless here: the test drives it
    } else {
        window = &Harness::program().nagScreen();
    }
    window->show();
    window->activateWindow();
    QV_VERIFY_ACTIVE(window);
    auto *box = window->findChild<QWidget *>(name);
    if (box)
        box->setFocus();
    return box;
}

static QString textOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QTextEdit *>(box))
        return edit->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return qobject_cast<QLineEdit *>(box)->text();
}

static QWidget *mouseTarget(QWidget *box)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        return area->viewport();
    return box;
}

void tst_TextBoxes::pasteNeverCrashes_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("takesText");
    const QStringList boxes{"RTB", "txtMessage", "txtName", "txtEmail", "txtTraits_0"};
    const QStringList clipboards{"emptied by the program", "picture only", "html only", "plain text"};
    // The middle button pastes the selection clipboard, which X11 has and the
    // offscreen platform does not: the X11 run of this test pastes with it.
    QStringList gestures{"Ctrl+V", "Shift+Insert"};
    if (QGuiApplication::clipboard()->supportsSelection())
        gestures << QStringLiteral("middle click");
    for (const QString &box : boxes) {
        for (const QString &clipboard : clipboards) {
            for (const QString &gesture : gestures) {
                const bool takesText = clipboard == QLatin1String("plain text") && box != QLatin1String("txtTraits_0");
                QTest::addRow("%s, %s, %s", qPrintable(box), qPrintable(clipboard), qPrintable(gesture))
                    << box << clipboard << gesture << takesText;
            }
        }
    }
}

// Type a letter, then paste what the clipboard holds: an empty or foreign
// clipboard pastes nothing, plain text is pasted as typed text.
void tst_TextBoxes::pasteNeverCrashes()
{
    QFETCH(QString, boxName);
    QFETCH(QString, clipboard);
    QFETCH(QString, gesture);
    QFETCH(bool, takesText);
    const bool selection = gesture == QLatin1String("middle click");
    QClipboard *board = QGuiApplication::clipboard();
    const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;

    QWidget *box = showBox(boxName);
    QVERIFY2(box, qPrintable(boxName));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A);
    const QString before = textOf(box);

    auto *data = new QMimeData;
    if (clipboard == QLatin1String("picture only")) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
    } else if (clipboard == QLatin1String("html only")) {
        data->setData(QStringLiteral("text/html"), "<b>bold</b><img src=\"file:///etc/passwd\">");
    } else {
        data->setText(QStringLiteral("pasted"));
    }
    board->setMimeData(data, mode);
    if (clipboard == QLatin1String("emptied by the program")) {
        // The reading boxes empty the clipboard on every change; the others are emptied here.
        QTest::keyClick(box, Qt::Key_B);
        board->clear(mode);
    }
    const QString typed = textOf(box);

    if (gesture == QLatin1String("Ctrl+V"))
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else if (gesture == QLatin1String("Shift+Insert"))
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(mouseTarget(box), Qt::MiddleButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();

    const QString after = textOf(box);
    if (takesText) {
        QVERIFY2(after.contains(QLatin1String("pasted")), qPrintable(after.right(80)));
        QCOMPARE(after.size(), typed.size() + 6);
    } else {
        QCOMPARE(after, typed);
    }
    QVERIFY(!after.contains(QLatin1String("bold")));
    Q_UNUSED(before);
}

// Each key is answered, however long the text: an endless loop, or work
// that grows with the square of a long pasted text, takes far longer than
// this bound, which a loaded machine with a sanitizer build stays well
// within. Speed itself is for the benchmarks.
constexpr qint64 KeyLimitMs = 15000;

// A script of user actions: text is typed one key at a time; "{name}" is a
// key or gesture: {bs}, {del}, {left}, {right}, {home}, {end}, {top} (Ctrl+Home),
// {enter}, {undo}, and "{paste N}" pastes N copies of "www.a.example/x "
// through the clipboard.
void tst_TextBoxes::typeScript(QTextEdit *box, const QStringList &script)
{
    QElapsedTimer timer;
    const auto timed = [&](const QString &what, const std::function<void()> &action) {
        timer.start();
        action();
        if (m_afterKey)
            m_afterKey(box);
        const qint64 ms = timer.elapsed();
        QVERIFY2(ms < KeyLimitMs, qPrintable(QStringLiteral("%1 took %2 ms").arg(what).arg(ms)));
    };
    for (const QString &step : script) {
        if (!step.startsWith(QLatin1Char('{')) || !step.endsWith(QLatin1Char('}'))) {
            for (const QChar c : step) {
                timed(QStringLiteral("key '%1'").arg(c), [&] { QTest::keyClicks(box, QString(c)); });
                if (QTest::currentTestFailed())
                    return;
            }
            continue;
        }
        static const QHash<QString, std::pair<int, Qt::KeyboardModifiers>> keys{
            {"{bs}", {Qt::Key_Backspace, {}}},
            {"{del}", {Qt::Key_Delete, {}}},
            {"{left}", {Qt::Key_Left, {}}},
            {"{right}", {Qt::Key_Right, {}}},
            {"{home}", {Qt::Key_Home, {}}},
            {"{end}", {Qt::Key_End, {}}},
            {"{top}", {Qt::Key_Home, Qt::ControlModifier}},
            {"{enter}", {Qt::Key_Return, {}}},
            {"{undo}", {Qt::Key_Z, Qt::ControlModifier}},
        };
        if (step.startsWith(QLatin1String("{paste "))) {
            const QString text = QStringLiteral("www.a.example/x ").repeated(step.mid(7).chopped(1).toInt());
            QGuiApplication::clipboard()->setText(text);
            timed(QStringLiteral("paste"), [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
        } else {
            QVERIFY2(keys.contains(step), qPrintable(step));
            const auto [key, modifiers] = keys.value(step);
            timed(step, [&] { QTest::keyClick(box, Qt::Key(key), modifiers); });
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// The texts shown as links, in document order.
static QStringList shownLinks(const QTextEdit *box)
{
    QStringList links;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        std::sort(formats.begin(), formats.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
        for (const QTextLayout::FormatRange &range : formats) {
            if (range.format.fontUnderline())
                links << block.text().mid(range.start, range.length);
        }
        // The text's own formats carry no link: those would enter the undo history.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor() || it.fragment().charFormat().fontUnderline())
                links << QStringLiteral("<document format at %1>").arg(it.fragment().position());
        }
    }
    return links;
}

void tst_TextBoxes::typedAddressesBecomeLinks_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("two addresses, then a full stop")
        << QStringList{"see www.a.example and https://b", "."} << "see www.a.example and https://b."
        << QStringList{"www.a.example", "https://b"};
    QTest::newRow("two bare www addresses")
        << QStringList{"www.a.org www.b.org"} << "www.a.org www.b.org" << QStringList{"www.a.org", "www.b.org"};
    QTest::newRow("three addresses, punctuation touching")
        << QStringList{"(www.a.org), https://c.example/x; http://d.example!"}
        << "(www.a.org), https://c.example/x; http://d.example!"
        << QStringList{"www.a.org", "https://c.example/x", "http://d.example"};
    QTest::newRow("address edited in its middle") << QStringList{"go www.abc.org now",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{left}",
                                                                 "{bs}",
                                                                 "{bs}",
                                                                 "XY",
                                                                 " "}
                                                  << "go www.aXY .org now" << QStringList{"www.aXY"};
    QTest::newRow("shortened by Backspace to its prefix")
        << QStringList{"www.a.org", "{bs}", "{bs}", "{bs}", "{bs}", "{bs}"} << "www." << QStringList{};
    QTest::newRow("deleted whole, text after it plain")
        << QStringList{"x www.a.org y", "{home}", "{right}", "{right}", "{del}", "{del}", "{del}",
                       "{del}",         "{del}",  "{del}",   "{del}",   "{del}", "{del}"}
        << "x  y" << QStringList{};
    QTest::newRow("typing undone brings the link back")
        << QStringList{"www.a.org", " b", "{bs}", "{bs}", "{undo}"} << "www.a.org b" << QStringList{"www.a.org"};
    QTest::newRow("line ends split addresses")
        << QStringList{"www.a.org", "{enter}", "https://b.example", "{enter}", "{enter}", "end"}
        << "www.a.org\nhttps://b.example\n\nend" << QStringList{"www.a.org", "https://b.example"};
    QTest::newRow("words typed after a link stay plain")
        << QStringList{"www.a.org", " and more words"} << "www.a.org and more words" << QStringList{"www.a.org"};
    QTest::newRow("@ typed into the host unmarks it")
        << QStringList{"www.good.example", "@evil.example"} << "www.good.example@evil.example" << QStringList{};
    QTest::newRow("bracketed page name inside a sentence's brackets")
        << QStringList{"(see https://example.org/wiki/Aries_(astrology))."}
        << "(see https://example.org/wiki/Aries_(astrology))."
        << QStringList{"https://example.org/wiki/Aries_(astrology)"};
    QTest::newRow("large paste, then typing")
        << QStringList{"{paste 1024}", "www.z.org"}
        << QStringLiteral("www.a.example/x ").repeated(1024) + QStringLiteral("www.z.org")
        << (QStringList() << QStringList(1024, QStringLiteral("www.a.example/x")) << QStringLiteral("www.z.org"));
}

void tst_TextBoxes::typedAddressesBecomeLinks()
{
    QFETCH(QStringList, script);
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    box->clear(); // from an empty box, so that undo has a known end
    box->document()->clearUndoRedoStacks();
    auto *save = qobject_cast<frmSave *>(box->window());
    QVERIFY(save && save->linkHook().hooked());

    typeScript(box, script);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(shownLinks(box), links);

    // Undo still works: Ctrl+Z walks back to the empty box.
    for (int press = 0; press < 3000 && box->document()->isUndoAvailable(); ++press)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(shownLinks(box), QStringList());
}

// What a screen reader does: read the text and its formats around the caret
// after every key, and on every change it is told of where the platform has
// an accessibility bridge to tell it.
static int screenReaderReads = 0;

static void readLikeAScreenReader(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    if (!text)
        return;
    const int count = text->characterCount();
    const int caret = text->cursorPosition();
    [[maybe_unused]] const QString all = text->text(0, count);
    int start = 0;
    int end = 0;
    for (int at : {0, qMax(0, caret - 1), caret, qMax(0, count - 1)}) [[maybe_unused]]
        const QString attributes = text->attributes(at, &start, &end);
    ++screenReaderReads;
}

void tst_TextBoxes::typedAddressesWithAScreenReader()
{
    screenReaderReads = 0;
    QAccessible::installUpdateHandler(
        [](QAccessibleEvent *event) { readLikeAScreenReader(event->accessibleInterface()); });
    QAccessible::setActive(true);
    m_afterKey = [](QTextEdit *box) { readLikeAScreenReader(QAccessible::queryAccessibleInterface(box)); };
    typedAddressesBecomeLinks();
    QVERIFY(screenReaderReads > 0);
}

// A left click on the character after `position`.
static void pressOn(QTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(cursor).center() + QPoint(2, 0));
}

void tst_TextBoxes::linksOpenWhatTheyShow()
{
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("www.a.org www.b.org"));
    const auto pressOn = [box](int position) { ::pressOn(box, position); };
    pressOn(3);
    pressOn(13);
    pressOn(9); // the blank between them
    QCOMPARE(Harness::openedUrls(),
             (QList<QUrl>{QUrl(QStringLiteral("http://www.a.org")), QUrl(QStringLiteral("http://www.b.org"))}));
    // Once the hook is removed, as the window does when it closes, nothing
    // is marked or opened any more.
    auto *save = qobject_cast<frmSave *>(box->window());
    QVERIFY(save);
    save->linkHook().UnhookRichTextLinks();
    QCOMPARE(shownLinks(box), QStringList());
    pressOn(3);
    QCOMPARE(Harness::openedUrls().size(), 2);
}

// Typed key by key, a page name in brackets opens whole, its closing bracket
// too; the sentence's own closing bracket after it opens nothing.
void tst_TextBoxes::bracketedAddressOpensWhole()
{
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    box->clear();
    const QString typed = QStringLiteral("(see https://example.org/wiki/Aries_(astrology)).");
    typeScript(box, {typed});
    if (QTest::currentTestFailed())
        return;
    const int pageBracket = int(typed.indexOf(QLatin1Char(')')));
    pressOn(box, int(typed.indexOf(QLatin1String("Aries"))));
    pressOn(box, pageBracket);
    pressOn(box, pageBracket + 1);
    const QUrl page(QStringLiteral("https://example.org/wiki/Aries_(astrology)"));
    QCOMPARE(Harness::openedUrls(), (QList<QUrl>{page, page}));
}

// Keys of the undo and redo walks. Those marked as history only move the
// caret or walk the undo history: after them the box must hold a text it
// held before.
struct WalkKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool history;
};

static const QHash<QString, WalkKey> &walkKeys()
{
    static const QHash<QString, WalkKey> keys{
        {"bs", {Qt::Key_Backspace, {}, false}},
        {"del", {Qt::Key_Delete, {}, false}},
        {"word bs", {Qt::Key_Backspace, Qt::ControlModifier, false}},
        {"enter", {Qt::Key_Return, {}, false}},
        {"undo", {Qt::Key_Z, Qt::ControlModifier, true}},
        {"redo", {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true}},
        {"ctrl+y", {Qt::Key_Y, Qt::ControlModifier, true}},
        {"all", {Qt::Key_A, Qt::ControlModifier, true}},
        {"left", {Qt::Key_Left, {}, true}},
        {"right", {Qt::Key_Right, {}, true}},
        {"up", {Qt::Key_Up, {}, true}},
        {"down", {Qt::Key_Down, {}, true}},
        {"home", {Qt::Key_Home, {}, true}},
        {"end", {Qt::Key_End, {}, true}},
        {"top", {Qt::Key_Home, Qt::ControlModifier, true}},
        {"bottom", {Qt::Key_End, Qt::ControlModifier, true}},
        {"shift+left", {Qt::Key_Left, Qt::ShiftModifier, true}},
        {"shift+right", {Qt::Key_Right, Qt::ShiftModifier, true}},
        {"shift+up", {Qt::Key_Up, Qt::ShiftModifier, true}},
        {"shift+down", {Qt::Key_Down, Qt::ShiftModifier, true}},
        {"shift+home", {Qt::Key_Home, Qt::ShiftModifier, true}},
        {"shift+end", {Qt::Key_End, Qt::ShiftModifier, true}},
        {"shift+top", {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, true}},
        {"shift+bottom", {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, true}},
    };
    return keys;
}

// A walk of `steps` random user actions over the reading, written as
// undoAndRedoGiveBackHeldTexts reads it: typing, deleting, replacing
// selections that run across lines and table cells, pasting, undo and redo.
// No page keys: Qt's Shift+PageDown never returns from some places in the
// reading's table.
static QStringList randomWalk(quint32 seed, int steps)
{
    QRandomGenerator random(seed);
    const auto pick = [&](const QStringList &from) { return from.at(qsizetype(random.bounded(int(from.size())))); };
    const auto times = [&](const QString &key, int most) {
        return QStringLiteral("{%1 %2}").arg(key).arg(1 + int(random.bounded(most)));
    };
    const QStringList typed{"a", "Mars ", "www.a.example", "(https://e.org/a_(b))", ". "};
    const QStringList edits{"{enter}",
                            "{enter 2}",
                            "{del}",
                            "{bs}",
                            "{word bs}",
                            "Venus",
                            "{paste one line}",
                            "{paste two\nlines www.q.example}"};
    const QStringList moves{"left", "right", "up", "down", "home", "end", "top", "bottom"};
    const QStringList selections{"shift+left", "shift+right", "shift+up",  "shift+down",
                                 "shift+home", "shift+end",   "shift+top", "shift+bottom"};
    QStringList walk;
    for (int step = 0; step < steps; ++step) {
        switch (random.bounded(10)) {
        case 0:
            walk << pick(typed);
            break;
        case 1:
            walk << pick(edits);
            break;
        case 2:
            walk << times(pick({"bs", "del"}), 8);
            break;
        case 3:
            walk << times(pick(moves), 5);
            break;
        case 4:
            walk << times(pick(selections), 5) << pick(edits);
            break;
        case 5:
            walk << QStringLiteral("{all}") << pick(edits);
            break;
        case 6:
        case 7:
            walk << times(QStringLiteral("undo"), 20);
            break;
        default:
            walk << times(pick({"redo", "ctrl+y"}), 20);
            break;
        }
    }
    return walk;
}

void tst_TextBoxes::undoAndRedoGiveBackHeldTexts_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QStringList>("walk"); // when empty, a random walk from the seed
    QTest::newRow("lines typed over the reading, undone, redone by Ctrl+Y")
        << quint32(0) << QStringList{"{mark reading}", "{all}",
                                     "{del}",          "Dear reader,",
                                     "{enter}",        "these lines are mine:",
                                     "{enter}",        "see https://example.org/wiki/Aries_(astrology) and",
                                     "{enter}",        "{bs 30}",
                                     "{mark typed}",   "{undo 80}",
                                     "{is reading}",   "{ctrl+y 80}",
                                     "{is typed}",     "{undo 40}",
                                     "{redo 40}",      "{is typed}"};
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("random walk, seed %u", seed) << seed << QStringList();
}

// A walk is typed into the reading, as in the window: plain text one key at
// a time; "{key}" or "{key N}" presses a key of walkKeys once or N times;
// "{paste TEXT}" pastes TEXT; "{mark NAME}" names the text held now and
// "{is NAME}" checks that the box holds it again. After every key the box holds a text (with
// its paragraphs' and characters' formats and its table) that it held
// before or that this key made: undo and redo never give back a text that
// never was.
void tst_TextBoxes::undoAndRedoGiveBackHeldTexts()
{
    QFETCH(quint32, seed);
    QFETCH(QStringList, walk);
    if (walk.isEmpty())
        walk = randomWalk(seed, 300);
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    auto *save = qobject_cast<frmSave *>(box->window());
    QVERIFY(save && save->linkHook().hooked());
    QVERIFY(box->toPlainText().contains(QLatin1String("Qel Vexora reading for Ann")));

    const auto held = [box] { return box->document()->toHtml(); };
    QSet<QString> texts{held()};
    QHash<QString, QString> marks;
    QStringList done;
    const auto where = [&] {
        const QString last = done.mid(qMax(0, int(done.size()) - 12)).join(QLatin1Char(' '));
        return QStringLiteral("seed %1: after %2 (step %3 of the walk; the last steps: %4) the box holds a "
                              "text it never held, as HTML; as plain text: %5")
            .arg(seed)
            .arg(done.last(), QString::number(done.size()), last, box->toPlainText().left(160))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, bool history) {
        QTest::keyClick(box, key, modifiers);
        const QString now = held();
        if (history)
            QVERIFY2(texts.contains(now), qPrintable(where()));
        texts.insert(now);
    };
    for (const QString &step : std::as_const(walk)) {
        done << step;
        if (!step.startsWith(QLatin1Char('{'))) {
            for (const QChar c : step) {
                QTest::keyClicks(box, QString(c));
                texts.insert(held());
            }
            continue;
        }
        const QString name = step.mid(1).chopped(1);
        if (name.startsWith(QLatin1String("mark "))) {
            marks.insert(name.mid(5), held());
        } else if (name.startsWith(QLatin1String("is "))) {
            QVERIFY2(marks.contains(name.mid(3)), qPrintable(step));
            const QString shown = box->toPlainText().left(160).replace(QLatin1Char('\n'), QLatin1String("\\n"));
            QVERIFY2(held() == marks.value(name.mid(3)),
                     qPrintable(QStringLiteral("%1 does not hold; the box holds: %2").arg(step, shown)));
        } else if (name.startsWith(QLatin1String("paste "))) {
            QGuiApplication::clipboard()->setText(name.mid(6));
            press(Qt::Key_V, Qt::ControlModifier, false);
        } else {
            const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
            const int count = blank > 0 ? name.mid(blank + 1).toInt() : 0;
            const QString keyName = count > 0 ? name.left(blank) : name;
            QVERIFY2(walkKeys().contains(keyName), qPrintable(step));
            const WalkKey key = walkKeys().value(keyName);
            for (int n = qMax(count, 1); n > 0 && !QTest::currentTestFailed(); --n)
                press(key.key, key.modifiers, key.history);
        }
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_TextBoxes::redoWithEitherChord_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Y") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

// Typing undone to the empty box comes back whole by either redo chord.
void tst_TextBoxes::redoWithEitherChord()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    box->clear();
    box->document()->clearUndoRedoStacks();
    typeScript(box, {"one www.two.example", "{bs}", "{left}", "3", "{end}", "{enter}", "four"});
    if (QTest::currentTestFailed())
        return;
    const QString typed = box->toPlainText();
    QCOMPARE(typed, QStringLiteral("one www.two.examp3l\nfour"));
    for (int press = 0; press < 100 && box->document()->isUndoAvailable(); ++press)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString());
    for (int press = 0; press < 100 && box->document()->isRedoAvailable(); ++press)
        QTest::keyClick(box, Qt::Key(key), modifiers);
    QCOMPARE(box->toPlainText(), typed);
    QCOMPARE(shownLinks(box), QStringList{"www.two.examp3l"});
}

// One 16 KB paragraph of addresses: each further key costs as little as in a short one.
void tst_TextBoxes::largeParagraphStaysQuick()
{
    auto *box = static_cast<QTextEdit *>(showBox(QStringLiteral("RTB")));
    QVERIFY(box);
    box->clear();
    typeScript(box, {"{paste 1024}", " and www.end.example", "{bs}", "{bs}", "{top}", "www.start.org "});
    if (QTest::currentTestFailed())
        return;
    const QStringList links = shownLinks(box);
    QCOMPARE(links.size(), 1026);
    QCOMPARE(links.first(), QStringLiteral("www.start.org"));
    QCOMPARE(links.last(), QStringLiteral("www.end.examp"));
}

QTEST_MAIN(tst_TextBoxes)
#include "tst_textboxes.moc"

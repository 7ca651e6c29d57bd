// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "engine/BirthEntry.h"
#include "engine/ReadingComposer.h"
#include "engine/SignCatalogue.h"
#include "ui/Accessibility.h"
#include "ui/ImageList.h"
#include "ui/PictureBox.h"
#include "ui/Promotion.h"
#include "ui/frmMain.h"
#include "ui/frmVexoraResult.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <array>

// Qt Test runs these private slots in the order declared. Each slot ending in _data fills the rows
// for the slot of the same name without that suffix. initTestCase runs once, before the first
// test, and cleanup runs after every test function, so Harness::reset() comes between tests.
class tst_frmVexoraResult : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Harness::install(); }
    void cleanup() { Harness::reset(); }

    void composeEverySign_data();
    void composeEverySign();
    void flagTitleSitsInTheGap_data();
    void flagTitleSitsInTheGap();
    void screenReaderHearsEachCaptionWithItsValue();
    void relationsHoldWhenAskedForBeforeTheyWereSet();
    void flagParagraphReadsWithItsTitle_data();
    void flagParagraphReadsWithItsTitle();
    void screenReadersHearTheAnswers_data();
    void screenReadersHearTheAnswers();
    void unmatchedNameWritesNothing_data();
    void unmatchedNameWritesNothing();
    void secondReadingReplacesTheFirst();
    void traitBoxesShowEachReadingFromItsStart();
    void proceedShowsResultWithoutExitFlow();
    void tabsKeepTheirValues();
    void tabRowStaysVisible();
    void wayBack_data();
    void wayBack();
    void traitBoxesAreReadOnlyAndEmptyTheClipboard();
    void picturesAreDecodedWhenShown();
    void textsFit_data();
    void textsFit();

private:
    // Composes the reading, shows the window and checks that it is exposed. Geometry, rendering
    // and childAt checks need a laid-out window, while Harness::composeInto alone leaves the
    // window hidden.
    frmVexoraResult &composeAndShow(const QString &sign);
};

frmVexoraResult &tst_frmVexoraResult::composeAndShow(const QString &sign)
{
    frmVexoraResult &w = Harness::composeInto(sign);
    w.show();
    // Rendering, childAt and accessibility order all depend on the window having been exposed
    // first.
    QV_VERIFY_EXPOSED(&w);
    return w;
}

// Adds one row per catalogue sign, tagged by the sign's name, with an "index" column for the test
// to fetch. Five data functions share it, so each of those tests runs once for every sign.
static void addSignRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < SignCatalogue::SignCount; ++i)
        QTest::newRow(qPrintable(SignCatalogue::instance()[i].name)) << i;
}

void tst_frmVexoraResult::composeEverySign_data()
{
    addSignRows();
}

void tst_frmVexoraResult::composeEverySign()
{
    QFETCH(int, index);
    const SignCatalogue &c = SignCatalogue::instance();
    // The dereferenced reading is what the window must show; this relies on every catalogue name
    // composing to a reading.
    const ComposedReading expected = *composeReading(c[index].name);
    frmVexoraResult &w = Harness::composeInto(c[index].name);
    QVERIFY(!w.isVisible()); // composing does not show the window

    // The first ten labels hold the reading's facts in order. Label 10 holds the flag paragraph,
    // which is checked on its own below.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(w.lblResult[i]->text(), expected.facts[i]);
    // The first fact is the sign's name in capitals, e.g. "LEO" for Leo, as tabsKeepTheirValues
    // checks.
    QCOMPARE(w.lblResult[0]->text(), c[index].name.toUpper());
    QCOMPARE(w.txtTraits[0]->toPlainText(), c[index].positiveTraits);
    QCOMPARE(w.txtTraits[1]->toPlainText(), c[index].negativeTraits);
    QCOMPARE(w.picSign->list(), &ImageList::signs());
    // Picture numbers count from 1: index 0 shows picture 1. Aries, which
    // secondReadingReplacesTheFirst expects to show picture 1, is therefore index 0.
    QCOMPARE(w.picSign->pictureNumber(), index + 1);
    QCOMPARE(w.imgFlag->list(), &ImageList::flags());
    QCOMPARE(w.imgFlag->pictureNumber(), index + 1);
    QCOMPARE(w.lblResult[10]->text(), expected.flagParagraph);
    QCOMPARE(w.lblTemp->text(), c[index].flagTitle);
    QVERIFY(w.lblTemp->font().bold());
    QCOMPARE(w.lblTemp->y(), w.lblResult[10]->y());
    QCOMPARE(w.lblTemp->y(), 16); // 240 twips
    // Both positions use the same 15 twips per pixel as the 240 to 16 pairing above: 600 / 15 =
    // 40.
    if (index == Aquarius)
        QCOMPARE(w.lblTemp->x(), 16); // 240 twips, empty
    else if (index == Aries)
        QCOMPARE(w.lblTemp->x(), 40); // 600 twips: the design's place fits "The "
}

// Columns holding ink in the given rows of a widget rendered on its own.
static QList<int> inkColumns(QWidget *widget, int fromRow, int toRow)
{
    // The image starts fully transparent, so only what the widget paints gets alpha above zero.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, only the text and the children are painted, so a filled
    // background never counts as ink.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        // Rows are clamped to the image: a toRow past the widget's height, such as a line height
        // taller than the label, stops at its last row.
        for (int y = qMax(0, fromRow); y < qMin(toRow, image.height()); ++y) {
            // A pixel counts as ink only above alpha 40 of 255, which leaves faint edge pixels
            // out.
            if (qAlpha(image.pixel(x, y)) > 40) {
                // Adding the widget's x puts columns from sibling widgets into their shared
                // parent's coordinates. The break records each column once, so the list comes out
                // ascending.
                columns << x + widget->x();
                break;
            }
        }
    }
    return columns;
}

void tst_frmVexoraResult::flagTitleSitsInTheGap_data()
{
    addSignRows();
}

void tst_frmVexoraResult::flagTitleSitsInTheGap()
{
    QFETCH(int, index);
    frmVexoraResult &w = composeAndShow(SignCatalogue::instance()[index].name);
    // The flag paragraph and its title are on the second page.
    w.TS->setCurrentIndex(1);
    QLabel *paragraph = w.lblResult[10];
    // Only the height of one line is scanned on each widget. Both widgets are rendered from their
    // own top, which is valid because their tops are checked to be equal below.
    const int lineHeight = QFontMetrics(paragraph->font()).height();
    const QList<int> text = inkColumns(paragraph, 0, lineHeight);
    QVERIFY(!text.isEmpty());
    // Aquarius has no title, so only its empty title is checked.
    if (index == Aquarius) {
        QVERIFY(w.lblTemp->text().isEmpty());
        return;
    }
    const QList<int> title = inkColumns(w.lblTemp, 0, lineHeight);
    QVERIFY(!title.isEmpty());
    // The columns are ascending, so the first and last give the title's left and right ink edges.
    const int left = title.first();
    const int right = title.last();
    // The paragraph's first line has no ink under the title or right next to it,
    // and has words on both sides: prefix before, description after.
    for (int x : text)
        QVERIFY2(x < left - 1 || x > right + 1,
                 qPrintable(QStringLiteral("paragraph ink at %1 under title %2..%3").arg(x).arg(left).arg(right)));
    QVERIFY(text.first() < left);
    QVERIFY(text.last() > right);
    // Same line: the title's top is the paragraph's top.
    QCOMPARE(w.lblTemp->y(), paragraph->y());
}

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// An interface's relations() can pair an interface with several combined flags, so each pair is
// tested by bitmask. Only the objects of pairs that carry the asked relation are kept.
static QList<QObject *> relatedObjects(QObject *object, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    const Relations relations = QAccessible::queryAccessibleInterface(object)->relations(relation);
    for (const auto &[other, how] : relations)
        if (how & relation)
            objects.append(other->object());
    return objects;
}

// Lists the accessible children in index order, the order a screen reader walks. An entry is
// nullptr when a child is missing or when indexOfChild does not map it back to the same index, so
// callers can spot an inconsistent tree.
static QList<QObject *> accessibleChildren(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QList<QObject *> children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        children.append(child && iface->indexOfChild(child) == i ? child->object() : nullptr);
    }
    return children;
}

// Each value says which caption labels it, and comes right after it in the
// order a screen reader goes through the page.
void tst_frmVexoraResult::screenReaderHearsEachCaptionWithItsValue()
{
    frmVexoraResult &w = composeAndShow(SignCatalogue::instance()[Aries].name);
    // A screen reader walks the first page in this order. indexOf gives -1 for any object not in
    // the list, so a missing value cannot pass for one that follows its caption.
    const QList<QObject *> order = accessibleChildren(w.picSunSign);
    for (int i = 0; i < 10; ++i) {
        // The first ten captions name the ten values. Captions 10 and 11 name the two trait boxes,
        // as the loop below uses them.
        QLabel *caption = w.lblCaption[size_t(i)];
        QLabel *value = w.lblResult[size_t(i)];
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(value);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), value->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), caption->text());
        // The relations must point both ways, value to caption and caption to value, and the
        // caption must not itself be labelled.
        QCOMPARE(relatedObjects(value, QAccessible::Label), QList<QObject *>{caption});
        QCOMPARE(relatedObjects(caption, QAccessible::Labelled), QList<QObject *>{value});
        QVERIFY(relatedObjects(caption, QAccessible::Label).isEmpty());
        // For example, a caption at position 4 needs its value at position 5.
        QCOMPARE(order.indexOf(value), order.indexOf(caption) + 1);
    }
    for (int i = 0; i < 2; ++i)
        QCOMPARE(order.indexOf(w.txtTraits[size_t(i)]), order.indexOf(w.lblCaption[size_t(10 + i)]) + 1);
}

// An interface made before the relation was set (as by an event sent while
// the labels were built) is replaced, not kept.
void tst_frmVexoraResult::relationsHoldWhenAskedForBeforeTheyWereSet()
{
    // A bare page, apart from the form, so that Accessibility::labelWith is tested on its own.
    QWidget page;
    auto *caption = new QLabel(QStringLiteral("Element"), &page);
    auto *value = new QLabel(QStringLiteral("Fire"), &page);
    // Querying here makes Qt create and cache both interfaces before any relation exists.
    QVERIFY(QAccessible::queryAccessibleInterface(value)->relations(QAccessible::Label).isEmpty());
    QVERIFY(QAccessible::queryAccessibleInterface(caption)->relations(QAccessible::Labelled).isEmpty());
    Accessibility::labelWith(value, caption);
    QCOMPARE(relatedObjects(value, QAccessible::Label), QList<QObject *>{caption});
    QCOMPARE(relatedObjects(caption, QAccessible::Labelled), QList<QObject *>{value});
    // The value's name stays its own text; the caption is exposed only through the relation.
    QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), QStringLiteral("Fire"));
}

void tst_frmVexoraResult::flagParagraphReadsWithItsTitle_data()
{
    addSignRows();
}

// The paragraph is read as it is seen, title in its gap; the title is not
// read again on its own.
void tst_frmVexoraResult::flagParagraphReadsWithItsTitle()
{
    QFETCH(int, index);
    frmVexoraResult &w = composeAndShow(SignCatalogue::instance()[index].name);
    w.TS->setCurrentIndex(1);
    const QString title = w.lblTemp->text();
    QString expected = w.lblResult[10]->text();
    // A paragraph that has a title shows exactly one run of two or more spaces where the title is
    // drawn. The spoken text replaces that run with the title set off by single spaces, so "X  Y"
    // with title "T" is read as "X T Y".
    if (!title.isEmpty()) {
        static const QRegularExpression gap(QStringLiteral(" {2,}"));
        int gaps = 0;
        for (auto it = gap.globalMatch(expected); it.hasNext(); it.next())
            ++gaps;
        QCOMPARE(gaps, 1);
        // Replacing with a regular expression changes every match, which is why exactly one gap
        // was required above.
        expected.replace(gap, QLatin1Char(' ') + title + QLatin1Char(' '));
    }
    QAccessibleInterface *paragraph = QAccessible::queryAccessibleInterface(w.lblResult[10]);
    QCOMPARE(paragraph->text(QAccessible::Name), expected);
    QVERIFY(!paragraph->text(QAccessible::Name).contains(QLatin1String("  ")));
    // What is seen is unchanged.
    QCOMPARE(w.lblResult[10]->text(), composeReading(SignCatalogue::instance()[index].name)->flagParagraph);

    // The title label is heard inside the paragraph, so it must be absent from the page's
    // accessible children. Every other direct child widget must be present, once each, as the size
    // and contains checks below confirm.
    const QList<QObject *> children = accessibleChildren(w.picFlags);
    QVERIFY(!children.contains(w.lblTemp));
    QVERIFY(!children.contains(nullptr)); // each child is found again at its index
    QList<QObject *> shown;
    for (QWidget *child : w.picFlags->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != w.lblTemp)
            shown.append(child);
    QCOMPARE(children.size(), shown.size());
    for (QObject *child : shown)
        QVERIFY2(children.contains(child), qPrintable(child->objectName()));
}

void tst_frmVexoraResult::screenReadersHearTheAnswers_data()
{
    addSignRows();
}

// A screen reader says the window's name when it opens, and a tab's name
// when the tab is chosen: they tell the sign and the flag, after the title
// and the tab texts, which the eye sees unchanged. A later reading's answers
// replace an earlier one's.
void tst_frmVexoraResult::screenReadersHearTheAnswers()
{
    QFETCH(int, index);
    const SignRecord &sign = SignCatalogue::instance()[index];
    // The earlier reading is the sign six places on, wrapping past the last sign back to the
    // first. It is composed first so the shown reading must replace its spoken answers.
    const SignRecord &before = SignCatalogue::instance()[(index + 6) % SignCatalogue::SignCount];
    Harness::composeInto(before.name);
    frmVexoraResult &w = composeAndShow(sign.name);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w);
    // The spoken name puts the answer before the title, while the window title seen on screen
    // stays unchanged.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Your sun sign is %1 - Qel Vexora 1.0").arg(sign.name));
    QCOMPARE(w.windowTitle(), QStringLiteral("Qel Vexora 1.0"));
    // Aquarius's flag has no title: its sign names it.
    const QString flag = index == Aquarius ? QStringLiteral("Aquarius") : sign.flagTitle.trimmed();
    QVERIFY(!flag.isEmpty());
    const QStringList told{QStringLiteral("Sun Sign Details. Your sun sign is %1").arg(sign.name),
                           QStringLiteral("Vexora Details. Your zodiac flag: %1").arg(flag)};
    const QStringList seen{QStringLiteral("Sun Sign Details"), QStringLiteral("Vexora Details")};
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(w.TS);
    // Page 1 is checked first, then page 0, so each page is checked right after a switch away from
    // the other.
    for (int page : {1, 0}) {
        w.TS->setCurrentIndex(page);
        QCOMPARE(tabs->child(page)->role(), QAccessible::PageTab);
        QCOMPARE(tabs->child(page)->text(QAccessible::Name), told[page]);
        QCOMPARE(tabs->text(QAccessible::Name), told[page]); // a tab strip is named after its current tab
        QCOMPARE(w.TS->tabText(page), seen[page]);
    }
}

void tst_frmVexoraResult::unmatchedNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    // Each row differs from "Aries" only slightly, so a name must match a catalogue name exactly
    // to compose.
    QTest::newRow("other case") << "aries";
    QTest::newRow("trailing blank") << "Aries ";
    QTest::newRow("empty") << "";
}

void tst_frmVexoraResult::unmatchedNameWritesNothing()
{
    QFETCH(QString, name);
    frmVexoraResult &w = Harness::composeInto(name);
    // Design-time contents stay.
    QCOMPARE(w.lblResult[0]->text(), QStringLiteral("Sagittarius"));
    QCOMPARE(w.lblResult[3]->text(), QStringLiteral("8, 2"));
    QCOMPARE(w.lblResult[9]->text(), SignCatalogue::instance()[Capricorn].famousPeople);
    QCOMPARE(w.lblTemp->text(), QStringLiteral("Label1"));
    QVERIFY(w.lblResult[10]->text().isEmpty());
    QVERIFY(w.txtTraits[0]->toPlainText().isEmpty());
    QCOMPARE(w.picSign->pictureNumber(), 11);
    QCOMPARE(w.imgFlag->pictureNumber(), 11);
    // An unmatched name also shows no message box.
    QVERIFY(Harness::messages().isEmpty());
    // Nor is any answer told: the window is named by its title, the tabs by their texts.
    QCOMPARE(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name), QStringLiteral("Qel Vexora 1.0"));
    // An empty accessible tab name leaves each tab to be read by its shown text.
    for (int i = 0; i < w.TS->count(); ++i)
        QCOMPARE(w.TS->accessibleTabName(i), QString());
}

void tst_frmVexoraResult::secondReadingReplacesTheFirst()
{
    // Both readings go into the same window, so every field checked below must have been
    // overwritten by Aries.
    Harness::composeInto(QStringLiteral("Sagittarius"));
    frmVexoraResult &w = Harness::composeInto(QStringLiteral("Aries"));
    const ComposedReading aries = *composeReading(QStringLiteral("Aries"));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(w.lblResult[i]->text(), aries.facts[i]);
    QCOMPARE(w.lblResult[10]->text(), aries.flagParagraph);
    QCOMPARE(w.lblTemp->text(), QStringLiteral("FLAG OF ARIES"));
    QCOMPARE(w.lblTemp->x(), 40);
    QCOMPARE(w.picSign->pictureNumber(), 1);
    QCOMPARE(w.imgFlag->pictureNumber(), 1);
}

// The user scrolls a trait box to its end and selects in it; the next
// reading written into the same window replaces the text whole and shows
// it from its start, scrolled to the top, with nothing selected.
void tst_frmVexoraResult::traitBoxesShowEachReadingFromItsStart()
{
    const SignCatalogue &c = SignCatalogue::instance();
    frmVexoraResult &w = composeAndShow(QStringLiteral("Sagittarius"));
    for (QTextEdit *box : w.txtTraits) {
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        // A double-click at (20, 8) in the viewport selects a word on the first line.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 8));  // a word
        // Setting the scroll bar to its maximum stands in for dragging the thumb to the end.
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum()); // the thumb dragged down
        QVERIFY(box->verticalScrollBar()->value() > 0);
        QVERIFY(box->textCursor().hasSelection());
    }

    // The returned window is not kept: this relies on composing into the same window that w still
    // refers to.
    Harness::composeInto(QStringLiteral("Aries"));
    const std::array<QString, 2> expected{c[Aries].positiveTraits, c[Aries].negativeTraits};
    for (size_t i = 0; i < 2; ++i) {
        QTextEdit *box = w.txtTraits[i];
        QCOMPARE(box->toPlainText(), expected[i]);
        // A single block means the new text replaced the old one and was not added beside it.
        QCOMPARE(box->document()->blockCount(), 1);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(!box->textCursor().hasSelection());
    }
}

void tst_frmVexoraResult::proceedShowsResultWithoutExitFlow()
{
    frmMain &main = Harness::program().main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, PatienceMs));
    main.txtName->setText(QStringLiteral("Ann"));
    main.cboMonth->setCurrentText(QStringLiteral("March"));
    // March 28 gives Aries, whose name in capitals is checked below.
    main.cboDate->setCurrentText(QStringLiteral("28"));
    main.cboYear->setCurrentText(QStringLiteral("1980"));
    main.cmdProceed->click();
    frmVexoraResult *w = Harness::program().resultIfLoaded();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // Proceeding unloads the main window: mainIfLoaded and resultIfLoaded return null for a window
    // that is not loaded.
    QVERIFY(!Harness::program().mainIfLoaded());
    QCOMPARE(w->lblResult[0]->text(), QStringLiteral("ARIES"));
    QCOMPARE(w->TS->currentIndex(), 0);
    // The Back button gets the focus, which the Enter row of wayBack relies on.
    QCOMPARE(w->focusWidget(), w->cmdBack);
    QCOMPARE(Harness::endCount(), 0);
    // Exactly one top-level widget may be visible: the result window.
    int visible = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        visible += top->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
}

void tst_frmVexoraResult::tabsKeepTheirValues()
{
    frmVexoraResult &w = composeAndShow(QStringLiteral("Leo"));
    QVERIFY(w.picSunSign->isVisible());
    // childAt gives the topmost widget at the page's centre. Page geometry is relative to its
    // parent, so this treats the page as a direct child of the central widget. A hit on the page
    // or any of its descendants shows the page is in front.
    QWidget *top = w.centralWidget()->childAt(w.picSunSign->geometry().center());
    QVERIFY(top == w.picSunSign || w.picSunSign->isAncestorOf(top));

    // Clicking the centre of the tab's rectangle switches pages as a user would.
    QTest::mouseClick(w.TS, Qt::LeftButton, {}, w.TS->tabRect(1).center());
    QCOMPARE(w.TS->currentIndex(), 1);
    top = w.centralWidget()->childAt(w.picFlags->geometry().center());
    QVERIFY(top == w.picFlags || w.picFlags->isAncestorOf(top));

    QTest::mouseClick(w.TS, Qt::LeftButton, {}, w.TS->tabRect(0).center());
    top = w.centralWidget()->childAt(w.picSunSign->geometry().center());
    QVERIFY(top == w.picSunSign || w.picSunSign->isAncestorOf(top));
    // After both switches, the values composed earlier are still in place.
    QCOMPARE(w.lblResult[0]->text(), QStringLiteral("LEO"));
    QCOMPARE(w.lblTemp->text(), QStringLiteral("FLAG OF LEO"));
    QCOMPARE(w.txtTraits[0]->toPlainText(), SignCatalogue::instance()[Leo].positiveTraits);
}

void tst_frmVexoraResult::tabRowStaysVisible()
{
    frmVexoraResult &w = composeAndShow(QStringLiteral("Leo"));
    QWidget *client = w.centralWidget();
    for (int front : {0, 1}) {
        w.TS->setCurrentIndex(front);
        QWidget *page = front == 0 ? w.picSunSign : w.picFlags;
        // Every tab, to its last row of pixels, lies above the page in front.
        for (int tab = 0; tab < w.TS->count(); ++tab) {
            // tabRect is in tab-bar coordinates. Moving it by the tab bar's position gives
            // central-widget coordinates, the same ones the page geometry uses.
            const QRect r = w.TS->tabRect(tab).translated(w.TS->pos());
            QVERIFY2(r.bottom() < page->geometry().top(),
                     qPrintable(QStringLiteral("tab %1 ends at %2, page %3 begins at %4")
                                    .arg(tab)
                                    .arg(r.bottom())
                                    .arg(front)
                                    .arg(page->geometry().top())));
            // Three points on the tab's bottom row must hit the tab bar itself: one pixel inside
            // each corner, and the centre.
            for (const QPoint &p :
                 {r.bottomLeft() + QPoint(1, 0), r.bottomRight() - QPoint(1, 0), QPoint(r.center().x(), r.bottom())})
                QCOMPARE(client->childAt(p), w.TS);
        }
        // The page still holds what it holds, and leaves the brand frame alone.
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY(!page->geometry().intersects(w.fraFullBrand->geometry()));
    }
}

void tst_frmVexoraResult::wayBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("File menu") << "menu";
    QTest::newRow("Enter on the focused Back") << "enter";
}

void tst_frmVexoraResult::wayBack()
{
    QFETCH(QString, how);
    frmMain &first = Harness::program().main();
    first.show();
    first.txtName->setText(QStringLiteral("Ann"));
    // Any choice other than the first item in each list works here, so that the reset checked
    // after going back can be seen.
    first.cboMonth->setCurrentIndex(6);
    first.cboDate->setCurrentIndex(20);
    first.cboYear->setCurrentIndex(80);
    first.cmdProceed->click();
    frmVexoraResult *w = Harness::program().resultIfLoaded();
    QVERIFY(w);
    // The window must be active before the keys and clicks are sent, so they reach it.
    QVERIFY(QTest::qWaitForWindowActive(w, PatienceMs));
    // The QPointer becomes null once the result window is deleted, which the end of the test waits
    // for.
    QPointer<frmVexoraResult> guard(w);
    if (how == QLatin1String("button"))
        QTest::mouseClick(w->cmdBack, Qt::LeftButton);
    else if (how == QLatin1String("menu"))
        w->mnuBack->trigger();
    else
        QTest::keyClick(w->cmdBack, Qt::Key_Return);

    // Going back unloads the result window and shows the main window with its entries reset to
    // their first items, without the exit flow.
    QVERIFY(!Harness::program().resultIfLoaded());
    frmMain *main = Harness::program().mainIfLoaded();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(main->txtName->text().isEmpty());
    QCOMPARE(main->cboMonth->currentText(), QStringLiteral("January"));
    QCOMPARE(main->cboDate->currentText(), QStringLiteral("1"));
    QCOMPARE(main->cboYear->currentText(), QStringLiteral("1900"));
    QCOMPARE(Harness::endCount(), 0);
    QV_TRY_VERIFY(guard.isNull());
    // The session's entry outlives the window that showed it.
    QCOMPARE(Harness::program().session().entry()->name, QStringLiteral("Ann")); // the reading itself survives
}

void tst_frmVexoraResult::traitBoxesAreReadOnlyAndEmptyTheClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied before"));
    frmVexoraResult &w = composeAndShow(QStringLiteral("Cancer"));
    // The clipboard is emptied by composing, and again by each mouse move, press and release over
    // a box. It is refilled before each step, so every step is checked on its own.
    QVERIFY(clipboard->text().isEmpty()); // composing empties it

    for (QTextEdit *box : w.txtTraits) {
        QVERIFY(box->isReadOnly());
        // The vertical scroll bar always shows, and a maximum above 0 means the text is longer
        // than the box.
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(box->verticalScrollBar()->maximum() > 0); // the text scrolls
        clipboard->setText(QStringLiteral("again"));
        QTest::mouseMove(box->viewport(), QPoint(10, 10));
        QTest::mouseMove(box->viewport(), QPoint(20, 12));
        QVERIFY(clipboard->text().isEmpty());
        clipboard->setText(QStringLiteral("again"));
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(clipboard->text().isEmpty());
        clipboard->setText(QStringLiteral("again"));
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(clipboard->text().isEmpty());

        const QString before = box->toPlainText();
        box->setFocus();
        // Typing into a read-only box leaves its text unchanged.
        QTest::keyClicks(box, "xyz");
        QCOMPARE(box->toPlainText(), before);
    }
}

void tst_frmVexoraResult::picturesAreDecodedWhenShown()
{
    frmVexoraResult &w = composeAndShow(QStringLiteral("Pisces"));
    // Only the picture on the shown page is decoded. The flag, on the page behind, stays undecoded
    // until its tab is chosen.
    QV_TRY_VERIFY(w.picSign->isDecoded());
    QCOMPARE(w.picSign->pictureNumber(), 12);
    QCOMPARE(w.picSign->size(), QSize(200, 200));
    QVERIFY(!w.imgFlag->isDecoded()); // on the page behind
    w.TS->setCurrentIndex(1);
    QV_TRY_VERIFY(w.imgFlag->isDecoded());
    QCOMPARE(w.imgFlag->size(), QSize(147, 147));
    // On a high-density screen the double-size pictures are drawn.
    if (qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2)
        QCOMPARE(w.devicePixelRatioF(), 2.0);
    // Any device pixel ratio above 1 expects the double-size pictures: a ratio of 1.5 gives 2, and
    // a ratio of 1 gives 1.
    const qreal expectedRatio = w.devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    QCOMPARE(w.picSign->decodedPixelRatio(), expectedRatio);
    QCOMPARE(w.imgFlag->decodedPixelRatio(), expectedRatio);
    QCOMPARE(w.imgFlag->accessibleName(), QStringLiteral("The flag of Pisces"));
    QCOMPARE(w.picSign->accessibleName(), QStringLiteral("The sign of Pisces"));
}

void tst_frmVexoraResult::textsFit_data()
{
    addSignRows();
}

void tst_frmVexoraResult::textsFit()
{
    QFETCH(int, index);
    frmVexoraResult &w = composeAndShow(SignCatalogue::instance()[index].name);
    // Each page is made current in turn, so the texts on both pages are measured while in front.
    for (int page : {0, 1}) {
        w.TS->setCurrentIndex(page);
        const QStringList clipped = Harness::clippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
    }
    // The label normally behind is raised so that its text is measured within the brand frame as
    // well.
    Promotion::bringToFront(w.lblCobrand, w.lblFullBrand); // the label behind must fit too
    const QStringList clipped = Harness::clippedTexts(w.fraFullBrand);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

// QTEST_MAIN creates the application and runs the test class. Including the generated moc file is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_frmVexoraResult)
#include "tst_frmresult.moc"

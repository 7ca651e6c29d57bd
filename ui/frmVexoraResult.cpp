// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "frmVexoraResult.h"

#include "AutoSizeLabel.h"
#include "Controls.h"
#include "FlagTitleLayout.h"
#include "ImageList.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "TextBoxEvents.h"
#include "engine/ReadingComposer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

namespace {
// Replaces a trait box's text in place, so that its first paragraph keeps
// its layout, told to keep its glyphs: the text is shaped once, to break
// the lines, and those glyphs place the cursor and are drawn. A new
// document (setPlainText) drops them after the line breaking, and the
// whole paragraph is shaped again.
void showTraitText(QTextEdit *box, const QString &text)
{
    QTextDocument *document = box->document();
    document->firstBlock().layout()->setCacheEnabled(true);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.insertText(text);
    // A new text is read from its start, from the top of the box.
    box->moveCursor(QTextCursor::Start);
    box->verticalScrollBar()->setValue(0);
}
} // namespace

frmVexoraResult::frmVexoraResult(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose); // a closed window is gone; the next use creates a new one
    setupLayout();
    Controls::centerWhenFirstShown(this);
    connectHandlers();
    Form_Load();
}

void frmVexoraResult::connectHandlers()
{
    connect(TS, &QTabBar::currentChanged, this, &frmVexoraResult::TS_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmVexoraResult::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVexoraResult::cmdExit_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmVexoraResult::mnuPrint_Click);
    connect(mnuBack, &QAction::triggered, this, &frmVexoraResult::mnuBack_Click);
    connect(mnuExit, &QAction::triggered, this, &frmVexoraResult::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmVexoraResult::mnuAbout_Click);
    openPagesFrom(m_help);
    openPagesFrom(Label61, lblCobrand, lblFullBrand);
    for (int i = 0; i < 2; ++i) {
        auto *events = new TextBoxEvents(txtTraits[i]);
        connect(txtTraits[i], &QTextEdit::textChanged, this, [this, i] { txtTraits_Change(i); });
        connect(events, &TextBoxEvents::clicked, this, [this, i] { txtTraits_Click(i); });
        connect(events, &TextBoxEvents::mouseDown, this, [this, i] { txtTraits_MouseDown(i); });
        connect(events, &TextBoxEvents::mouseMove, this, [this, i] { txtTraits_MouseMove(i); });
        connect(events, &TextBoxEvents::mouseUp, this, [this, i] { txtTraits_MouseUp(i); });
    }
}

void frmVexoraResult::Form_Load()
{
    TS->setCurrentIndex(0);
    bringPageToFront(picSunSign);
    cmdBack->setFocus();
}

void frmVexoraResult::showReading(const ComposedReading &reading)
{
    for (int i = 0; i < ReadingPlace::Facts; ++i) {
        lblResult[i]->setText(reading.facts[i]);
        if (i < ReadingPlace::OneLineFacts)
            AutoSizeLabel::fitToText(lblResult[i]);
    }
    showTraitText(txtTraits[0], reading.positiveTraits);
    showTraitText(txtTraits[1], reading.negativeTraits);
    picSign->setPicture(&ImageList::signs(), reading.signPicture);
    lblResult[FlagParagraph]->clear();
    lblTemp->setText(reading.flagTitle);
    QFont bold = lblTemp->font();
    bold.setBold(true);
    lblTemp->setFont(bold);
    lblResult[FlagParagraph]->setText(reading.flagParagraph);
    lblResult[FlagParagraph]->setAccessibleName(flagParagraphAsRead(reading));
    placeFlagTitle(reading);
    imgFlag->setPicture(&ImageList::flags(), reading.flagPicture);
    tellScreenReadersTheAnswers(reading);
}

// A screen reader says a window's name when the window opens, and a tab's
// name when it is chosen: each says the answer its page shows, so that it is
// heard without looking for it. The window keeps its title for the eye.
void frmVexoraResult::tellScreenReadersTheAnswers(const ComposedReading &reading)
{
    const QString sign = QCoreApplication::translate("frmVexoraResult", "Your sun sign is %1").arg(reading.signName);
    // A flag without a title (Aquarius's) is named by its sign.
    const QString title = reading.flagTitle.trimmed();
    const QString flag = QCoreApplication::translate("frmVexoraResult", "Your zodiac flag: %1")
                             .arg(title.isEmpty() ? reading.signName : title);
    setAccessibleName(sign + QStringLiteral(" - ") + windowTitle());
    const QString answers[] = {sign, flag}; // in the order of the tabs
    for (int i = 0; i < std::min(TS->count(), int(std::size(answers))); ++i)
        TS->setAccessibleTabName(i, TS->tabText(i) + QStringLiteral(". ") + answers[i]);
}

void frmVexoraResult::placeFlagTitle(const ComposedReading &reading)
{
    QFont titleFont = lblTemp->font();
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const FlagTitleFit fit = fitFlagTitle(lblResult[FlagParagraph]->font(), titleFont, lblResult[FlagParagraph]->x(),
                                          lblResult[FlagParagraph]->contentsRect().width(), reading.flagParagraph,
                                          reading.flagPrefixLength, reading.flagBlankRunLength, reading.flagTitle,
                                          Twips::toPixels(reading.flagTitleLeft));
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, fit.letterSpacing);
    lblTemp->setFont(titleFont);
    lblTemp->move(fit.left, lblResult[FlagParagraph]->y());
    AutoSizeLabel::fitToText(lblTemp);
    lblTemp->raise();
}

void frmVexoraResult::bringPageToFront(QWidget *page)
{
    // The page behind is hidden as well: it cannot be seen, and a hidden page
    // costs nothing to lay out or paint.
    QWidget *other = page == picSunSign ? picFlags : picSunSign;
    page->raise();
    page->setVisible(true);
    other->setVisible(false);
}

void frmVexoraResult::TS_Click()
{
    bringPageToFront(TS->currentIndex() == 0 ? picSunSign : picFlags);
}

void frmVexoraResult::cmdBack_Click()
{
    emit backRequested();
}

void frmVexoraResult::cmdExit_Click()
{
    close();
}

void frmVexoraResult::cmdPrint_Click()
{
    emit printRequested();
}

void frmVexoraResult::mnuPrint_Click()
{
    cmdPrint_Click();
}
void frmVexoraResult::mnuBack_Click()
{
    cmdBack_Click();
}
void frmVexoraResult::mnuExit_Click()
{
    cmdExit_Click();
}

void frmVexoraResult::mnuAbout_Click()
{
    emit aboutRequested();
}

void frmVexoraResult::txtTraits_Change(int)
{
    emptyClipboard();
}
void frmVexoraResult::txtTraits_Click(int)
{
    emptyClipboard();
}
void frmVexoraResult::txtTraits_MouseDown(int)
{
    emptyClipboard();
}
void frmVexoraResult::txtTraits_MouseMove(int)
{
    emptyClipboard();
}
void frmVexoraResult::txtTraits_MouseUp(int)
{
    emptyClipboard();
}

void frmVexoraResult::closeEvent(QCloseEvent *event)
{
    // The way back hides the window without closing it: a close is the user's.
    event->accept();
    emit userClosed();
}

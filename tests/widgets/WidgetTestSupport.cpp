// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"

#include "app/Appearance.h"
#include "app/Translations.h"
#include "engine/ReadingComposer.h"
#include "ui/frmVexoraResult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <utility>

namespace Harness {

namespace {
QList<MessageBoxes::Record> messageLog;
QQueue<int> answerQueue;
QList<QUrl> pages;
bool pagesOpenNow = true;
int ended = 0;
Program *current = nullptr;

void startProgram()
{
    current = new Program;
    current->setEndHandler([] { ++ended; });
}
} // namespace

Program &program()
{
    return *current;
}

void install()
{
    // In the language the tests' locale names (English under their C.UTF-8).
    static bool translated = false;
    if (!std::exchange(translated, true))
        Translations::install();
    Appearance::apply();
    Appearance::applyWindowIcon();
    TestSeams::setMessageResponder([](const MessageBoxes::Record &record) {
        messageLog.append(record);
        return answerQueue.isEmpty() ? int(MessageBoxes::vbOK) : answerQueue.dequeue();
    });
    if (!current)
        startProgram();
    TestSeams::setPageOpener([](const QUrl &url) {
        pages.append(url);
        return pagesOpenNow;
    });
}

void reset()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
    // Windows delete themselves on close; let that happen before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Windows created but never shown go with their program: the next test
    // starts from none, with a new session.
    delete current;
    QCoreApplication::processEvents();
    startProgram();
    messageLog.clear();
    answerQueue.clear();
    pages.clear();
    pagesOpenNow = true;
    ended = 0;
}

frmVexoraResult &composeInto(const QString &signName)
{
    frmVexoraResult &window = program().result();
    if (const std::optional<ComposedReading> reading = composeReading(signName))
        window.showReading(*reading);
    return window;
}

QList<MessageBoxes::Record> &messages()
{
    return messageLog;
}
QQueue<int> &answers()
{
    return answerQueue;
}
QList<QUrl> &openedUrls()
{
    return pages;
}
bool &pagesOpen()
{
    return pagesOpenNow;
}
int endCount()
{
    return ended;
}

QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Measured as the label measures itself: one line's height is the font's height.
        const QSize need = label->wordWrap()
            ? fm.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, label->text()).size()
            : fm.size(0, label->text());
        if (need.height() > room.height() || (!label->wordWrap() && need.width() > room.width()))
            clipped << QStringLiteral("%1 needs %2x%3, has %4x%5")
                           .arg(label->objectName())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QSize hint = button->sizeHint();
        QString plain = button->text();
        plain.remove(QLatin1Char('&'));
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(plain);
        if (textWidth + 8 > button->width() || QFontMetrics(button->font()).height() + 4 > button->height())
            clipped << QStringLiteral("%1 text %2 wide in %3x%4 (hint %5x%6)")
                           .arg(button->objectName())
                           .arg(textWidth)
                           .arg(button->width())
                           .arg(button->height())
                           .arg(hint.width())
                           .arg(hint.height());
    }
    return clipped;
}

} // namespace Harness

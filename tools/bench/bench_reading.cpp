// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// In-process timings of a reading, offscreen. Prints medians over many runs:
//   proceed  - from the proceed action to the result window shown (its last widget painted)
//   bare     - creating and showing a bare window of the same size with as many widgets,
//              and one that shows the same texts in plain labels
//   open     - opening a saved reading (read, unscramble, proceed, shown), no dialog
//   refill   - a result window built and shown once beforehand, then only
//              filled with the next reading and shown again: the most that
//              building the window ahead of the click could save
// Run: QT_QPA_PLATFORM=offscreen ./bench-reading [runs]
#include "app/Appearance.h"
#include "app/Program.h"
#include "engine/BirthEntry.h"
#include "engine/ReadingComposer.h"
#include "files/ZodFile.h"
#include "ui/Controls.h"
#include "ui/TestSeams.h"
#include "ui/frmMain.h"
#include "ui/frmVexoraResult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The time of the last paint event anywhere: "shown" is when the last
// widget of the new window has been painted, not when the old one is freed.
class PaintClock : public QObject
{
public:
    QElapsedTimer timer;
    qint64 lastPaint = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            lastPaint = timer.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }
};
PaintClock *paintClock = nullptr;
Program *program = nullptr;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frmMain &freshMain()
{
    frmMain &main = program->main();
    main.show();
    settle();
    return main;
}

void finishResult()
{
    if (frmVexoraResult *result = program->resultIfLoaded())
        result->cmdBack_Click(); // the way back: not timed
    if (frmMain *main = program->mainIfLoaded())
        main->hide();
    settle();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times `timed` (in microseconds) after `prepare`, `runs` times.
std::vector<double> measure(int runs, const std::function<void()> &prepare, const std::function<void()> &timed,
                            const std::function<void()> &finish)
{
    std::vector<double> samples;
    for (int i = 0; i < runs + 3; ++i) {
        prepare();
        paintClock->timer.start();
        paintClock->lastPaint = 0;
        timed();
        settle(); // show, lay out and paint
        const double us = paintClock->lastPaint / 1000.0;
        finish();
        if (i >= 3) // warm-up
            samples.push_back(us);
    }
    return samples;
}
} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform warns about every window's size hints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    Appearance::apply();
    Program owner;
    program = &owner;
    owner.setEndHandler([] {});
    paintClock = new PaintClock;
    app.installEventFilter(paintClock);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 60;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ann.zod"));
    ZodFile::save(path, BirthEntry{QStringLiteral("Ann"), 28, 3, 1980});
    TestSeams::setFileDialogResponder([path](const FileDialogs::Request &) { return path; });

    frmMain *main = nullptr;
    auto prepareTyped = [&] {
        main = &freshMain();
        main->txtName->setText(QStringLiteral("Ann"));
        main->cboMonth->setCurrentIndex(2);
        main->cboDate->setCurrentIndex(27);
        main->cboYear->setCurrentIndex(80);
    };
    const auto proceed = measure(runs, prepareTyped, [&] { main->cmdProceed_Click(); }, finishResult);
    const auto open = measure(runs, [&] { main = &freshMain(); }, [&] { main->cmdOpen_Click(); }, finishResult);

    // The bare windows: same size, as many child widgets, nothing composed;
    // and the same texts the result window shows, in plain labels where it
    // shows them, in its fonts.
    int widgetCount = 0;
    QSize size;
    struct Text
    {
        QRect rect;
        QString text;
        QFont font;
    };
    std::vector<Text> texts;
    {
        prepareTyped();
        main->cmdProceed_Click();
        settle();
        frmVexoraResult *result = program->resultIfLoaded();
        widgetCount = int(result->findChildren<QWidget *>().size());
        size = result->size();
        for (QWidget *w : result->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(w))
                text = label->text();
            else if (auto *edit = qobject_cast<QTextEdit *>(w))
                text = edit->toPlainText();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                text = button->text();
            if (!text.isEmpty())
                texts.push_back({QRect(w->mapTo(result, QPoint(0, 0)), w->size()), text, w->font()});
        }
        finishResult();
    }
    QWidget *sameTexts = nullptr;
    const auto sameTextTimes = measure(
        runs, [] {},
        [&] {
            sameTexts = new QWidget;
            sameTexts->setFixedSize(size);
            for (const Text &t : texts) {
                auto *label = new QLabel(t.text, sameTexts);
                label->setFont(t.font);
                label->setWordWrap(true);
                label->setGeometry(t.rect);
            }
            sameTexts->show();
        },
        [&] {
            delete sameTexts;
            settle();
        });
    QWidget *bare = nullptr;
    const auto bareTimes = measure(
        runs, [] {},
        [&] {
            bare = new QWidget;
            bare->setFixedSize(size);
            for (int i = 0; i < widgetCount; ++i) {
                auto *label = new QLabel(QStringLiteral("Label"), bare);
                label->move((i % 8) * 70, (i / 8) * 20);
            }
            bare->show();
        },
        [&] {
            delete bare;
            settle();
        });

    // The window kept between readings: built and shown once, then refilled.
    frmVexoraResult kept;
    Controls::keepDesignContrast(&kept);
    const std::array<ComposedReading, 2> readings{*composeReading(QStringLiteral("Aries")),
                                                  *composeReading(QStringLiteral("Capricorn"))};
    kept.showReading(readings[1]);
    kept.show();
    settle();
    kept.hide();
    settle();
    int refills = 0;
    const auto refillTimes = measure(
        runs, [] {},
        [&] {
            kept.showReading(readings[size_t(refills++ % 2)]);
            kept.show();
        },
        [&] {
            kept.hide();
            settle();
        });

    std::printf("widgets in the result window: %d\n", widgetCount);
    std::printf("proceed -> result shown: median %.0f us\n", median(proceed));
    std::printf("bare window, same widgets: median %.0f us\n", median(bareTimes));
    std::printf("bare window, same texts (%d plain labels): median %.0f us\n", int(texts.size()),
                median(sameTextTimes));
    std::printf("open saved reading:       median %.0f us\n", median(open));
    std::printf("ratio proceed/bare: %.2f\n", median(proceed) / median(bareTimes));
    std::printf("ratio proceed/same texts: %.2f\n", median(proceed) / median(sameTextTimes));
    std::printf("ratio open/proceed: %.2f\n", median(open) / median(proceed));
    std::printf("kept window, refilled and shown: median %.0f us\n", median(refillTimes));
    std::printf("ratio bare/same texts: %.2f\n", median(bareTimes) / median(sameTextTimes));
    std::printf("ratio refilled/same texts: %.2f\n", median(refillTimes) / median(sameTextTimes));
    return 0;
}

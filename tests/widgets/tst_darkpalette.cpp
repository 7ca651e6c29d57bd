// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "ui/Controls.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

// Under a dark system palette every text keeps its contrast: at least 4.5:1
// (WCAG AA), or what the light theme gives where the design's own colours
// give less. And the fixed-size windows offer no maximise button.
//
// The dark palette is set from inside, or, with QV_DESKTOP_DARK_THEME=1,
// it is the one a real platform theme gave the application (GTK's in
// Adwaita dark, say), which changes the style's own palette too.
class tst_DarkPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void contrastHolds_data();
    void contrastHolds();
    void edgesStandOut_data();
    void edgesStandOut();
    void fixedWindowsCannotBeMaximised_data();
    void fixedWindowsCannotBeMaximised();

private:
    QPalette m_light;
    QPalette m_dark;
    bool m_desktopTheme = false;
};

namespace {

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark theme: light text on dark grey.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(36, 36, 36));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(64, 64, 64));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(75, 75, 75));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(120, 174, 237));
    p.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return p;
}

// The colour a text is drawn on, as drawn: the median colour of the widget's
// area in a picture of the whole window (a button's face with its gradient,
// or whatever shows through behind a transparent label).
QColor backgroundOf(const QWidget *widget, const QWidget *window, const QImage &shot)
{
    const qreal dpr = shot.devicePixelRatio();
    const QRect area = QRect((QPointF(widget->mapTo(window, QPoint(0, 0))) * dpr).toPoint(),
                             (QSizeF(widget->size()) * dpr).toSize())
                           .intersected(shot.rect());
    // Text and borders are a minority at either end; a button's gradient face
    // is the middle of the range.
    QList<QRgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.append(shot.pixel(x, y));
    if (pixels.isEmpty())
        return {};
    auto middle = pixels.begin() + pixels.size() / 2;
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QRgb a, QRgb b) { return luminance(QColor(a)) < luminance(QColor(b)); });
    return QColor::fromRgb(*middle);
}

struct TextSample
{
    QString name;
    double ratio;
    QColor text;
    QColor background;
};

// Every label and button with text on the window, visible in its current state.
QList<TextSample> samples(QWidget *window)
{
    QList<TextSample> list;
    const QImage shot = window->grab().toImage();
    QList<QWidget *> widgets;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->pixmap().isNull())
            widgets << label;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            widgets << button;
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window))
            continue;
        const QColor text = w->palette().color(w->foregroundRole());
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        const QColor background = backgroundOf(w, window, shot);
        list.append({name, contrast(text, background), text, background});
    }
    return list;
}

QWidget *openWindow(const QString &which)
{
    QWidget *window = nullptr;
    if (which == QLatin1String("main")) {
        window = &Harness::program().main();
    } else if (which == QLatin1String("result")) {
        window = &Harness::composeInto(QStringLiteral("Sagittarius"));
    } else if (which == QLatin1String("result, flag page")) {
        window = &Harness::composeInto(QStringLiteral("Sagittarius"));
        if (auto *tabs = window->findChild<QTabWidget *>())
            tabs->setCurrentIndex(1);
    } else if (which == QLatin1String("save and print")) {
        window = &Harness::program().save(nullptr);
    } else if (which == QLatin1String("about")) {
        window = &Harness::program().about();
    } else if (which == QLatin1String("exit screen")) {
        window = &Harness::program().nagScreen();
    }
    window->show();
    return QTest::qWaitForWindowExposed(window, PatienceMs) ? window : nullptr;
}

// Where a control meets what surrounds it: the strongest contrast met on a
// short walk across its edge, at the middle of one side, against the colour
// just outside. Walks that leave the picture count as met.
struct Edge
{
    QString what;
    double ratio = 99;
    QColor edge, around;
};

Edge acrossEdge(const QString &what, const QImage &shot, QPoint outside, QPoint inward, int depth = 5)
{
    Edge e;
    e.what = what;
    if (!shot.rect().contains(outside) || !shot.rect().contains(outside + depth * inward))
        return e;
    e.around = QColor(shot.pixel(outside));
    e.ratio = 1;
    for (int i = 1; i <= depth; ++i) {
        const QColor c(shot.pixel(outside + i * inward));
        if (contrast(e.around, c) > e.ratio)
            e.ratio = contrast(e.around, c), e.edge = c;
    }
    return e;
}

// The four sides of a rectangle (in the picture's pixels) as walks inward
// from 3 px outside; the top one left out where a title sits on it.
QList<QPair<QPoint, QPoint>> sidesOf(const QRect &r, bool withTop)
{
    const QPoint mid = r.center();
    QList<QPair<QPoint, QPoint>> sides = {{{r.left() - 3, mid.y()}, {1, 0}},
                                          {{r.right() + 3, mid.y()}, {-1, 0}},
                                          {{mid.x(), r.bottom() + 3}, {0, -1}}};
    if (withTop)
        sides.append({{mid.x(), r.top() - 3}, {0, 1}});
    return sides;
}

QRect inShot(const QWidget *widget, const QWidget *window, const QRect &local, qreal dpr)
{
    return QRect((QPointF(widget->mapTo(window, local.topLeft())) * dpr).toPoint(),
                 (QSizeF(local.size()) * dpr).toSize());
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Every control's edge and every scroll-bar handle on the window, and the
// pop-up of each of its lists, opened.
QList<Edge> edges(QWidget *window)
{
    QList<Edge> found;
    const QImage shot = window->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    auto sides = [&](const QString &what, const QRect &r, bool withTop, int depth = 5) {
        const QStringList side = {"left", "right", "bottom", "top"};
        const auto walks = sidesOf(r, withTop);
        for (int i = 0; i < walks.size(); ++i)
            found.append(acrossEdge(what + QLatin1Char(' ') + side[i], shot, walks[i].first, walks[i].second, depth));
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->width() < 8 || w->height() < 8)
            continue;
        if (auto *box = qobject_cast<QGroupBox *>(w))
            // A frame without a title stands a few pixels below the box's top.
            sides(nameOf(w), inShot(w, window, w->rect(), dpr), box->title().isEmpty(), 5 + qRound(5 * dpr));
        else if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w)
                 || (qobject_cast<QTextEdit *>(w) && w->objectName() != QLatin1String("RTB")))
            sides(nameOf(w), inShot(w, window, w->rect(), dpr), true);
        if (auto *bar = qobject_cast<QScrollBar *>(w)) {
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.subControls = QStyle::SC_All;
            opt.orientation = bar->orientation();
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = opt.sliderValue = bar->value();
            opt.singleStep = bar->singleStep();
            opt.pageStep = bar->pageStep();
            const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider,
                                                              bar);
            // The side that meets the groove: the handle starts at the top.
            const QRect r = inShot(bar, window, handle, dpr);
            const QPoint mid = r.center();
            found.append(acrossEdge(nameOf(bar->parentWidget() ? bar->parentWidget()->parentWidget() : bar)
                                        + " scroll-bar handle",
                                    shot, {mid.x(), r.bottom() + 3}, {0, -1}));
        }
    }
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!list->isVisibleTo(window))
            continue;
        list->showPopup();
        QWidget *popup = list->view()->window();
        if (!QTest::qWaitForWindowExposed(popup, PatienceMs))
            continue;
        const QImage picture = popup->grab().toImage();
        const qreal popupDpr = picture.devicePixelRatio();
        // Its outline against the window under it, where it lies.
        const QRect r = picture.rect();
        const QPoint mid = r.center();
        const QPoint topLeft = window->mapFromGlobal(popup->geometry().topLeft());
        auto under = [&](QPoint p) {
            const QPoint at = ((QPointF(topLeft) + QPointF(p) / popupDpr) * dpr).toPoint();
            return shot.rect().contains(at) ? QColor(shot.pixel(at)) : QColor();
        };
        const QList<QPair<QPoint, QPoint>> walks = {{{-3, mid.y()}, {1, 0}},
                                                    {{r.right() + 3, mid.y()}, {-1, 0}},
                                                    {{mid.x(), r.bottom() + 3}, {0, -1}}};
        for (const auto &[from, inward] : walks) {
            const QColor around = under(from);
            Edge e;
            e.what = nameOf(list) + " pop-up";
            for (int i = 3; around.isValid() && i <= 5; ++i) {
                const QColor c(picture.pixel(from + i * inward));
                if (!e.edge.isValid() || contrast(around, c) > e.ratio)
                    e.ratio = contrast(around, c), e.edge = c, e.around = around;
            }
            found.append(e);
        }
        list->hidePopup();
    }
    return found;
}

const QStringList windowNames = {"main", "result", "result, flag page", "save and print", "about", "exit screen"};

} // namespace

void tst_DarkPalette::initTestCase()
{
    m_desktopTheme = qEnvironmentVariableIntValue("QV_DESKTOP_DARK_THEME") == 1;
    m_dark = m_desktopTheme ? QApplication::palette() : darkPalette();
    if (m_desktopTheme)
        QVERIFY2(luminance(m_dark.color(QPalette::Window)) < 0.1,
                 qPrintable(QStringLiteral("the desktop's dark theme is not in force: window %1")
                                .arg(m_dark.color(QPalette::Window).name())));
    Harness::install();
    // The light theme the design's colours were chosen against stays light
    // whatever the desktop's theme; the light figures below are read in it.
    m_light = Controls::designPalette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        QVERIFY2(luminance(m_light.color(role)) > 0.8,
                 qPrintable(QStringLiteral("the design's light theme follows the desktop's: role %1 is %2")
                                .arg(int(role))
                                .arg(m_light.color(role).name())));
}

void tst_DarkPalette::cleanup()
{
    Harness::reset();
}

void tst_DarkPalette::contrastHolds_data()
{
    QTest::addColumn<QString>("which");
    for (const QString &name : windowNames)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_DarkPalette::contrastHolds()
{
    QFETCH(QString, which);

    // Dark first: the first row sees the desktop's theme as the program starts with it.
    QApplication::setPalette(m_dark);
    QWidget *window = openWindow(which);
    QVERIFY(window);
    const QList<TextSample> dark = samples(window);
    Harness::reset();

    QApplication::setPalette(m_light);
    window = openWindow(which);
    QVERIFY(window);
    QMap<QString, double> light;
    for (const TextSample &s : samples(window))
        light.insert(s.name, s.ratio);
    QVERIFY2(light.size() >= 2, "too few texts found to judge the window");
    QStringList poor;
    QCOMPARE(dark.size(), light.size());
    for (const TextSample &s : dark) {
        const double wanted = std::min(4.5, light.value(s.name, 4.5)) - 0.01;
        if (s.ratio < wanted)
            poor << QStringLiteral("%1 %2:1 (light %3:1), %4 on %5")
                        .arg(s.name)
                        .arg(s.ratio, 0, 'f', 2)
                        .arg(light.value(s.name), 0, 'f', 2)
                        .arg(s.text.name(), s.background.name());
    }
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1String("; "))));
}

void tst_DarkPalette::edgesStandOut_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("dark");
    for (const QString &name : windowNames) {
        QTest::newRow(qPrintable(name + QLatin1String(", light"))) << name << false;
        QTest::newRow(qPrintable(name + QLatin1String(", dark"))) << name << true;
    }
}

// Each control's edge, each list's pop-up and each scroll-bar handle stands
// out at least 3:1 from what surrounds it (WCAG's contrast for non-text
// controls), in either theme.
void tst_DarkPalette::edgesStandOut()
{
    QFETCH(QString, which);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? m_dark : m_light);
    QWidget *window = openWindow(which);
    QVERIFY(window);
    const QList<Edge> found = edges(window);
    QVERIFY2(!found.isEmpty(), "no control found to judge");
    QStringList faint;
    for (const Edge &e : found)
        if (e.ratio < 3.0)
            faint << QStringLiteral("%1 %2:1 (%3 on %4)")
                         .arg(e.what)
                         .arg(e.ratio, 0, 'f', 2)
                         .arg(e.edge.name(), e.around.name());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
}

void tst_DarkPalette::fixedWindowsCannotBeMaximised_data()
{
    contrastHolds_data();
}

void tst_DarkPalette::fixedWindowsCannotBeMaximised()
{
    QFETCH(QString, which);
    QWidget *window = openWindow(which);
    QVERIFY(window);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowHandle());
    const Qt::WindowFlags flags = window->windowHandle()->flags();
    QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), qPrintable(QString::number(int(flags), 16)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

QTEST_MAIN(tst_DarkPalette)
#include "tst_darkpalette.moc"

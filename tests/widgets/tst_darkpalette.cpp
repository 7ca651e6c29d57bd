#include "WidgetTestSupport.h"

#include "ui/Controls.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"
#include "ui/frmNagScreen2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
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
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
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
    m_light = designPalette();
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

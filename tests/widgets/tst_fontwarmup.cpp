// The font configuration loaded on a second thread while the application
// starts: fonts come out as they do without it, also when asked for before
// the thread is done, and the thread never outlives its owner.
#include "app/Appearance.h"
#include "app/FontConfigWarmUp.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <optional>

namespace {
// Started before the application, as the program does; waited for only by the
// last test, so the first asks for fonts while the thread may still run.
std::optional<FontConfigWarmUp> warmUp;
} // namespace

class tst_FontWarmUp : public QObject
{
    Q_OBJECT
private slots:
    void fontsAskedForWhileLoading();
    void designFontsResolve_data();
    void designFontsResolve();
    void anotherWarmUpIsHarmless();
    void waitingEnds();
};

void tst_FontWarmUp::fontsAskedForWhileLoading()
{
    Appearance::apply();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(QFontMetricsF(verdana(8.25)).horizontalAdvance(QStringLiteral("Personal Details")) > 0);
}

void tst_FontWarmUp::designFontsResolve_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("Verdana 8.25") << verdana(8.25);
    QTest::newRow("Verdana 9 bold") << verdana(9, true);
    QTest::newRow("MS Sans Serif 8.25") << designFont("MS Sans Serif", 8.25);
    QTest::newRow("application font") << QApplication::font();
}

void tst_FontWarmUp::designFontsResolve()
{
    QFETCH(QFont, font);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    // The same face and size as asking for it by its own name.
    QFont direct(QStringLiteral("DejaVu Sans"));
    direct.setPointSizeF(font.pointSizeF());
    direct.setBold(font.bold());
    const QString text = QStringLiteral("The center of the FLAG OF SAGITTARIUS");
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(text), QFontMetricsF(direct).horizontalAdvance(text));
}

void tst_FontWarmUp::anotherWarmUpIsHarmless()
{
    // A second one, left without waiting: its destructor must wait, or the
    // process ends at once.
    {
        FontConfigWarmUp again;
    }
    FontConfigWarmUp twice;
    twice.wait();
    twice.wait();
    QCOMPARE(QFontInfo(verdana(8.25)).family(), QStringLiteral("DejaVu Sans"));
}

void tst_FontWarmUp::waitingEnds()
{
    warmUp->wait();
    warmUp.reset();
    QCOMPARE(QFontInfo(verdana(8.25)).family(), QStringLiteral("DejaVu Sans"));
}

int main(int argc, char *argv[])
{
    warmUp.emplace();
    QApplication app(argc, argv);
    tst_FontWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwarmup.moc"

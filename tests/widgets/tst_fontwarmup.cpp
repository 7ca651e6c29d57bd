// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// The font configuration loaded on a second thread while the application
// starts: fonts come out as they do without it, also when asked for before
// the thread is done, and the thread never outlives its owner. And the
// design's fonts ask for a family that is installed: the design's own, or
// its first installed stand-in.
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
    void familyAskedFor_data();
    void familyAskedFor();
    void anotherWarmUpIsHarmless();
    void waitingEnds();
};

void tst_FontWarmUp::fontsAskedForWhileLoading()
{
    Appearance::apply();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(QFontMetricsF(Controls::verdana(8.25)).horizontalAdvance(QStringLiteral("Personal Details")) > 0);
}

void tst_FontWarmUp::designFontsResolve_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("Verdana 8.25") << Controls::verdana(8.25);
    QTest::newRow("Verdana 9 bold") << Controls::verdana(9, true);
    QTest::newRow("MS Sans Serif 8.25") << Controls::designFont("MS Sans Serif", 8.25);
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

void tst_FontWarmUp::familyAskedFor_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("standIns");
    QTest::addColumn<QString>("expected");
    const QString installed = QStringLiteral("DejaVu Sans");
    QTest::newRow("installed: its own name") << installed << QStringList{"Qv Missing A"} << installed;
    QTest::newRow("missing: its stand-in") << "Qv Missing B" << QStringList{installed} << installed;
    QTest::newRow("missing: the first stand-in installed")
        << "Qv Missing C" << QStringList{"Qv Missing D", installed} << installed;
    QTest::newRow("missing, and its stand-ins too: its own name")
        << "Qv Missing E" << QStringList{"Qv Missing F"} << "Qv Missing E";
    QTest::newRow("missing, no stand-in: its own name") << "Qv Missing G" << QStringList{} << "Qv Missing G";
    QTest::newRow("any case: as installed") << "Qv Missing H" << QStringList{"dejavu sans"} << installed;
}

void tst_FontWarmUp::familyAskedFor()
{
    QFETCH(QString, design);
    QFETCH(QStringList, standIns);
    QFETCH(QString, expected);
    QFont::insertSubstitutions(design, standIns);
    const QString asked = Controls::familyToAskFor(design);
    QFont::removeSubstitutions(design);
    QCOMPARE(asked, expected);
    // What is asked for is what is drawn with.
    QFont font(asked);
    QFont direct(expected);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(direct).family());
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
    QCOMPARE(QFontInfo(Controls::verdana(8.25)).family(), QStringLiteral("DejaVu Sans"));
}

void tst_FontWarmUp::waitingEnds()
{
    warmUp->wait();
    warmUp.reset();
    QCOMPARE(QFontInfo(Controls::verdana(8.25)).family(), QStringLiteral("DejaVu Sans"));
}

int main(int argc, char *argv[])
{
    warmUp.emplace();
    QApplication app(argc, argv);
    tst_FontWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwarmup.moc"

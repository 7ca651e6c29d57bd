// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "engine/RandomSource.h"

#include <QTest>

// The generator's draws feed Int(draw * n) choices: a draw of exactly 1 would
// pick a choice that does not exist.
class tst_RandomSource : public QObject
{
    Q_OBJECT
private slots:
    void drawsStayInTheHalfOpenRange();
    void sourcesDoNotShareState();
    void overrideReplacesTheDrawUntilCleared();
};

void tst_RandomSource::drawsStayInTheHalfOpenRange()
{
    RandomSource source;
    source.seed(1);
    int low = 0, high = 0;
    for (int i = 0; i < 200000; ++i) {
        const double draw = source.next();
        QVERIFY2(draw >= 0.0 && draw < 1.0, qPrintable(QString::number(draw, 'g', 17)));
        low += draw < 0.25;
        high += draw >= 0.75;
    }
    // Each quarter is drawn about as often as the others.
    QVERIFY2(qAbs(low - 50000) < 1500, qPrintable(QString::number(low)));
    QVERIFY2(qAbs(high - 50000) < 1500, qPrintable(QString::number(high)));
}

void tst_RandomSource::sourcesDoNotShareState()
{
    RandomSource a, b;
    a.seed(42);
    b.seed(42);
    const double first = a.next();
    a.next();
    a.next();
    // Draws from one source leave the other where it was.
    QCOMPARE(b.next(), first);
    RandomSource c;
    c.seed(43);
    QVERIFY(c.next() != first);
}

void tst_RandomSource::overrideReplacesTheDrawUntilCleared()
{
    RandomSource source;
    source.seed(7);
    RandomSource twin;
    twin.seed(7);
    source.setOverride([] { return 0.75; });
    QCOMPARE(source.next(), 0.75);
    QCOMPARE(source.next(), 0.75);
    source.setOverride({});
    // The generator did not move while the override answered.
    QCOMPARE(source.next(), twin.next());
}

QTEST_GUILESS_MAIN(tst_RandomSource)
#include "tst_randomsource.moc"

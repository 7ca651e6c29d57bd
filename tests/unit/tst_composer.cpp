// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "engine/ReadingComposer.h"
#include "engine/SignCatalogue.h"

#include <QTest>

// Data-driven checks that composeReading maps each catalogue sign to its facts, pictures and flag
// paragraph, and that near-miss names map to nothing.
class tst_Composer : public QObject
{
    Q_OBJECT
private slots:
    void everySign_data();
    void everySign();
    void unmatchedNames_data();
    void unmatchedNames();
};

void tst_Composer::everySign_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("paragraphLength");
    QTest::addColumn<QString>("key");
    const char *upper[] = {"ARIES", "TAURUS",  "GEMINI",      "CANCER",    "LEO",      "VIRGO",
                           "LIBRA", "SCORPIO", "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};
    const char *keys[] = {"aries.jpg", "taurus.jpg",  "gemini.jpg",      "cancer.jpg",    "leo.jpg",      "virgo.jpg",
                          "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg"};
    // prefix + twice the title's length in blanks + description
    const int lengths[] = {4 + 26 + 294, 4 + 28 + 268, 4 + 28 + 249, 4 + 28 + 353, 4 + 22 + 404, 4 + 26 + 311,
                           4 + 26 + 409, 4 + 30 + 313, 470,          4 + 34 + 468, 329,          4 + 28 + 291};
    // One row per catalogue position 0 to 11, named after the catalogue's own name, so the upper,
    // keys and lengths tables must stay in catalogue order.
    for (int i = 0; i < 12; ++i) {
        const QString name = SignCatalogue::instance()[i].name;
        QTest::newRow(qPrintable(name)) << name << i << QString::fromLatin1(upper[i]) << lengths[i]
                                        << QString::fromLatin1(keys[i]);
    }
}

void tst_Composer::everySign()
{
    QFETCH(QString, sign);
    QFETCH(int, index);
    const SignCatalogue &c = SignCatalogue::instance();
    const std::optional<ComposedReading> r = composeReading(sign);
    QVERIFY(r);
    QCOMPARE(r->signIndex, index);
    // facts[0] is the upper-case name; facts 1 to 9 follow the catalogue fields in the order of
    // expectedFacts below.
    QTEST(r->facts[0], "upper");
    const QString expectedFacts[] = {c[index].element,    c[index].rulingPlanet, c[index].luckyNumbers,
                                     c[index].luckyColor, c[index].luckyDay,     c[index].compatibleSigns,
                                     c[index].birthStone, c[index].quality,      c[index].famousPeople};
    for (int f = 1; f < 10; ++f)
        QCOMPARE(r->facts[f], expectedFacts[f - 1]);
    QCOMPARE(r->positiveTraits, c[index].positiveTraits);
    QCOMPARE(r->negativeTraits, c[index].negativeTraits);
    // Picture numbers count from 1, so catalogue index 0 has picture 1.
    QCOMPARE(r->signPicture, index + 1);
    QCOMPARE(r->flagPicture, index + 1);
    QTEST(pictureKey(index), "key");
    QCOMPARE(r->flagTitle, c[index].flagTitle);
    QCOMPARE(r->flagTitleLeft, c[index].flagTitleLeft);

    // The paragraph is the prefix, a run of blanks twice the title's length, then the description.
    // For Aries, 4 + 26 + 294 gives 324 characters, with a 26-blank run for a 13-character title.
    QTEST(int(r->flagParagraph.size()), "paragraphLength");
    QVERIFY(r->flagParagraph.startsWith(c[index].flagTextPrefix));
    QVERIFY(r->flagParagraph.endsWith(c[index].flagDescription));
    // flagPrefixLength and flagBlankRunLength must locate that run exactly, or the comparison with
    // the blank string fails.
    const QString run = r->flagParagraph.mid(r->flagPrefixLength, r->flagBlankRunLength);
    QCOMPARE(run, QString(2 * c[index].flagTitle.size(), QLatin1Char(' ')));
}

void tst_Composer::unmatchedNames_data()
{
    QTest::addColumn<QString>("name");
    // Matching is exact: case, surrounding blanks and the empty name all fail. "LEO" shows that
    // the upper-case form used in facts[0] is not accepted as input.
    QTest::newRow("other case") << "aries";
    QTest::newRow("trailing blank") << "Aries ";
    QTest::newRow("leading blank") << " Pisces";
    QTest::newRow("empty") << "";
    QTest::newRow("upper case") << "LEO";
}

void tst_Composer::unmatchedNames()
{
    QFETCH(QString, name);
    // Both lookups must agree: composeReading gives no reading, and findSignIndex gives -1.
    QVERIFY(!composeReading(name));
    QCOMPARE(findSignIndex(name), -1);
}

QTEST_GUILESS_MAIN(tst_Composer)
#include "tst_composer.moc"

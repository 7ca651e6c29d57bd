// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "FamousBirthdays.h"
#include "engine/BirthDateRules.h"
#include "engine/SignCatalogue.h"

#include <QSet>
#include <QTest>

// Every test reads the one shared catalogue through c, indexed by sign from 0 (Aries) to 11
// (Pisces).
class tst_Catalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyTableAnswers();
    void shortValues_data();
    void shortValues();
    void elementAndQualityFollowTheCycle();
    void compatibleSignsShareTheElement();
    void longTexts_data();
    void longTexts();
    void leoPositiveIsComposed();
    void flagTables_data();
    void flagTables();
    void famousPeopleAreBornUnderTheirSign_data();
    void famousPeopleAreBornUnderTheirSign();
    void everyListedPersonHasABirthday();
    void establishingAgainGivesTheSameValues();

private:
    const SignCatalogue &c = SignCatalogue::instance();
    using Text = QString SignRecord::*;
    // Pointers to members let one loop visit every text field of every sign. flagTitleLeft is not
    // in the list and is checked in flagTables instead.
    static QList<Text> texts()
    {
        return {&SignRecord::name,
                &SignRecord::element,
                &SignRecord::rulingPlanet,
                &SignRecord::luckyNumbers,
                &SignRecord::luckyColor,
                &SignRecord::luckyDay,
                &SignRecord::compatibleSigns,
                &SignRecord::birthStone,
                &SignRecord::quality,
                &SignRecord::famousPeople,
                &SignRecord::positiveTraits,
                &SignRecord::negativeTraits,
                &SignRecord::flagTextPrefix,
                &SignRecord::flagTitle,
                &SignRecord::flagDescription};
    }
};

// Accepts only codes 32 to 126, so tabs, line breaks and accented letters all fail.
static bool isPlainAscii(const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    }
    return true;
}

void tst_Catalogue::everyTableAnswers()
{
    for (const Text text : texts()) {
        for (int i = 0; i < SignCatalogue::SignCount; ++i) {
            // Aquarius has no flag title and an empty prefix, as flagTables_data expects; those
            // two fields may be empty for that sign only.
            const bool mayBeEmpty = i == Aquarius
                && (text == &SignRecord::flagTitle || text == &SignRecord::flagTextPrefix);
            QVERIFY2(mayBeEmpty || !(c[i].*text).isEmpty(), qPrintable(QString::number(i)));
            // The failure message prints the offending text itself, so the stray character can be
            // found.
            QVERIFY2(isPlainAscii(c[i].*text), qPrintable(c[i].*text));
        }
    }
}

void tst_Catalogue::shortValues_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QStringList>("values"); // name, element, quality, planet, numbers, colour, day, stone, compatible
    const QList<QStringList> rows = {
        {"Aries", "Fire", "Cardinal", "Mars", "9", "Red", "Tuesday", "Diamond", "Leo, Sagittarius"},
        {"Taurus", "Earth", "Fixed", "Venus", "6", "Green", "Friday", "Emerald", "Capricorn, Virgo"},
        {"Gemini", "Air", "Mutable", "Mercury", "5", "Yellow", "Wednesday", "Agate", "Aquarius, Libra"},
        {"Cancer", "Water", "Cardinal", "The Moon", "2", "Silver", "Monday", "Pearl", "Pisces, Scorpio"},
        {"Leo", "Fire", "Fixed", "The Sun", "8, 9", "Gold", "Sunday", "Ruby", "Aries, Sagittarius"},
        {"Virgo", "Earth", "Mutable", "Mercury", "3, 5", "Blue", "Wednesday", "Sapphire", "Capricorn, Taurus"},
        {"Libra", "Air", "Cardinal", "Venus", "6, 9", "Blue", "Friday", "Opal", "Aquarius, Gemini"},
        {"Scorpio", "Water", "Fixed", "Pluto and Mars", "2, 4", "Burgundy and Black", "Tuesday", "Topaz",
         "Cancer, Pisces"},
        {"Sagittarius", "Fire", "Mutable", "Jupiter", "5, 7", "Purple", "Thursday", "Turquoise", "Aries, Leo"},
        {"Capricorn", "Earth", "Cardinal", "Saturn", "8, 2", "Brown", "Saturday", "Garnet", "Taurus, Virgo"},
        {"Aquarius", "Air", "Fixed", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Amethyst", ""},
        {"Pisces", "Water", "Mutable", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Aquamarine", ""},
    };
    // The sign name becomes the row tag, and i is the catalogue index the row checks.
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i][0])) << i << rows[i];
}

void tst_Catalogue::shortValues()
{
    QFETCH(int, i);
    QFETCH(QStringList, values);
    QCOMPARE(c[i].name, values[0]);
    QCOMPARE(c[i].element, values[1]);
    QCOMPARE(c[i].quality, values[2]);
    QCOMPARE(c[i].rulingPlanet, values[3]);
    QCOMPARE(c[i].luckyNumbers, values[4]);
    QCOMPARE(c[i].luckyColor, values[5]);
    QCOMPARE(c[i].luckyDay, values[6]);
    QCOMPARE(c[i].birthStone, values[7]);
    // An empty expectation, as for Aquarius and Pisces, skips the exact comparison.
    // compatibleSignsShareTheElement still checks those signs as a set.
    if (!values[8].isEmpty()) // the order of the last two pairs is free
        QCOMPARE(c[i].compatibleSigns, values[8]);
}

void tst_Catalogue::elementAndQualityFollowTheCycle()
{
    // The elements repeat every four signs: Aries (0) is Fire, Cancer (3) is Water, and Leo (4) is
    // Fire again.
    const QStringList elements{"Fire", "Earth", "Air", "Water"};
    // The qualities repeat every three signs, so Capricorn (9) gets 9 % 3 = 0, Cardinal.
    const QStringList qualities{"Cardinal", "Fixed", "Mutable"};
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        QCOMPARE(c[i].element, elements[i % 4]);
        QCOMPARE(c[i].quality, qualities[i % 3]);
    }
}

void tst_Catalogue::compatibleSignsShareTheElement()
{
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        const QStringList named = c[i].compatibleSigns.split(QStringLiteral(", "));
        QCOMPARE(named.size(), 2);
        QSet<QString> expected;
        // Stepping by 4 from i % 4 visits the three signs of i's element. For Leo (4) that is 0, 4
        // and 8; leaving out Leo itself gives Aries and Sagittarius.
        for (int j = i % 4; j < SignCatalogue::SignCount; j += 4) {
            if (j != i)
                expected.insert(c[j].name);
        }
        QCOMPARE(QSet<QString>(named.begin(), named.end()), expected);
    }
}

void tst_Catalogue::longTexts_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("famousLength");
    QTest::addColumn<int>("positiveLength");
    QTest::addColumn<int>("negativeLength");
    QTest::addColumn<int>("flagLength");
    // Per sign index: the number of famous names, then the lengths in QChar units of famousPeople,
    // positiveTraits, negativeTraits and flagDescription.
    const int rows[12][5] = {{5, 88, 724, 601, 294},  {5, 74, 749, 405, 268}, {5, 90, 745, 520, 249},
                             {5, 71, 866, 572, 353},  {6, 85, 997, 646, 404}, {5, 77, 513, 331, 311},
                             {5, 77, 717, 366, 409},  {5, 77, 696, 506, 313}, {7, 103, 871, 378, 414},
                             {7, 111, 732, 549, 468}, {5, 86, 754, 655, 329}, {5, 92, 681, 415, 291}};
    for (int i = 0; i < 12; ++i)
        QTest::newRow(qPrintable(c[i].name)) << i << rows[i][0] << rows[i][1] << rows[i][2] << rows[i][3] << rows[i][4];
}

void tst_Catalogue::longTexts()
{
    QFETCH(int, i);
    QTEST(int(c[i].famousPeople.size()), "famousLength");
    QTEST(int(c[i].positiveTraits.size()), "positiveLength");
    QTEST(int(c[i].negativeTraits.size()), "negativeLength");
    QTEST(int(c[i].flagDescription.size()), "flagLength");

    const QString &people = c[i].famousPeople;
    QVERIFY(people.endsWith(QLatin1Char('.')) && !people.endsWith(QLatin1String(" .")));
    // chopped(1) drops the closing '.', and splitting on ", " then gives one element per name, for
    // example 6 for Leo.
    QTEST(int(people.chopped(1).split(QStringLiteral(", ")).size()), "names");
    QVERIFY(!people.contains(QLatin1String("  ")));

    for (const QString *paragraph : {&c[i].positiveTraits, &c[i].negativeTraits}) {
        QVERIFY(paragraph->endsWith(QLatin1Char('.')));
        // Spoken to the reader: most sentences open with "You" or "Your".
        const QStringList sentences = paragraph->split(QStringLiteral(". "));
        // startsWith("You") also counts sentences that open with "Your".
        const qsizetype second = std::count_if(sentences.begin(), sentences.end(),
                                               [](const QString &s) { return s.startsWith(QLatin1String("You")); });
        // Requires a strict majority: more than half the sentences must address the reader.
        QVERIFY2(second * 2 > sentences.size(), qPrintable(*paragraph));
    }
}

void tst_Catalogue::leoPositiveIsComposed()
{
    const QString &leo = c[Leo].positiveTraits;
    // 997 = 968 characters of the first part + 29 of the closing sentence.
    QCOMPARE(leo.size(), 997);
    // A 968-character paragraph ending with a blank, then one closing sentence.
    QCOMPARE(leo.at(967), QLatin1Char(' '));
    const QString closing = leo.mid(968);
    QCOMPARE(closing.size(), 29);
    QVERIFY(closing.endsWith(QLatin1Char('.')));
    // The closing sentence's only '.' is its last character.
    QCOMPARE(closing.count(QLatin1Char('.')), 1);
}

void tst_Catalogue::flagTables_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("opening");
    const char *titles[] = {"FLAG OF ARIES",
                            "FLAG OF TAURUS",
                            "FLAG OF GEMINI",
                            "FLAG OF CANCER",
                            "FLAG OF LEO",
                            "FLAG OF VIRGO",
                            "FLAG OF LIBRA",
                            "FLAG OF SCORPIO",
                            "FLAG OF SAGITTARIUS",
                            "FLAG OF CAPRICORN",
                            "",
                            "FLAG OF PISCES"};
    for (int i = 0; i < 12; ++i) {
        // The defaults hold for most signs; Sagittarius, Aquarius and Libra are changed below.
        QString prefix = QStringLiteral("The ");
        int left = 600;
        QString opening = QStringLiteral(" is ");
        if (i == Sagittarius) {
            prefix = QStringLiteral("The center of the ");
            left = 1800;
        } else if (i == Aquarius) {
            prefix.clear();
            left = 240;
            opening = QStringLiteral("This is ");
        } else if (i == Libra) {
            opening = QStringLiteral(" has ");
        }
        QTest::newRow(qPrintable(c[i].name)) << i << prefix << QString::fromLatin1(titles[i]) << left << opening;
    }
}

void tst_Catalogue::flagTables()
{
    QFETCH(int, i);
    QTEST(c[i].flagTextPrefix, "prefix");
    QTEST(c[i].flagTitle, "title");
    // flagTitleLeft is converted to int to match the column type.
    QTEST(int(c[i].flagTitleLeft), "left");
    QFETCH(QString, opening);
    QVERIFY2(c[i].flagDescription.startsWith(opening), qPrintable(c[i].flagDescription.left(10)));
    QVERIFY(c[i].flagDescription.endsWith(QLatin1Char('.')));
}

void tst_Catalogue::famousPeopleAreBornUnderTheirSign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("signIndex");
    for (const FamousBirthday &b : famousBirthdays)
        QTest::newRow(b.name) << b.day << QString::fromLatin1(b.monthName) << b.year << b.signIndex;
}

void tst_Catalogue::famousPeopleAreBornUnderTheirSign()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(int, signIndex);
    // An unknown month name gives 0, which fails the next check rather than reaching the date
    // test.
    const int monthNumber = BirthDateRules::monthNumber(month);
    QVERIFY(monthNumber >= 1);
    // Guards the table itself: a date the calendar lacks would make the sign comparison
    // meaningless.
    QVERIFY(QDate(year, monthNumber, day).isValid());
    QCOMPARE(BirthDateRules::DetermineSign(day, monthNumber), c[signIndex].name);
}

void tst_Catalogue::everyListedPersonHasABirthday()
{
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        const QStringList names = c[i].famousPeople.chopped(1).split(QStringLiteral(", "));
        for (const QString &name : names) {
            int rows = 0;
            for (const FamousBirthday &b : famousBirthdays) {
                // Exact match. Together with the check after the loop, each listed name must occur
                // exactly once in the table, and under this sign's index.
                if (name == QLatin1String(b.name)) {
                    ++rows;
                    QCOMPARE(b.signIndex, i);
                }
            }
            QVERIFY2(rows == 1, qPrintable(name));
        }
    }
}

void tst_Catalogue::establishingAgainGivesTheSameValues()
{
    // establish builds a separate catalogue value. Matching it against the shared instance shows
    // that building gives the same result both times, including the composed Leo paragraph and the
    // flag layout.
    const SignCatalogue again = SignCatalogue::establish();
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        QCOMPARE(again[i].positiveTraits, c[i].positiveTraits);
        QCOMPARE(again[i].flagTitle, c[i].flagTitle);
        QCOMPARE(again[i].flagTitleLeft, c[i].flagTitleLeft);
    }
}

QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"

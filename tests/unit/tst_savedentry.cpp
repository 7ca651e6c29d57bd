// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "files/SavedEntry.h"

#include <QTest>

// What the main window does with an opened file's four fields.
class tst_SavedEntry : public QObject
{
    Q_OBJECT
private slots:
    void fromFields_data();
    void fromFields();
    void emptyFileIsDamaged_data();
    void emptyFileIsDamaged();
    void roundTripOfEveryListDate();
};

// Rows whose refused flag is set check only the refusal text; the others check every date part,
// and a 0 there means fromFields left that part empty.
void tst_SavedEntry::fromFields_data()
{
    QTest::addColumn<QStringList>("fields"); // name, month, day, year as read from the file
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QList<int>>("date"); // day, month, year; 0 where the list keeps its value

    const QList<int> march7{7, 3, 1980};
    QTest::newRow("saved reading") << QStringList{"Ann", "March", "7", "1980"} << false << march7;
    // 1 January 1900 is the earliest date the lists hold; the year 1899 is refused below.
    QTest::newRow("first and last list dates")
        << QStringList{"Ann", "January", "1", "1900"} << false << QList<int>{1, 1, 1900};
    QTest::newRow("last list date") << QStringList{"Ann", "December", "31", "2050"} << false
                                    << QList<int>{31, 12, 2050};
    // The lists offer 31 February; the proceed action's checks refuse it later.
    QTest::newRow("date the rules refuse")
        << QStringList{"Ann", "February", "30", "1980"} << false << QList<int>{30, 2, 1980};
    // The expected name is not written out: fromFields() compares it with
    // BirthDateRules::acceptedName of this same text, so the row checks only that fromFields
    // applies that rule.
    QTest::newRow("name as the proceed action takes it")
        << QStringList{"  A\tnn  ", "March", "7", "1980"} << false << march7;

    // Refused rows never read their date column, so they share this; in an accepted row each 0
    // means that part came back empty.
    const QList<int> none{0, 0, 0};
    // A month matches only in its exact spelling and capitals, and a number is no month.
    QTest::newRow("month misspelt") << QStringList{"Ann", "Marchh", "7", "1980"} << true << none;
    QTest::newRow("month in lower case") << QStringList{"Ann", "march", "7", "1980"} << true << none;
    QTest::newRow("month as a number") << QStringList{"Ann", "3", "7", "1980"} << true << none;
    // A day must be bare ASCII digits from 1 to 31, with no zero in front, no sign and no blank.
    QTest::newRow("day with a leading zero") << QStringList{"Ann", "March", "07", "1980"} << true << none;
    QTest::newRow("day with a sign") << QStringList{"Ann", "March", "+7", "1980"} << true << none;
    QTest::newRow("day with a blank") << QStringList{"Ann", "March", " 7", "1980"} << true << none;
    QTest::newRow("day 0") << QStringList{"Ann", "March", "0", "1980"} << true << none;
    QTest::newRow("day 32") << QStringList{"Ann", "March", "32", "1980"} << true << none;
    QTest::newRow("day in Arabic-Indic digits") << QStringList{"Ann", "March", "\u0667", "1980"} << true << none;
    QTest::newRow("year before the list") << QStringList{"Ann", "March", "7", "1899"} << true << none;
    QTest::newRow("year after the list") << QStringList{"Ann", "March", "7", "2051"} << true << none;
    // This year does not fit in a 32-bit int, and the row expects it to be refused all the same.
    QTest::newRow("year far out") << QStringList{"Ann", "March", "7", "99999999999"} << true << none;
    // The dot makes this name more than blank, so the bad month is refused here, unlike in the
    // blank-name rows below.
    QTest::newRow("a name that is more than blanks") << QStringList{" . ", "Smarch", "7", "1980"} << true << none;

    // A blank name is left to the proceed action's checks: nothing is refused,
    // and only the valid date parts are filled in.
    QTest::newRow("four blank fields") << QStringList{"", "", "", ""} << false << none;
    // With a blank name, a bad month is just left out, and the day and the year still come
    // through.
    QTest::newRow("blank name, bad month")
        << QStringList{"   ", "Smarch", "7", "1980"} << false << QList<int>{7, 0, 1980};
    // Only June survives here; the day x and the year 1, which lies before the lists, are dropped.
    QTest::newRow("blank name, bad day and year") << QStringList{"", "June", "x", "1"} << false << QList<int>{0, 6, 0};
    // Tab, control code and space count as a blank name, since this row expects no refusal.
    QTest::newRow("control characters only, bad month")
        << QStringList{"\t\x01 ", "Smarch", "7", "1980"} << false << QList<int>{7, 0, 1980};
}

void tst_SavedEntry::fromFields()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, refused);
    QFETCH(QList<int>, date);
    // The four strings are passed in file order, so each row must have exactly four fields.
    const SavedEntry::Result r = SavedEntry::fromFields({fields[0], fields[1], fields[2], fields[3]});
    if (refused) {
        QCOMPARE(r.refusal, QStringLiteral("Please Check The File."));
        return;
    }
    QVERIFY2(r.refusal.isEmpty(), qPrintable(r.refusal));
    QCOMPARE(r.name, BirthDateRules::acceptedName(fields[0]));
    // value_or(0) turns a part left empty into the table's 0.
    QCOMPARE(r.day.value_or(0), date[0]);
    QCOMPARE(r.month.value_or(0), date[1]);
    QCOMPARE(r.year.value_or(0), date[2]);
}

// A file with no bytes at all is no saved reading; blank lines are a reading
// without a name, which the proceed action answers.
void tst_SavedEntry::emptyFileIsDamaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no bytes") << QByteArray() << true;
    QTest::newRow("one line end") << QByteArray("\r\n") << false;
    QTest::newRow("four blank lines") << QByteArray("\r\n\r\n\r\n\r\n") << false;
    QTest::newRow("one blank") << QByteArray(" ") << false;
}

void tst_SavedEntry::emptyFileIsDamaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    // The bytes go through ZodFile::decode first, so decoding is tested together with fromFields.
    const SavedEntry::Result r = SavedEntry::fromFields(ZodFile::decode(bytes));
    QCOMPARE(r.refusal, refused ? QStringLiteral("Please Check The File.") : QString());
    // Refused or not, no row yields a name or any date part.
    QCOMPARE(r.name, QString());
    QVERIFY(!r.day && !r.month && !r.year);
}

// Every date the lists offer comes back from the bytes the program writes.
void tst_SavedEntry::roundTripOfEveryListDate()
{
    // 1900 and 2050 are the ends of the lists, 2000 is a leap year that 1900 is not, and 1904 is a
    // plain leap year.
    for (int year : {1900, 1904, 2000, 2050}) {
        for (int month = 1; month <= 12; ++month) {
            // Every day up to 31 is written for every month, 30 February included, because the
            // round trip applies no date rules: 4 years times 12 months times 31 days makes 1488
            // entries.
            for (int day = 1; day <= 31; ++day) {
                const BirthEntry written{QStringLiteral("Ann"), day, month, year};
                const SavedEntry::Result r = SavedEntry::fromFields(ZodFile::decode(ZodFile::encode(written)));
                QVERIFY(r.refusal.isEmpty());
                const BirthEntry read{r.name, r.day.value_or(0), r.month.value_or(0), r.year.value_or(0)};
                // BirthEntry's operator== decides, so the name and all three date parts must
                // match.
                if (!(read == written))
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3 read back as %4 %5 %6")
                                         .arg(day)
                                         .arg(month)
                                         .arg(year)
                                         .arg(read.day)
                                         .arg(read.month)
                                         .arg(read.year)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_SavedEntry)
#include "tst_savedentry.moc"

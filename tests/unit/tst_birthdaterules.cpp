// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "app/Session.h"
#include "engine/BirthDateRules.h"

#include <QDate>
#include <QLocale>
#include <QTest>

using namespace BirthDateRules;

// Each slot named x_data fills a table of rows, and QtTest runs slot x once per row, reading the
// columns with QFETCH or QTEST.
class tst_BirthDateRules : public QObject
{
    Q_OBJECT
private slots:
    void acceptedName_data();
    void acceptedName();
    void judgeEntry_data();
    void judgeEntry();
    void datesAgreeWithTheCalendar();
    void messages_data();
    void messages();
    void leapYears_data();
    void leapYears();
    void determineSign_data();
    void determineSign();
    void signsFollowTheZodiacThroughTheYear();
    void monthNamesAndNumbers();
};

// InputProblem must be a registered metatype before it can serve as a QTest column type and be
// read back with QFETCH.
Q_DECLARE_METATYPE(BirthDateRules::InputProblem)

static int month(const char *name)
{
    // monthNumber answers 0 for a name it does not know, as monthNamesAndNumbers checks. A
    // misspelt name in a row therefore turns into month 0, which judgeEntry refuses as
    // NotInTheLists.
    return monthNumber(QString::fromLatin1(name));
}

void tst_BirthDateRules::acceptedName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "Ann Lee"
                           << "Ann Lee";
    QTest::newRow("blanks at both ends go, inner blanks stay") << "  Ann  Lee "
                                                               << "Ann  Lee";
    QTest::newRow("pasted control inside") << QStringLiteral("Ann\u0006Lee") << "AnnLee";
    // Builds "A", then the 31 characters U+0001 to U+001F, then "B". The lambda is called at once,
    // so the row receives a finished QString.
    QTest::newRow("every control from 1 to 31") << [] {
        QString s = QStringLiteral("A");
        for (char16_t c = 1; c < 32; ++c)
            s += QChar(c);
        return s + QLatin1Char('B');
    }() << "AB";
    QTest::newRow("tab and line break at the ends, then blanks") << "\t Ann \r\n"
                                                                 << "Ann";
    // Only the two tabs are controls. The blank between them is inside the name, not at an end, so
    // "A\t \tB" becomes "A B".
    QTest::newRow("blank between controls survives inside") << "A\t \tB"
                                                            << "A B";
    // The removed range is 1 to 31, so U+0000 and U+007F (DEL) pass through unchanged.
    QTest::newRow("NUL and DEL are not in the range") << QString(QChar(0)) + "A\x7f" << QString(QChar(0)) + "A\x7f";
    QTest::newRow("C1 and non-Latin letters stay")
        << QStringLiteral("\u0085\u05D0\u4E2D\U0001F600") << QStringLiteral("\u0085\u05D0\u4E2D\U0001F600");
    // Removing every control here leaves nothing, so the kept name is empty.
    QTest::newRow("controls only") << "\x01\x1f"
                                   << "";
}

void tst_BirthDateRules::acceptedName()
{
    QFETCH(QString, entry);
    QFETCH(QString, kept);
    QCOMPARE(BirthDateRules::acceptedName(entry), kept);
    // The rule must be idempotent: a name it has already kept must come back unchanged.
    QCOMPARE(BirthDateRules::acceptedName(kept), kept); // applying the rule twice changes nothing
}

// Each row: the entry as typed, the problem the rule finds, and for an
// accepted entry the name as kept and the sign.
void tst_BirthDateRules::judgeEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<InputProblem>("expected");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("sign");

    const auto ok = InputProblem::None;
    const auto noName = InputProblem::MissingName;
    const auto feb = InputProblem::BadFebruaryDay;
    const auto thirty = InputProblem::BadThirtyDayMonthDay;
    const auto unlisted = InputProblem::NotInTheLists;

    // January's cut-off is the 20th, so 1 January falls under Capricorn.
    QTest::newRow("plain name, 1 January 1900") << "Ann" << month("January") << 1 << 1900 << ok << "Ann" << "Capricorn";
    QTest::newRow("empty name") << "" << month("January") << 1 << 1900 << noName << "" << "";
    QTest::newRow("blanks only") << "    " << month("March") << 7 << 1980 << noName << "" << "";
    // Control characters are dropped from the name, so these name nobody.
    QTest::newRow("tab only") << "\t" << month("March") << 7 << 1980 << noName << "" << "";
    QTest::newRow("blanks around pasted controls") << " \x06\r\n " << month("March") << 7 << 1980 << noName << "" << "";
    // Trace: "  Ann \tLee " loses the tab to give "  Ann Lee ", then loses the blanks at its ends
    // to give "Ann Lee". 7 March is before the 21st, so the sign is Pisces.
    QTest::newRow("name kept without blanks at its ends and controls")
        << "  Ann \tLee " << month("March") << 7 << 1980 << ok << "Ann Lee" << "Pisces";
    // The name is judged first. A blank or empty name gives MissingName even when the date is also
    // wrong.
    QTest::newRow("name wins over 31 April") << " " << month("April") << 31 << 2001 << noName << "" << "";
    QTest::newRow("name wins over 30 February") << "" << month("February") << 30 << 2001 << noName << "" << "";
    QTest::newRow("name wins over month 13") << "" << 13 << 5 << 2001 << noName << "" << "";

    // 1900 is divisible by 100 but not by 400, so it had no 29 February.
    QTest::newRow("29 Feb 1900 never existed") << "A" << month("February") << 29 << 1900 << feb << "" << "";
    QTest::newRow("29 Feb 2000 leap by 400") << "A" << month("February") << 29 << 2000 << ok << "A" << "Pisces";
    QTest::newRow("29 Feb 1904") << "A" << month("February") << 29 << 1904 << ok << "A" << "Pisces";
    QTest::newRow("29 Feb 1901") << "A" << month("February") << 29 << 1901 << feb << "" << "";
    QTest::newRow("29 Feb 2100 not leap") << "A" << month("February") << 29 << 2100 << feb << "" << "";
    QTest::newRow("28 Feb 1901") << "A" << month("February") << 28 << 1901 << ok << "A" << "Pisces";
    QTest::newRow("30 Feb leap year") << "A" << month("February") << 30 << 2000 << feb << "" << "";
    QTest::newRow("31 Feb leap year") << "A" << month("February") << 31 << 1904 << feb << "" << "";
    QTest::newRow("30 Feb common year") << "A" << month("February") << 30 << 1901 << feb << "" << "";
    QTest::newRow("31 Feb common year") << "A" << month("February") << 31 << 2050 << feb << "" << "";

    // Pairs a month with the sign its last day falls under; every day from the 21st onward has the
    // later sign.
    struct MonthEnd
    {
        const char *month;
        const char *sign;
    };
    // For the thirty-day months, day 31 gets its own problem code, while day 30 is accepted and
    // takes the sign that starts on the 21st.
    for (const MonthEnd m : {MonthEnd{"April", "Taurus"}, MonthEnd{"June", "Cancer"}, MonthEnd{"September", "Libra"},
                             MonthEnd{"November", "Sagittarius"}}) {
        QTest::addRow("31 %s refused", m.month) << "A" << month(m.month) << 31 << 1999 << thirty << "" << "";
        QTest::addRow("30 %s accepted", m.month) << "A" << month(m.month) << 30 << 1999 << ok << "A" << m.sign;
    }
    // Each seven-month row checks that day 31 is accepted in the months that have it.
    for (const MonthEnd m : {MonthEnd{"January", "Aquarius"}, MonthEnd{"March", "Aries"}, MonthEnd{"May", "Gemini"},
                             MonthEnd{"July", "Leo"}, MonthEnd{"August", "Virgo"}, MonthEnd{"October", "Scorpio"},
                             MonthEnd{"December", "Capricorn"}})
        QTest::addRow("31 %s accepted", m.month) << "A" << month(m.month) << 31 << 1999 << ok << "A" << m.sign;

    // No list offers these. A month outside the year once passed the
    // window's checks and was refused, unannounced, only where the sign was
    // looked up; the rule refuses it, and anything else outside the lists,
    // the same way.
    QTest::newRow("month 0") << "Ann" << 0 << 5 << 1980 << unlisted << "" << "";
    QTest::newRow("month 13, day 31") << "Ann" << 13 << 31 << 1980 << unlisted << "" << "";
    QTest::newRow("day 0") << "Ann" << month("March") << 0 << 1980 << unlisted << "" << "";
    // Day 32 lies outside the offered days even in a leap February. It is therefore NotInTheLists
    // rather than BadFebruaryDay.
    QTest::newRow("day 32 of February") << "Ann" << month("February") << 32 << 2000 << unlisted << "" << "";
    // Together with the next two rows, this pins the accepted years to 1900 through 2050: 1899 and
    // 2051 are refused, and 31 December 2050 is accepted.
    QTest::newRow("year before the list") << "Ann" << month("March") << 7 << 1899 << unlisted << "" << "";
    QTest::newRow("year after the list") << "Ann" << month("March") << 7 << 2051 << unlisted << "" << "";
    QTest::newRow("last day of the last year")
        << "Ann" << month("December") << 31 << 2050 << ok << "Ann" << "Capricorn";
}

// The rule's answer, and the session, which takes what the rule accepts as
// the rule keeps it and leaves everything as it was on what it refuses.
void tst_BirthDateRules::judgeEntry()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(InputProblem, expected);
    QFETCH(QString, kept);
    QFETCH(QString, sign);
    const bool accepted = expected == InputProblem::None;
    const BirthEntry typed{name, day, month, year};
    // A refused verdict must carry a default-constructed BirthEntry, not the typed one, so the
    // expected entry is empty unless the entry is accepted.
    const BirthEntry asKept = accepted ? BirthEntry{kept, day, month, year} : BirthEntry{};

    const EntryVerdict verdict = BirthDateRules::judgeEntry(typed);
    QCOMPARE(verdict.problem, expected);
    QCOMPARE(verdict.accepted(), accepted);
    QCOMPARE(verdict.entry, asKept);
    QCOMPARE(verdict.signName, sign);

    // The session is first given a good entry, so that a refused second entry can be seen leaving
    // the earlier one in place.
    Session session;
    // 7 March 1980 is before the 21st, which makes it Pisces; that is why a refusal expects
    // "PISCES" in facts[0] below.
    const BirthEntry earlier{QStringLiteral("Earlier"), 7, 3, 1980};
    QVERIFY(session.begin(earlier));
    QCOMPARE(session.begin(typed), accepted);
    QCOMPARE(*session.entry(), accepted ? asKept : earlier);
    // The reading's first fact is the sign name in upper case, taken from the accepted entry or
    // from the earlier one.
    QCOMPARE(session.reading()->facts[0], accepted ? sign.toUpper() : QStringLiteral("PISCES"));
}

// Every date the lists offer is accepted exactly when the calendar has it.
void tst_BirthDateRules::datesAgreeWithTheCalendar()
{
    // Every year from FirstYear to LastYear, times 12 months, times days 1 to 31. For 1900 through
    // 2050 that is 151 × 372 = 56172 entries, each compared with QDate's own validity.
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (int m = 1; m <= 12; ++m) {
            for (int day = 1; day <= 31; ++day) {
                const bool accepted = BirthDateRules::judgeEntry({QStringLiteral("Ann"), day, m, year}).accepted();
                // QDate rejects dates such as 31 April or 29 February 1900, so any disagreement
                // names the exact date and the rule's answer.
                if (accepted != QDate(year, m, day).isValid())
                    QFAIL(qPrintable(QStringLiteral("%1-%2-%3 accepted: %4").arg(year).arg(m).arg(day).arg(accepted)));
            }
        }
    }
}

void tst_BirthDateRules::messages_data()
{
    QTest::addColumn<InputProblem>("problem");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << InputProblem::None << "";
    QTest::newRow("name") << InputProblem::MissingName << "Please Enter Your Name";
    QTest::newRow("february") << InputProblem::BadFebruaryDay << "Please Enter Correct Date Or Month!";
    // This differs from the February text only by the blank before "!". The comparison is exact,
    // so that blank must stay.
    QTest::newRow("thirty-day") << InputProblem::BadThirtyDayMonthDay << "Please Enter Correct Date Or Month !";
    // An entry outside the lists gets an empty message: it is refused without anything being
    // shown.
    QTest::newRow("not in the lists: nothing told") << InputProblem::NotInTheLists << "";
}

void tst_BirthDateRules::messages()
{
    QFETCH(InputProblem, problem);
    QTEST(messageFor(problem), "text");
}

void tst_BirthDateRules::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    // 1900 is a century year not divisible by 400, so it is not leap; 2000 is divisible by 400, so
    // it is.
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("1904") << 1904 << true;
    QTest::newRow("2000") << 2000 << true;
    QTest::newRow("2023") << 2023 << false;
    QTest::newRow("2024") << 2024 << true;
    QTest::newRow("2100") << 2100 << false;
}

void tst_BirthDateRules::leapYears()
{
    QFETCH(int, year);
    QTEST(isLeapYear(year), "leap");
}

void tst_BirthDateRules::determineSign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("sign");

    // Both sides of every month's cut-off, and the ends of the month.
    struct Row
    {
        const char *month;
        // The first day of the later sign in this month; day cutoff − 1 is the last day of the
        // earlier one.
        int cutoff;
        const char *before;
        const char *from;
        int lastDay;
    };
    // February ends at 29 because DetermineSign takes no year and must still answer for a leap
    // day.
    const Row rows[] = {
        {"January", 20, "Capricorn", "Aquarius", 31},
        {"February", 19, "Aquarius", "Pisces", 29},
        {"March", 21, "Pisces", "Aries", 31},
        {"April", 21, "Aries", "Taurus", 30},
        {"May", 21, "Taurus", "Gemini", 31},
        {"June", 21, "Gemini", "Cancer", 30},
        {"July", 21, "Cancer", "Leo", 31},
        {"August", 21, "Leo", "Virgo", 31},
        {"September", 21, "Virgo", "Libra", 30},
        {"October", 21, "Libra", "Scorpio", 31},
        {"November", 21, "Scorpio", "Sagittarius", 30},
        {"December", 21, "Sagittarius", "Capricorn", 31},
    };
    for (const Row &r : rows) {
        const int m = month(r.month);
        QTest::addRow("1 %s", r.month) << 1 << m << r.before;
        // For January, the row for day 19 expects Capricorn and the next row, for day 20, expects
        // Aquarius.
        QTest::addRow("%d %s", r.cutoff - 1, r.month) << r.cutoff - 1 << m << r.before;
        QTest::addRow("%d %s", r.cutoff, r.month) << r.cutoff << m << r.from;
        QTest::addRow("%d %s", r.lastDay, r.month) << r.lastDay << m << r.from;
    }
    // Months outside 1 to 12 must give an empty sign name, not a guess.
    QTest::newRow("month 0") << 5 << 0 << "";
    QTest::newRow("month 13") << 5 << 13 << "";
}

void tst_BirthDateRules::determineSign()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QTEST(DetermineSign(day, month), "sign");
}

// Day by day through a leap year the sign changes twelve times, always to the
// next sign of the zodiac, and every sign lasts about a month.
void tst_BirthDateRules::signsFollowTheZodiacThroughTheYear()
{
    const QStringList zodiac{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // Starts from 1 January's sign and walks from 2 January, so the first comparison already has a
    // previous sign.
    QString current = DetermineSign(1, 1);
    int run = 0;
    int changes = 0;
    // 2000 is a leap year, so the walk covers all 366 days, 29 February included.
    for (QDate d(2000, 1, 2); d.year() == 2000; d = d.addDays(1)) {
        const QString sign = DetermineSign(d.day(), d.month());
        ++run;
        if (sign == current)
            continue;
        // A change must go to the next sign in the cycle; the % 12 lets Pisces be followed by
        // Aries.
        QCOMPARE(zodiac.indexOf(sign), (zodiac.indexOf(current) + 1) % 12);
        // run is reset on a sign's first day and counted up to the next change. Aquarius, from 20
        // January to 18 February, gives run 30.
        if (changes > 0) // the first run began before 1 January
            QVERIFY2(run >= 28 && run <= 32, qPrintable(QStringLiteral("%1 lasted %2 days").arg(current).arg(run)));
        current = sign;
        run = 0;
        ++changes;
    }
    // The changes are on 20 January, 19 February, and the 21st of every month from March to
    // December: 12 in all. The Capricorn that starts on 21 December runs past the year's end.
    QCOMPARE(changes, 12);
    QCOMPARE(DetermineSign(21, 3), QStringLiteral("Aries")); // the spring equinox
}

void tst_BirthDateRules::monthNamesAndNumbers()
{
    for (int m = 1; m <= 12; ++m) {
        QCOMPARE(monthNumber(monthName(m)), m);
        // Compared with the C locale so the expected names are English whatever locale the test
        // runs under.
        QCOMPARE(monthName(m), QLocale::c().standaloneMonthName(m));
    }
    for (int outside : {-1, 0, 13})
        QVERIFY(monthName(outside).isEmpty());
    // Matching is exact and case-sensitive, with no trimming and no abbreviations.
    for (const char *notAName : {"", "january", "JANUARY", " March", "Marchh", "Sept"})
        QCOMPARE(monthNumber(QString::fromLatin1(notAName)), 0);
}

// A QCoreApplication is enough here, since nothing needs a display.
QTEST_GUILESS_MAIN(tst_BirthDateRules)
#include "tst_birthdaterules.moc"

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "BirthDateRules.h"

#include "TextUtil.h"

#include <QCoreApplication>

#include <array>

namespace BirthDateRules {

namespace {
// Marked with QT_TRANSLATE_NOOP, these names stay English here but are also extracted for
// translation. Both the stored names and the shown names come from this one array, so index 0 is
// month 1 in every list.
constexpr const char *englishMonths[12] = {
    QT_TRANSLATE_NOOP("Months", "January"),   QT_TRANSLATE_NOOP("Months", "February"),
    QT_TRANSLATE_NOOP("Months", "March"),     QT_TRANSLATE_NOOP("Months", "April"),
    QT_TRANSLATE_NOOP("Months", "May"),       QT_TRANSLATE_NOOP("Months", "June"),
    QT_TRANSLATE_NOOP("Months", "July"),      QT_TRANSLATE_NOOP("Months", "August"),
    QT_TRANSLATE_NOOP("Months", "September"), QT_TRANSLATE_NOOP("Months", "October"),
    QT_TRANSLATE_NOOP("Months", "November"),  QT_TRANSLATE_NOOP("Months", "December")};
} // namespace

const QStringList &monthNames()
{
    // Built once, on the first call. The returned reference stays valid for the whole run.
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : englishMonths)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

QStringList shownMonthNames()
{
    QStringList list;
    // Translated anew on each call, so the list follows whichever catalogue is installed at that
    // moment.
    for (const char *name : englishMonths)
        list.append(QCoreApplication::translate("Months", name));
    return list;
}

QString shownMonthName(int month)
{
    // The range check runs before indexing, so 0 or 13 gives an empty text rather than reading
    // past the array.
    return month >= 1 && month <= 12 ? QCoreApplication::translate("Months", englishMonths[month - 1]) : QString();
}

QString acceptedName(const QString &entry)
{
    QString kept;
    kept.reserve(entry.size());
    for (const QChar ch : entry) {
        // Only code units 0x01 to 0x1F are dropped. For example, "\tAnn\n " becomes "Ann " here,
        // and trimming then leaves "Ann".
        if (ch.unicode() < 0x01 || ch.unicode() > 0x1F)
            kept.append(ch);
    }
    return trimBlanks(kept);
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString();
}

int monthNumber(const QString &name)
{
    // indexOf gives -1 for no match, so an unknown or differently cased name ends as 0. "March" is
    // found at 2 and returns 3.
    return int(monthNames().indexOf(name)) + 1;
}

bool isLeapYear(int year)
{
    // 2024 is a leap year, 1900 is not (a century not divisible by 400), and 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {
InputProblem problemOf(const QString &name, int day, int month, int year)
{
    // The name is checked first, so an entry with a blank name and a bad date reports only the
    // name.
    if (acceptedName(name).isEmpty())
        return InputProblem::MissingName;

    constexpr int February = 2;
    if (month == February) {
        const int lastDay = isLeapYear(year) ? 29 : 28;
        // The day <= 31 bound leaves 32 and above to the range check at the end. For example, 29
        // February 2023 gives BadFebruaryDay, and so does 30 February 2024 (last day 29).
        if (day > lastDay && day <= 31)
            return InputProblem::BadFebruaryDay;
    }

    constexpr std::array thirtyDayMonths{4, 6, 9, 11}; // April, June, September, November
    for (int thirtyDays : thirtyDayMonths) {
        // Only the 31st of April, June, September or November is caught here; day 0 or 32 falls
        // through to the range check.
        if (month == thirtyDays && day == 31)
            return InputProblem::BadThirtyDayMonthDay;
    }

    // Anything that passed the earlier checks but lies outside the lists ends here, such as year
    // 1899 or month 13. messageFor shows no text for it.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < FirstYear || year > LastYear)
        return InputProblem::NotInTheLists;
    return InputProblem::None;
}
} // namespace

EntryVerdict judgeEntry(const BirthEntry &typed)
{
    EntryVerdict verdict;
    verdict.problem = problemOf(typed.name, typed.day, typed.month, typed.year);
    // On refusal the entry keeps its default values and signName stays empty.
    if (verdict.accepted()) {
        verdict.entry = {acceptedName(typed.name), typed.day, typed.month, typed.year};
        verdict.signName = DetermineSign(typed.day, typed.month);
    }
    return verdict;
}

QString messageFor(InputProblem problem)
{
    // None and NotInTheLists fall out of the switch, so both produce an empty message.
    switch (problem) {
    case InputProblem::MissingName:
        return QCoreApplication::translate("BirthDateRules", "Please Enter Your Name");
    case InputProblem::BadFebruaryDay:
        return QCoreApplication::translate("BirthDateRules", "Please Enter Correct Date Or Month!");
    case InputProblem::BadThirtyDayMonthDay:
        return QCoreApplication::translate("BirthDateRules", "Please Enter Correct Date Or Month !");
    case InputProblem::None:
    case InputProblem::NotInTheLists:
        break;
    }
    return {};
}

QString DetermineSign(int day, int month)
{
    struct Cut
    {
        int cutoff;
        const char *before;
        const char *from;
    };
    // Row month-1 gives the first day of the later sign in that month. For example, 20 January (20
    // >= 20) is Aquarius, 19 January is Capricorn, and 22 December is Capricorn.
    static constexpr std::array<Cut, 12> table{{
        {20, "Capricorn", "Aquarius"},
        {19, "Aquarius", "Pisces"},
        {21, "Pisces", "Aries"},
        {21, "Aries", "Taurus"},
        {21, "Taurus", "Gemini"},
        {21, "Gemini", "Cancer"},
        {21, "Cancer", "Leo"},
        {21, "Leo", "Virgo"},
        {21, "Virgo", "Libra"},
        {21, "Libra", "Scorpio"},
        {21, "Scorpio", "Sagittarius"},
        {21, "Sagittarius", "Capricorn"},
    }};
    // The month is checked before indexing the twelve-row table; the day is used only in the
    // comparison.
    if (month < 1 || month > 12)
        return {};
    const Cut &cut = table[static_cast<size_t>(month - 1)];
    return QString::fromLatin1(day >= cut.cutoff ? cut.from : cut.before);
}

} // namespace BirthDateRules

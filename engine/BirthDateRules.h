// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "BirthEntry.h"

#include <QString>
#include <QStringList>

// Input rules of the main window and the sun-sign cut-off table.
namespace BirthDateRules {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2050;

// "January" .. "December", in list order: the names files keep, in English
// whatever the user's language.
const QStringList &monthNames();
// The same names as the user reads them, in the user's language.
QStringList shownMonthNames();
QString shownMonthName(int month); // "" for a number outside 1-12
// The name of month 1-12, or "" for any other number.
QString monthName(int month);
// 1-12 for an exact, case-sensitive month name; 0 for anything else.
int monthNumber(const QString &name);

// Why an entry is refused. NotInTheLists: a month, day or year the main
// window's lists do not offer, which no user can choose; nothing is told.
enum class InputProblem { None, MissingName, BadFebruaryDay, BadThirtyDayMonthDay, NotInTheLists };

// The name as the proceed action keeps it: control characters U+0001 to
// U+001F removed (a pasted tab or line feed would otherwise be scrambled into
// a line break of the saved reading), then the blanks at both ends. Typed,
// pasted and opened names all pass through here.
QString acceptedName(const QString &entry);

// Gregorian rule: every 4th year, but not centuries unless divisible by 400.
bool isLeapYear(int year);

// The proceed action's answer to an entry: accepted, with the entry as it is
// kept and its sun sign, or refused, with the problem the user is told of.
struct EntryVerdict
{
    InputProblem problem = InputProblem::None;
    BirthEntry entry; // as kept (the name through acceptedName); empty when refused
    QString signName; // English name of the sun sign; empty when refused
    bool accepted() const { return problem == InputProblem::None; }
};

// The one rule for an entry, whoever brings it (the main window, an opened
// reading, the session): the checks in their order, the first failing one
// wins: the name, a February day, a thirty-day month's 31st, then the date
// as the lists offer it.
EntryVerdict judgeEntry(const BirthEntry &typed);
// What the user is told of a problem; "" for none, and for one no user can make.
QString messageFor(InputProblem problem);

// Sun sign by the fixed cut-off days; a month outside 1-12 gives "".
QString DetermineSign(int day, int month);

} // namespace BirthDateRules

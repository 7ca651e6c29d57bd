// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Birth dates of everyone the catalogue lists as famous people, to check each one against DetermineSign.
struct FamousBirthday
{
    // Must match, character for character, one of the ", "-separated names in some sign's
    // famousPeople text, because everyListedPersonHasABirthday compares with == and wants exactly
    // one row per listed name. It is also the QTest row tag, so two rows with the same name would
    // be hard to tell apart in a report.
    const char *name;
    // Day of the month, counted from 1. It is checked together with monthName and year as a QDate,
    // so a day the month lacks fails the row.
    int day;
    // English month name as monthNumber spells it, e.g. "March". A lower-case or shortened name
    // maps to 0 and fails the row before any sign is compared.
    const char *monthName;
    // Used only for the calendar check: a 29 February, for example, would need a leap year. It
    // plays no part in which sign DetermineSign returns.
    int year;
    // Catalogue index of the sign, 0 for Aries through 11 for Pisces, in the order of the comments
    // below. It must equal both the index whose name DetermineSign(day, month) returns and the
    // index of the sign whose famousPeople list carries the name.
    int signIndex;
};
// A constexpr array of literal pointers and ints, built at compile time and walked with range-for.
// A person added to a sign's famousPeople text needs a row here with that sign's index.
inline constexpr FamousBirthday famousBirthdays[] = {
    // Aries
    {"Vincent van Gogh", 30, "March", 1853, 0},
    {"Charlie Chaplin", 16, "April", 1889, 0},
    {"Hans Christian Andersen", 2, "April", 1805, 0},
    {"Maya Angelou", 4, "April", 1928, 0},
    {"Marlon Brando", 3, "April", 1924, 0},
    // Taurus
    {"Karl Marx", 5, "May", 1818, 1},
    {"Sigmund Freud", 6, "May", 1856, 1},
    {"Johannes Brahms", 7, "May", 1833, 1},
    {"Audrey Hepburn", 4, "May", 1929, 1},
    {"George Clooney", 6, "May", 1961, 1},
    // Gemini
    {"Queen Victoria", 24, "May", 1819, 2},
    {"Marilyn Monroe", 1, "June", 1926, 2},
    {"Frank Lloyd Wright", 8, "June", 1867, 2},
    {"William Butler Yeats", 13, "June", 1865, 2},
    {"Natalie Portman", 9, "June", 1981, 2},
    // Cancer
    {"Princess Diana", 1, "July", 1961, 3},
    {"Frida Kahlo", 6, "July", 1907, 3},
    {"Gustav Mahler", 7, "July", 1860, 3},
    {"Lionel Messi", 24, "June", 1987, 3},
    {"Helen Keller", 27, "June", 1880, 3},
    // Leo
    {"Barack Obama", 4, "August", 1961, 4},
    {"Madonna", 16, "August", 1958, 4},
    {"Mick Jagger", 26, "July", 1943, 4},
    {"Neil Armstrong", 5, "August", 1930, 4},
    {"Alfred Hitchcock", 13, "August", 1899, 4},
    {"Robert De Niro", 17, "August", 1943, 4},
    // Virgo
    {"Michael Jackson", 29, "August", 1958, 5},
    {"Agatha Christie", 15, "September", 1890, 5},
    {"Ingrid Bergman", 29, "August", 1915, 5},
    {"Sean Connery", 25, "August", 1930, 5},
    {"Keanu Reeves", 2, "September", 1964, 5},
    // Libra
    {"Mahatma Gandhi", 2, "October", 1869, 6},
    {"John Lennon", 9, "October", 1940, 6},
    {"Oscar Wilde", 16, "October", 1854, 6},
    {"Serena Williams", 26, "September", 1981, 6},
    {"Eleanor Roosevelt", 11, "October", 1884, 6},
    // Scorpio
    {"Pablo Picasso", 25, "October", 1881, 7},
    {"Marie Curie", 7, "November", 1867, 7},
    {"Julia Roberts", 28, "October", 1967, 7},
    {"Auguste Rodin", 12, "November", 1840, 7},
    {"Theodore Roosevelt", 27, "October", 1858, 7},
    // Sagittarius
    {"Walt Disney", 5, "December", 1901, 8},
    {"Winston Churchill", 30, "November", 1874, 8},
    {"Jane Austen", 16, "December", 1775, 8},
    {"Frank Sinatra", 12, "December", 1915, 8},
    {"Taylor Swift", 13, "December", 1989, 8},
    {"Britney Spears", 2, "December", 1981, 8},
    {"Jimi Hendrix", 27, "November", 1942, 8},
    // Capricorn
    {"Elvis Presley", 8, "January", 1935, 9},
    {"David Bowie", 8, "January", 1947, 9},
    {"Stephen Hawking", 8, "January", 1942, 9},
    {"Louis Pasteur", 27, "December", 1822, 9},
    {"Henri Matisse", 31, "December", 1869, 9},
    {"Denzel Washington", 28, "December", 1954, 9},
    {"Marlene Dietrich", 27, "December", 1901, 9},
    // Aquarius
    {"Wolfgang Amadeus Mozart", 27, "January", 1756, 10},
    {"Abraham Lincoln", 12, "February", 1809, 10},
    {"Charles Darwin", 12, "February", 1809, 10},
    {"Bob Marley", 6, "February", 1945, 10},
    {"Charles Dickens", 7, "February", 1812, 10},
    // Pisces
    {"Albert Einstein", 14, "March", 1879, 11},
    {"Elizabeth Taylor", 27, "February", 1932, 11},
    {"Steve Jobs", 24, "February", 1955, 11},
    {"Alexander Graham Bell", 3, "March", 1847, 11},
    {"Pierre-Auguste Renoir", 25, "February", 1841, 11},
};

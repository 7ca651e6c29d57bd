#pragma once
#include <QString>

// The reading in progress. Only the proceed action writes it; a refused entry
// leaves it as it was, and nothing ever clears it.
struct ReadingState
{
    QString userName;
    qint16 birthDay = 0;
    QString birthMonthName;
    qint16 birthYear = 0;
    QString signName;

    bool operator==(const ReadingState &) const = default;
};

// The program-wide record; lives as long as the program.
ReadingState &readingState();

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

#include <array>
#include <optional>

// Places in a reading's facts and captions: nine one-line facts, then the
// famous people born under the sign; the captions go on with the traits'.
namespace ReadingPlace {
constexpr int OneLineFacts = 9;
constexpr int FamousPeople = 9;
constexpr int Facts = 10;
constexpr int PositiveTraits = 10;
constexpr int NegativeTraits = 11;
} // namespace ReadingPlace

// The text side of a reading: everything the result window shows for one
// sign, built from the catalogue without touching any window.
struct ComposedReading
{
    int signIndex = -1;
    QString signName;                               // as the user reads it, in the user's language
    std::array<QString, ReadingPlace::Facts> facts; // lblResult(0) .. lblResult(9)
    QString positiveTraits;                         // txtTraits(0)
    QString negativeTraits;                         // txtTraits(1)
    int signPicture = 0;                            // number in the sign picture list, from 1
    QString flagTitle;                              // lblTemp, shown bold
    qint16 flagTitleLeft = 0;                       // design position of lblTemp, twips
    QString flagParagraph;                          // lblResult(10)
    qsizetype flagPrefixLength = 0;                 // characters before the run of blanks
    qsizetype flagBlankRunLength = 0;               // blanks left for the title
    int flagPicture = 0;                            // number in the flag picture list, from 1
};

// The captions of a reading: the ten facts in order, then "Positive Traits"
// and "Negative Traits", in the language the program speaks now.
std::array<QString, 12> readingCaptions();

// A sign's name as the user reads it ("Löwe" for "Leo" in German); empty
// for an index out of range.
QString shownSignName(int signIndex);

// Exact, case-sensitive lookup of a sign name; -1 when none matches.
int findSignIndex(const QString &signName);

// Nothing for a name that matches no sign.
std::optional<ComposedReading> composeReading(const QString &signName);

// The flag paragraph as it reads on screen: the title in its gap instead of
// the blanks kept for it.
QString flagParagraphAsRead(const ComposedReading &reading);

// Resource key of a picture in either list, "aries.jpg" .. "pisces.jpg".
QString pictureKey(int signIndex);

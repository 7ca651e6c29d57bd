// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

#include <array>

// Position of a sign in zodiac order; every catalogue table and both picture
// lists of the result window use it.
enum SignIndex : int {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

// What the program knows of one sign.
struct SignRecord
{
    QString name;
    QString element;
    QString rulingPlanet;
    QString luckyNumbers;
    QString luckyColor;
    QString luckyDay;
    QString compatibleSigns;
    QString birthStone;
    QString quality;
    QString famousPeople;
    QString positiveTraits;
    QString negativeTraits;
    // The flag paragraph: prefix, then room for the bold title, then the description.
    QString flagTextPrefix;
    QString flagTitle;
    qint16 flagTitleLeft = 0; // twips, in the flag page's coordinates
    QString flagDescription;
};

// The fixed reference data: one record per sign, in zodiac order.
struct SignCatalogue
{
    static constexpr int SignCount = 12;
    std::array<SignRecord, SignCount> signs;

    const SignRecord &operator[](int sign) const { return signs[size_t(sign)]; }

    // Established once; the same values for the life of the program.
    static const SignCatalogue &instance();
    static SignCatalogue establish();
};

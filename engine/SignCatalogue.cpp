// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SignCatalogue.h"

#include "SignTexts.h"

#include <QtGlobal>

namespace {
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

SignCatalogue SignCatalogue::establish()
{
    // Name, element, quality, ruling planet, lucky numbers, colour and day,
    // birth stone, compatible signs.
    struct Facts
    {
        const char *name, *element, *quality, *planet, *numbers, *color, *day, *stone, *compatible;
    };
    static constexpr Facts facts[SignCount] = {
        {QT_TRANSLATE_NOOP("SignCatalogue", "Aries"), QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"), QT_TRANSLATE_NOOP("SignCatalogue", "Mars"), "9",
         QT_TRANSLATE_NOOP("SignCatalogue", "Red"), QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Diamond"), QT_TRANSLATE_NOOP("SignCatalogue", "Leo, Sagittarius")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Taurus"), QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"), QT_TRANSLATE_NOOP("SignCatalogue", "Venus"), "6",
         QT_TRANSLATE_NOOP("SignCatalogue", "Green"), QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Emerald"), QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn, Virgo")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Gemini"), QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"), QT_TRANSLATE_NOOP("SignCatalogue", "Mercury"), "5",
         QT_TRANSLATE_NOOP("SignCatalogue", "Yellow"), QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Agate"), QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius, Libra")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Cancer"), QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"), QT_TRANSLATE_NOOP("SignCatalogue", "The Moon"), "2",
         QT_TRANSLATE_NOOP("SignCatalogue", "Silver"), QT_TRANSLATE_NOOP("SignCatalogue", "Monday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Pearl"), QT_TRANSLATE_NOOP("SignCatalogue", "Pisces, Scorpio")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Leo"), QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"), QT_TRANSLATE_NOOP("SignCatalogue", "The Sun"), "8, 9",
         QT_TRANSLATE_NOOP("SignCatalogue", "Gold"), QT_TRANSLATE_NOOP("SignCatalogue", "Sunday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Ruby"), QT_TRANSLATE_NOOP("SignCatalogue", "Aries, Sagittarius")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Virgo"), QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"), QT_TRANSLATE_NOOP("SignCatalogue", "Mercury"), "3, 5",
         QT_TRANSLATE_NOOP("SignCatalogue", "Blue"), QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Sapphire"), QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn, Taurus")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Libra"), QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"), QT_TRANSLATE_NOOP("SignCatalogue", "Venus"), "6, 9",
         QT_TRANSLATE_NOOP("SignCatalogue", "Blue"), QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Opal"), QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius, Gemini")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Scorpio"), QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"), QT_TRANSLATE_NOOP("SignCatalogue", "Pluto and Mars"), "2, 4",
         QT_TRANSLATE_NOOP("SignCatalogue", "Burgundy and Black"), QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Topaz"), QT_TRANSLATE_NOOP("SignCatalogue", "Cancer, Pisces")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Sagittarius"), QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"), QT_TRANSLATE_NOOP("SignCatalogue", "Jupiter"), "5, 7",
         QT_TRANSLATE_NOOP("SignCatalogue", "Purple"), QT_TRANSLATE_NOOP("SignCatalogue", "Thursday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Turquoise"), QT_TRANSLATE_NOOP("SignCatalogue", "Aries, Leo")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn"), QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"), QT_TRANSLATE_NOOP("SignCatalogue", "Saturn"), "8, 2",
         QT_TRANSLATE_NOOP("SignCatalogue", "Brown"), QT_TRANSLATE_NOOP("SignCatalogue", "Saturday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Garnet"), QT_TRANSLATE_NOOP("SignCatalogue", "Taurus, Virgo")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius"), QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"), QT_TRANSLATE_NOOP("SignCatalogue", "Uranus and Saturn"), "1, 7",
         QT_TRANSLATE_NOOP("SignCatalogue", "Violet"), QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Amethyst"), QT_TRANSLATE_NOOP("SignCatalogue", "Gemini, Libra")},
        {QT_TRANSLATE_NOOP("SignCatalogue", "Pisces"), QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"), QT_TRANSLATE_NOOP("SignCatalogue", "Neptune and Jupiter"),
         "2, 6", QT_TRANSLATE_NOOP("SignCatalogue", "Sea green"), QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
         QT_TRANSLATE_NOOP("SignCatalogue", "Aquamarine"), QT_TRANSLATE_NOOP("SignCatalogue", "Cancer, Scorpio")},
    };

    // "FLAG OF " and the sign's name; Aquarius's paragraph has no title.
    static constexpr const char *flagTitles[SignCount] = {QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF ARIES"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF TAURUS"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF GEMINI"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF CANCER"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF LEO"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF VIRGO"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF LIBRA"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF SCORPIO"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF SAGITTARIUS"),
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF CAPRICORN"),
                                                          "",
                                                          QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF PISCES")};

    SignCatalogue c;
    for (int i = 0; i < SignCount; ++i) {
        const Facts &f = facts[i];
        SignRecord &r = c.signs[size_t(i)];
        r.name = QString::fromLatin1(f.name);
        r.element = QString::fromLatin1(f.element);
        r.quality = QString::fromLatin1(f.quality);
        r.rulingPlanet = QString::fromLatin1(f.planet);
        r.luckyNumbers = QString::fromLatin1(f.numbers);
        r.luckyColor = QString::fromLatin1(f.color);
        r.luckyDay = QString::fromLatin1(f.day);
        r.birthStone = QString::fromLatin1(f.stone);
        r.compatibleSigns = QString::fromLatin1(f.compatible);
        r.famousPeople = latin1(SignTexts::FamousPeople[size_t(i)]);
        r.positiveTraits = latin1(SignTexts::PositiveTraits[size_t(i)]);
        r.negativeTraits = latin1(SignTexts::NegativeTraits[size_t(i)]);
        r.flagDescription = latin1(SignTexts::FlagDescriptions[size_t(i)]);
        r.flagTextPrefix = QString::fromLatin1(QT_TRANSLATE_NOOP("SignCatalogue", "The "));
        r.flagTitle = QString::fromLatin1(flagTitles[i]);
        r.flagTitleLeft = 600;
    }
    c.signs[Sagittarius].flagTextPrefix = QString::fromLatin1(QT_TRANSLATE_NOOP("SignCatalogue", "The center of the "));
    c.signs[Sagittarius].flagTitleLeft = 1800;
    c.signs[Aquarius].flagTextPrefix.clear();
    c.signs[Aquarius].flagTitleLeft = 240;
    return c;
}

const SignCatalogue &SignCatalogue::instance()
{
    static const SignCatalogue catalogue = establish();
    return catalogue;
}

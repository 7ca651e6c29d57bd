// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SignCatalogue.h"

#include "SignTexts.h"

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
        {"Aquarius", "Air", "Fixed", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Amethyst", "Gemini, Libra"},
        {"Pisces", "Water", "Mutable", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Aquamarine",
         "Cancer, Scorpio"},
    };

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
        r.flagTextPrefix = QStringLiteral("The ");
        r.flagTitle = (QStringLiteral("Flag of ") + r.name).toUpper();
        r.flagTitleLeft = 600;
    }
    c.signs[Leo].positiveTraits = latin1(SignTexts::LeoPositiveOpening) + latin1(SignTexts::LeoPositiveClosing);
    c.signs[Sagittarius].flagTextPrefix = QStringLiteral("The center of the ");
    c.signs[Sagittarius].flagTitleLeft = 1800;
    c.signs[Aquarius].flagTextPrefix.clear();
    c.signs[Aquarius].flagTitle.clear();
    c.signs[Aquarius].flagTitleLeft = 240;
    return c;
}

const SignCatalogue &SignCatalogue::instance()
{
    static const SignCatalogue catalogue = establish();
    return catalogue;
}

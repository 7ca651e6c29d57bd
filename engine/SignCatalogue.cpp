// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "SignCatalogue.h"

#include "SignTexts.h"

namespace {
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

SignRecord record(const SignTexts::Sign &s)
{
    return {.name = latin1(s.name),
            .element = latin1(s.element),
            .rulingPlanet = latin1(s.rulingPlanet),
            .luckyNumbers = latin1(s.luckyNumbers),
            .luckyColor = latin1(s.luckyColor),
            .luckyDay = latin1(s.luckyDay),
            .compatibleSigns = latin1(s.compatibleSigns),
            .birthStone = latin1(s.birthStone),
            .quality = latin1(s.quality),
            .famousPeople = latin1(s.famousPeople),
            .positiveTraits = latin1(s.positiveTraits),
            .negativeTraits = latin1(s.negativeTraits),
            .flagTextPrefix = latin1(s.flagTextPrefix),
            .flagTitle = latin1(s.flagTitle),
            .flagTitleLeft = s.flagTitleLeft,
            .flagDescription = latin1(s.flagDescription)};
}
} // namespace

SignCatalogue SignCatalogue::establish()
{
    SignCatalogue c;
    for (size_t i = 0; i < SignTexts::Signs.size(); ++i)
        c.signs[i] = record(SignTexts::Signs[i]);
    return c;
}

const SignCatalogue &SignCatalogue::instance()
{
    static const SignCatalogue catalogue = establish();
    return catalogue;
}

#include "ReadingComposer.h"

#include "SignCatalogue.h"

#include <QStringList>

const std::array<QString, 12> &readingCaptions()
{
    static const std::array<QString, 12> captions{
        QStringLiteral("Sun Sign"),        QStringLiteral("Element"),
        QStringLiteral("Ruling Planet"),   QStringLiteral("Lucky Number"),
        QStringLiteral("Lucky Color"),     QStringLiteral("Lucky Day"),
        QStringLiteral("Compatibility"),   QStringLiteral("Birth Stone"),
        QStringLiteral("Quality"),         QStringLiteral("Famous Persons Born Under Your Sign"),
        QStringLiteral("Positive Traits"), QStringLiteral("Negative Traits")};
    return captions;
}

int findSignIndex(const QString &signName)
{
    const SignCatalogue &c = SignCatalogue::instance();
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        if (c.SignNames[i] == signName) // whole text, code unit by code unit
            return i;
    }
    return -1;
}

std::optional<ComposedReading> composeReading(const QString &signName)
{
    const int i = findSignIndex(signName);
    if (i < 0)
        return std::nullopt;

    const SignCatalogue &c = SignCatalogue::instance();
    ComposedReading r;
    r.signIndex = i;
    r.facts = {signName.toUpper(), c.SignElements[i],    c.RulingPlanets[i], c.LuckyNumbers[i],  c.LuckyColors[i],
               c.LuckyDays[i],     c.CompatibleSigns[i], c.BirthStones[i],   c.SignQualities[i], c.FamousPeople[i]};
    r.positiveTraits = c.PositiveTraits[i];
    r.negativeTraits = c.NegativeTraits[i];
    r.signPicture = i + 1;
    r.flagTitle = c.FlagTitles[i];
    r.flagTitleLeft = c.FlagTitleLefts[i];
    r.flagPrefixLength = c.FlagTextPrefixes[i].size();
    r.flagBlankRunLength = 2 * c.FlagTitles[i].size();
    r.flagParagraph = c.FlagTextPrefixes[i] + QString(r.flagBlankRunLength, QLatin1Char(' ')) + c.FlagDescriptions[i];
    r.flagPicture = i + 1;
    return r;
}

QString pictureKey(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCatalogue::SignCount)
        return {};
    return SignCatalogue::instance().SignNames[signIndex].toLower() + QStringLiteral(".jpg");
}

QString flagParagraphAsRead(const ComposedReading &reading)
{
    const QString &paragraph = reading.flagParagraph;
    QStringList parts{paragraph.left(reading.flagPrefixLength).trimmed(), reading.flagTitle.trimmed(),
                      paragraph.mid(reading.flagPrefixLength + reading.flagBlankRunLength).trimmed()};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

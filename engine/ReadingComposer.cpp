// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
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
        if (c[i].name == signName) // whole text, code unit by code unit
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
    r.facts = {signName.toUpper(), c[i].element,         c[i].rulingPlanet, c[i].luckyNumbers, c[i].luckyColor,
               c[i].luckyDay,      c[i].compatibleSigns, c[i].birthStone,   c[i].quality,      c[i].famousPeople};
    r.positiveTraits = c[i].positiveTraits;
    r.negativeTraits = c[i].negativeTraits;
    r.signPicture = i + 1;
    r.flagTitle = c[i].flagTitle;
    r.flagTitleLeft = c[i].flagTitleLeft;
    r.flagPrefixLength = c[i].flagTextPrefix.size();
    r.flagBlankRunLength = 2 * c[i].flagTitle.size();
    r.flagParagraph = c[i].flagTextPrefix + QString(r.flagBlankRunLength, QLatin1Char(' ')) + c[i].flagDescription;
    r.flagPicture = i + 1;
    return r;
}

QString pictureKey(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCatalogue::SignCount)
        return {};
    return SignCatalogue::instance()[signIndex].name.toLower() + QStringLiteral(".jpg");
}

QString flagParagraphAsRead(const ComposedReading &reading)
{
    const QString &paragraph = reading.flagParagraph;
    QStringList parts{paragraph.left(reading.flagPrefixLength).trimmed(), reading.flagTitle.trimmed(),
                      paragraph.mid(reading.flagPrefixLength + reading.flagBlankRunLength).trimmed()};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

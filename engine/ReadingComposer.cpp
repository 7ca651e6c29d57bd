// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ReadingComposer.h"

#include "SignCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

std::array<QString, 12> readingCaptions()
{
    // English captions in the order of ReadingPlace. They are translated on each call, so a change
    // of language shows at the next reading.
    static constexpr const char *english[12] = {QT_TRANSLATE_NOOP("Reading", "Sun Sign"),
                                                QT_TRANSLATE_NOOP("Reading", "Element"),
                                                QT_TRANSLATE_NOOP("Reading", "Ruling Planet"),
                                                QT_TRANSLATE_NOOP("Reading", "Lucky Number"),
                                                QT_TRANSLATE_NOOP("Reading", "Lucky Color"),
                                                QT_TRANSLATE_NOOP("Reading", "Lucky Day"),
                                                QT_TRANSLATE_NOOP("Reading", "Compatibility"),
                                                QT_TRANSLATE_NOOP("Reading", "Birth Stone"),
                                                QT_TRANSLATE_NOOP("Reading", "Quality"),
                                                QT_TRANSLATE_NOOP("Reading", "Famous Persons Born Under Your Sign"),
                                                QT_TRANSLATE_NOOP("Reading", "Positive Traits"),
                                                QT_TRANSLATE_NOOP("Reading", "Negative Traits")};
    std::array<QString, 12> shown;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = QCoreApplication::translate("Reading", english[i]);
    return shown;
}

namespace {
// A catalogue text as the user reads it; the catalogue itself stays English,
// the language of lookups and files.
QString shown(const QString &english)
{
    // The English catalogue text is the source key, converted to Latin-1 for translate's char
    // pointer. An empty text returns at once without a lookup.
    return english.isEmpty() ? english : QCoreApplication::translate("SignCatalogue", english.toLatin1().constData());
}
} // namespace

QString shownSignName(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCatalogue::SignCount)
        return {};
    return shown(SignCatalogue::instance()[signIndex].name);
}

int findSignIndex(const QString &signName)
{
    const SignCatalogue &c = SignCatalogue::instance();
    for (int i = 0; i < SignCatalogue::SignCount; ++i) {
        // The comparison is against the English catalogue name, so a translated name such as
        // "Löwe" gives -1.
        if (c[i].name == signName) // whole text, code unit by code unit
            return i;
    }
    return -1;
}

std::optional<ComposedReading> composeReading(const QString &signName)
{
    // The name must be the English one, as DetermineSign returns it. Any other text gives no
    // reading.
    const int i = findSignIndex(signName);
    if (i < 0)
        return std::nullopt;

    const SignCatalogue &c = SignCatalogue::instance();
    ComposedReading r;
    r.signIndex = i;
    const SignRecord &s = c[i];
    r.signName = shown(s.name);
    // The first fact is the translated sign name in capitals. The order matches the first ten
    // captions.
    r.facts = {shown(s.name).toUpper(), shown(s.element),     shown(s.rulingPlanet),    shown(s.luckyNumbers),
               shown(s.luckyColor),     shown(s.luckyDay),    shown(s.compatibleSigns), shown(s.birthStone),
               shown(s.quality),        shown(s.famousPeople)};
    r.positiveTraits = shown(s.positiveTraits);
    r.negativeTraits = shown(s.negativeTraits);
    // Picture lists count from 1, so sign index 0 maps to picture 1.
    r.signPicture = i + 1;
    r.flagTitle = shown(s.flagTitle);
    r.flagTitleLeft = s.flagTitleLeft;
    const QString prefix = shown(s.flagTextPrefix);
    r.flagPrefixLength = prefix.size();
    // The gap is twice as many blanks as the title has characters. For example, a 5-character
    // title after a 4-character prefix leaves blanks at positions 4 to 13, and the description
    // starts at 14.
    r.flagBlankRunLength = 2 * r.flagTitle.size();
    r.flagParagraph = prefix + QString(r.flagBlankRunLength, QLatin1Char(' ')) + shown(s.flagDescription);
    r.flagPicture = i + 1;
    return r;
}

QString pictureKey(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCatalogue::SignCount)
        return {};
    // Built from the English name, so the key does not depend on the language; "Aries" gives
    // "aries.jpg".
    return SignCatalogue::instance()[signIndex].name.toLower() + QStringLiteral(".jpg");
}

QString flagParagraphAsRead(const ComposedReading &reading)
{
    const QString &paragraph = reading.flagParagraph;
    // The paragraph is split at the stored lengths: the prefix, then the description after the
    // blank run. The title goes between them in place of the blanks.
    QStringList parts{paragraph.left(reading.flagPrefixLength).trimmed(), reading.flagTitle.trimmed(),
                      paragraph.mid(reading.flagPrefixLength + reading.flagBlankRunLength).trimmed()};
    // Empty parts are dropped so that join leaves no doubled or edge spaces when the prefix, title
    // or description is empty.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Wording.h"

#include "WebLinks.h"

#include <QCoreApplication>
#include <QUrl>

namespace Wording {

QString forumInvitation()
{
    return QCoreApplication::translate("Wording", "Visit our discussion forum and join the conversation!");
}

QString coBrandOffer()
{
    return QCoreApplication::translate(
        "Wording",
        "Have a web site? Get this program co-branded with your site's name and link, free "
        "of charge, and offer it to your visitors as a gift. See Help for the details, or "
        "click here for more information.");
}

QString fullBrandOffer()
{
    return QCoreApplication::translate(
        "Wording",
        "Start a home business: get a fully branded copy of this program, with your own name "
        "on it, for your web site and offer it to your visitors. Click here for more details.");
}

QString siteInvitation()
{
    return QCoreApplication::translate("Wording", "Visit our web site: %1")
        .arg(QUrl(WebLinks::MakerHomeAddress()).host());
}

std::array<QString, 4> supportMessages()
{
    return {
        QCoreApplication::translate(
            "Wording",
            "Programs like this one live only through the support of the people who use them. The "
            "best way to support us is to visit the Orvanti discussion forum regularly and to take "
            "part: ask, answer and share what you have found."),
        QCoreApplication::translate(
            "Wording",
            "Please visit the Orvanti discussion forum regularly and take part in the talk there: ask "
            "a question, answer one or share an idea. Without your visits we cannot keep these "
            "programs going and free for everyone."),
        QCoreApplication::translate(
            "Wording",
            "The Orvanti forum is a free place to discuss every esoteric topic, from astrology to "
            "tarot. Visit it regularly and join in to help us develop this program further."),
        QCoreApplication::translate(
            "Wording",
            "We need your help! Visit the Orvanti discussion forum and take part in its talks, so "
            "that we can go on making more programs like this one, free of charge, for you and for "
            "your friends to enjoy."),
    };
}

QString supportMessageFor(double draw)
{
    const int k = qBound(0, static_cast<int>(draw * 4), 3);
    return supportMessages()[size_t(k)];
}

QString otherProgramsInvitation()
{
    return QCoreApplication::translate(
        "Wording",
        "If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use "
        "software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full "
        "of things to learn about yourself and the people around you. Every one of them is made with the same "
        "care as this program, and each one is simple enough to use from the first minute. Read your cards, "
        "find your lucky numbers or look into your future. Take a look at the whole collection, try the ones "
        "that catch your eye, and share your favourites with your friends and family: they will thank you "
        "for it.");
}

QString aboutDescription()
{
    return QCoreApplication::translate(
        "Wording",
        "Qel Vexora relates each sign of the zodiac to colour psychology in the form of a "
        "zodiac flag. Each colour of a flag stands for traits of a person's temperament, and "
        "the dominant colours of a sign's flag describe the inherent qualities of the people "
        "born under it: what drives them and how they meet the world. Orvanti holds all "
        "rights to this software.");
}

QString aboutFullBrandOffer()
{
    return QCoreApplication::translate(
        "Wording",
        "Here is a home business opportunity for you! Make money online, right from your home. "
        "Get this program fully branded for your own web site.");
}

} // namespace Wording

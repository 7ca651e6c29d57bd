// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "TellAFriend.h"

#include "WebLinks.h"
#include "engine/TextUtil.h"

#include <QCoreApplication>

namespace TellAFriend {

QString placeholder(Box box)
{
    switch (box) {
    case Box::Name:
        return QCoreApplication::translate("TellAFriend", "Your Name");
    case Box::Email:
        return QCoreApplication::translate("TellAFriend", "Your Email Address");
    case Box::Message:
        return QCoreApplication::translate("TellAFriend", "Your Message");
    case Box::FriendName:
        return QCoreApplication::translate("TellAFriend", "Friend's Name");
    case Box::FriendEmail:
        return QCoreApplication::translate("TellAFriend", "Friend's Email Address");
    }
    return {};
}

ReferralRequest capture(const QString &name, const QString &email, const QString &message, const QString &friendName,
                        const QString &friendEmail)
{
    return {trimBlanks(name), trimBlanks(email), trimBlanks(message), trimBlanks(friendName), trimBlanks(friendEmail)};
}

Result check(const ReferralRequest &r)
{
    const QString proper = QCoreApplication::translate("TellAFriend", "Please Enter Proper Email Address");
    if (r.email == r.friendEmail)
        return {QCoreApplication::translate("TellAFriend", "Please Enter Distinct Email Addresses"), {}};
    if (!r.email.contains(QLatin1Char('@')) || !r.friendEmail.contains(QLatin1Char('@')))
        return {proper, {}};
    if (!r.email.contains(QLatin1Char('.')) || !r.friendEmail.contains(QLatin1Char('.')))
        return {proper, {}};

    auto missing = [](const QString &value, Box box) { return value.isEmpty() || value == placeholder(box); };
    if (missing(r.name, Box::Name))
        return {QCoreApplication::translate("TellAFriend", "Please Enter Your Name"), {}};
    if (missing(r.email, Box::Email))
        return {QCoreApplication::translate("TellAFriend", "Please Enter Your Email"), {}};
    if (missing(r.message, Box::Message))
        return {QCoreApplication::translate("TellAFriend", "Please Enter Your Message"), {}};
    if (missing(r.friendName, Box::FriendName))
        return {QCoreApplication::translate("TellAFriend", "Please Enter Your Friend's Name"), {}};
    if (missing(r.friendEmail, Box::FriendEmail))
        return {QCoreApplication::translate("TellAFriend", "Please Enter Your Friend's Email"), {}};
    return {{}, referralAddress(r)};
}

QUrl referralAddress(const ReferralRequest &r)
{
    const QString values[] = {r.name,       r.email,       r.message,
                              r.friendName, r.friendEmail, WebLinks::ProductSiteBase() + QLatin1Char('/')};
    QByteArray address = WebLinks::addressOf(WebLinks::Page::ReferralPage).toUtf8();
    for (int i = 0; i < 6; ++i) {
        address += (i == 0 ? "?taf" : "&taf") + QByteArray::number(i + 1) + '=';
        address += QUrl::toPercentEncoding(values[i]);
    }
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace TellAFriend

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The exit screen's referral form: the checks in their order, and the web
// address that recommends the program to a friend.
#include <QString>
#include <QUrl>

struct ReferralRequest
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

namespace TellAFriend {

// What each box of the form holds until the user types in it.
enum class Box { Name, Email, Message, FriendName, FriendEmail };
QString placeholder(Box box);

// The boxes' texts, trimmed of blanks at both ends.
ReferralRequest capture(const QString &name, const QString &email, const QString &message, const QString &friendName,
                        const QString &friendEmail);

struct Result
{
    QString message; // shown with the stop icon; empty when the address is to be opened
    QUrl address;
};

// The button's checks, then the submission's checks, then the address.
Result check(const ReferralRequest &request);

// Each value percent-encoded (UTF-8), keys taf1 to taf6 in order.
QUrl referralAddress(const ReferralRequest &request);

} // namespace TellAFriend

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

class QUrl;

// The maker's web pages: base addresses fixed by the build, and the table of
// fixed pages that the link labels and menu items open.
namespace WebLinks {

QString MakerHomeAddress();
QString MakerSiteBase();
QString HelpSiteBase();
QString ProductSiteBase();

enum class Page {
    OnlineHelp,
    HomePage,
    DownloadPage,
    DonatePage,
    FullBrandPage,
    CoBrandPage,
    SoftwareCollection,
    ReferralPage, // the exit screen's form sends its fields here
};

QString addressOf(Page page);

// What a user is told of a page that could not be opened: the address as the
// browser was to receive it, to be copied by hand. Up to MaxShownAddress
// characters it is shown whole; a longer one (a referral with a long
// message) is shown by its first CutAddressStart characters, which fit on a
// line, and given whole in `details`, so that the message fits on the screen.
constexpr int MaxShownAddress = 1024;
constexpr int CutAddressStart = 80;
struct NotOpenedMessage
{
    QString text;
    QString details; // empty when the text holds the whole address
};
NotOpenedMessage notOpenedMessage(const QUrl &address);

// Which of the main window's two brand labels start-up brings to the front.
enum class CoBrandOutcome { CoBrandInFront, FullBrandInFront, NoChange };

// n = r * 6 + 1 rounded half to even; r is a draw from [0, 1).
int coBrandNumber(double r);
CoBrandOutcome coBrandOutcome(double r);

} // namespace WebLinks

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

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

// Which of the main window's two brand labels start-up brings to the front.
enum class CoBrandOutcome { CoBrandInFront, FullBrandInFront, NoChange };

// n = r * 6 + 1 rounded half to even; r is a draw from [0, 1).
int coBrandNumber(double r);
CoBrandOutcome coBrandOutcome(double r);

} // namespace WebLinks

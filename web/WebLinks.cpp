// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WebLinks.h"

#include "BuildConfig.h"
#include "OpenerProcess.h"

#include <QCoreApplication>
#include <QUrl>

#include <cfenv>
#include <cmath>

namespace WebLinks {

QString MakerHomeAddress()
{
    return QStringLiteral(QV_MAKER_HOME_ADDRESS);
}
QString MakerSiteBase()
{
    return QStringLiteral(QV_MAKER_SITE_BASE);
}
QString HelpSiteBase()
{
    return QStringLiteral(QV_HELP_SITE_BASE);
}
QString ProductSiteBase()
{
    return QStringLiteral(QV_PRODUCT_SITE_BASE);
}

QString addressOf(Page page)
{
    switch (page) {
    case Page::OnlineHelp:
        return ProductSiteBase() + QStringLiteral("/qel-free-vexora-help.html");
    case Page::HomePage:
        return MakerHomeAddress();
    case Page::DownloadPage:
        return ProductSiteBase() + QStringLiteral("/download-qel-free-vexora.html");
    case Page::DonatePage:
        return HelpSiteBase() + QStringLiteral("/donate.html");
    case Page::FullBrandPage:
        return HelpSiteBase() + QStringLiteral("/fully-branded.html");
    case Page::CoBrandPage:
        return HelpSiteBase() + QStringLiteral("/co-brand.html");
    case Page::SoftwareCollection:
        return MakerSiteBase() + QStringLiteral("/orvanti");
    case Page::ReferralPage:
        return MakerSiteBase() + QStringLiteral("/kestra-refer-a-friend.php");
    }
    return {};
}

NotOpenedMessage notOpenedMessage(const QUrl &address)
{
    const QString whole = OpenerProcess::argumentFor(address);
    const bool cut = whole.size() > MaxShownAddress;
    const QString shown = cut ? whole.left(CutAddressStart) + QChar(0x2026) : whole;
    return {QCoreApplication::translate("WebLinks", "The page could not be opened.\n%1").arg(shown),
            cut ? whole : QString()};
}

int coBrandNumber(double r)
{
    // Ties go to the even number: the default rounding mode, made explicit.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double n = std::nearbyint(r * 6 + 1);
    std::fesetround(previous);
    return static_cast<int>(n);
}

CoBrandOutcome coBrandOutcome(double r)
{
    switch (coBrandNumber(r)) {
    case 2:
    case 4:
    case 6:
        return CoBrandOutcome::FullBrandInFront;
    case 1:
    case 3:
    case 5:
        return CoBrandOutcome::CoBrandInFront;
    default:
        return CoBrandOutcome::NoChange;
    }
}

} // namespace WebLinks

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The program's longer texts: the promotion on the windows, the exit screen's
// messages and the About window's description. Kept apart from the windows so
// that their lengths can be checked without a display.
#include <QString>

#include <array>

namespace Wording {

QString forumInvitation(); // Label61 of the main, result and save-and-print windows
QString coBrandOffer();    // lblCobrand
QString fullBrandOffer();  // lblFullBrand

QString siteInvitation();                 // the exit screen's Check1, the site spelled out
std::array<QString, 4> supportMessages(); // the exit screen's Label2, one drawn at load
// The support message a draw in [0, 1) picks: each a quarter of the range.
QString supportMessageFor(double draw);
QString otherProgramsInvitation(); // the exit screen's Label3

QString aboutDescription();    // the About window's Label1
QString aboutFullBrandOffer(); // the About window's Label3

} // namespace Wording

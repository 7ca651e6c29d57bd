// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "web/WebLinks.h"

class QUrl;

// "Opens <address> in your web browser": what a link tells a screen reader.
QString opensInBrowser(WebLinks::Page page);

// Open an address, or one of the maker's pages, in the user's browser. A
// page that cannot be opened shows nothing; the program carries on (the
// qv.web log says why).
void OpenUrl(const QUrl &address);
void openPage(WebLinks::Page page);

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "web/WebLinks.h"

class QUrl;

// "Opens <address> in your web browser": what a link tells a screen reader.
QString opensInBrowser(WebLinks::Page page);

// Open an address, or one of the maker's pages, in the user's browser,
// without waiting for it. A page that cannot be opened (no opener, one that
// cannot start or that fails) says so in a message box that gives the
// address to copy; the qv.web log says why.
void OpenUrl(const QUrl &address);
void openPage(WebLinks::Page page);

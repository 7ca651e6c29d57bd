// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The Help menu and the Donate item that the main and the result window
// share, and the wiring of their web links: each menu item and promotional
// label opens its page and the window stays as it is.
class QAction;
class QMenu;
class QMenuBar;
class LinkLabel;

struct HelpMenu
{
    QMenu *menu = nullptr;         // mnuHelp
    QAction *online = nullptr;     // mnuOnline
    QAction *visit = nullptr;      // mnuVisit
    QAction *separator1 = nullptr; // named by the window
    QAction *update = nullptr;     // mnuUpdate
    QAction *separator2 = nullptr; // named by the window
    QAction *about = nullptr;      // mnuAbout: the window reports it
    QAction *donate = nullptr;     // mnuDonate, on the menu bar itself
};

// Adds "&Help" and "&Donate" to the bar, after whatever it holds.
HelpMenu addHelpMenu(QMenuBar *bar, const char *separator1Name, const char *separator2Name);

// The menu's page items open their pages.
void openPagesFrom(const HelpMenu &menu);

// The forum invitation opens the home page, the brand offers their pages.
void openPagesFrom(LinkLabel *forum, LinkLabel *coBrand, LinkLabel *fullBrand);

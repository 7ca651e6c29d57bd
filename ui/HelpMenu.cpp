// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "HelpMenu.h"

#include "Controls.h"
#include "Launchers.h"
#include "LinkLabel.h"

#include <QAction>
#include <QMenuBar>

HelpMenu addHelpMenu(QMenuBar *bar, const char *separator1Name, const char *separator2Name)
{
    HelpMenu help;
    help.menu = Controls::addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Help"), "mnuHelp");
    help.online = Controls::addMenuItem(help.menu, QT_TRANSLATE_NOOP("Menus", "&Online Help"), "mnuOnline");
    help.visit = Controls::addMenuItem(help.menu, QT_TRANSLATE_NOOP("Menus", "&Visit Us Online"), "mnuVisit");
    help.separator1 = Controls::addMenuSeparator(help.menu, separator1Name);
    help.update = Controls::addMenuItem(help.menu, QT_TRANSLATE_NOOP("Menus", "Check for Software &Update"),
                                        "mnuUpdate");
    help.separator2 = Controls::addMenuSeparator(help.menu, separator2Name);
    help.about = Controls::addMenuItem(help.menu, QT_TRANSLATE_NOOP("Menus", "&About Software"), "mnuAbout");
    help.donate = Controls::addMenuBarItem(bar, QT_TRANSLATE_NOOP("Menus", "&Donate"), "mnuDonate");
    return help;
}

void openPagesFrom(const HelpMenu &menu)
{
    QObject::connect(menu.online, &QAction::triggered, menu.online, [] { openPage(WebLinks::Page::OnlineHelp); });
    QObject::connect(menu.visit, &QAction::triggered, menu.visit, [] { openPage(WebLinks::Page::HomePage); });
    QObject::connect(menu.update, &QAction::triggered, menu.update, [] { openPage(WebLinks::Page::DownloadPage); });
    QObject::connect(menu.donate, &QAction::triggered, menu.donate, [] { openPage(WebLinks::Page::DonatePage); });
}

void openPagesFrom(LinkLabel *forum, LinkLabel *coBrand, LinkLabel *fullBrand)
{
    QObject::connect(forum, &LinkLabel::clicked, forum, [] { openPage(WebLinks::Page::HomePage); });
    QObject::connect(coBrand, &LinkLabel::clicked, coBrand, [] { openPage(WebLinks::Page::CoBrandPage); });
    QObject::connect(fullBrand, &LinkLabel::clicked, fullBrand, [] { openPage(WebLinks::Page::FullBrandPage); });
}

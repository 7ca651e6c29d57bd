// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Launchers.h"

#include "web/WebLinks.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>
#include <QCoreApplication>

// Addresses that could not be opened: QT_LOGGING_RULES="qv.web.info=true".
Q_LOGGING_CATEGORY(lcWeb, "qv.web", QtWarningMsg)

using WebLinks::Page;

QString opensInBrowser(Page page)
{
    return QCoreApplication::translate("Launchers", "Opens %1 in your web browser").arg(WebLinks::addressOf(page));
}

void OpenUrl(const QUrl &address)
{
    if (!QDesktopServices::openUrl(address))
        qCInfo(lcWeb) << "address not opened (no browser answered):" << address.toString();
}

void openPage(Page page)
{
    OpenUrl(QUrl(WebLinks::addressOf(page)));
}

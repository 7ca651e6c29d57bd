// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Launchers.h"

#include "MessageBoxes.h"
#include "TestSeams.h"
#include "web/OpenerProcess.h"
#include "web/WebLinks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

// Why an address was not opened: QT_LOGGING_RULES="qv.web.info=true".
Q_LOGGING_CATEGORY(lcWeb, "qv.web", QtWarningMsg)

using WebLinks::Page;

namespace {
void tellNotOpened(const QUrl &address)
{
    const WebLinks::NotOpenedMessage message = WebLinks::notOpenedMessage(address);
    MessageBoxes::MsgBox({message.text, MessageBoxes::vbCritical, {}, message.details, true});
}
} // namespace

QString opensInBrowser(Page page)
{
    return QCoreApplication::translate("Launchers", "Opens %1 in your web browser").arg(WebLinks::addressOf(page));
}

void OpenUrl(const QUrl &address)
{
    if (const TestSeams::PageOpener &seam = TestSeams::pageOpener()) {
        if (!seam(address))
            tellNotOpened(address);
        return;
    }
    const QString program = OpenerProcess::desktopOpener();
    if (program.isEmpty()) {
        // No desktop opener: Qt looks for a browser of its own ($BROWSER,
        // the usual browsers) and knows only whether one started.
        if (!QDesktopServices::openUrl(address)) {
            qCInfo(lcWeb) << "address not opened (no opener and no browser found):" << address.toString();
            tellNotOpened(address);
        }
        return;
    }
    const auto notOpened = [address, program](int exitCode, const QString &problem) {
        if (problem.isEmpty())
            qCInfo(lcWeb) << program << "ended with exit code" << exitCode << "for" << address.toString();
        else
            qCInfo(lcWeb) << program << "did not open the address:" << problem << address.toString();
        tellNotOpened(address);
    };
    auto *opener = new OpenerProcess(program, address);
    QObject::connect(opener, &OpenerProcess::notOpened, QCoreApplication::instance(), notOpened);
    opener->start();
}

void openPage(Page page)
{
    OpenUrl(QUrl(WebLinks::addressOf(page)));
}

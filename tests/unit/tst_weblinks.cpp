// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "web/WebLinks.h"

#include <QTest>
#include <QUrl>

#include <cmath>

using namespace WebLinks;

Q_DECLARE_METATYPE(WebLinks::Page)
Q_DECLARE_METATYPE(WebLinks::CoBrandOutcome)

class tst_WebLinks : public QObject
{
    Q_OBJECT
private slots:
    void linkTable_data();
    void linkTable();
    void homePageIsBareSiteRoot();
    void coBrand_data();
    void coBrand();
};

void tst_WebLinks::linkTable_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("address");
    QTest::newRow("online help") << Page::OnlineHelp << ProductSiteBase() + "/qel-free-vexora-help.html";
    QTest::newRow("home page") << Page::HomePage << MakerHomeAddress();
    QTest::newRow("download") << Page::DownloadPage << ProductSiteBase() + "/download-qel-free-vexora.html";
    QTest::newRow("donate") << Page::DonatePage << HelpSiteBase() + "/donate.html";
    QTest::newRow("full brand") << Page::FullBrandPage << HelpSiteBase() + "/fully-branded.html";
    QTest::newRow("co-brand") << Page::CoBrandPage << HelpSiteBase() + "/co-brand.html";
    QTest::newRow("collection") << Page::SoftwareCollection << MakerSiteBase() + "/orvanti";
    QTest::newRow("referral") << Page::ReferralPage << MakerSiteBase() + "/kestra-refer-a-friend.php";
}

void tst_WebLinks::linkTable()
{
    QFETCH(Page, page);
    QFETCH(QString, address);
    QCOMPARE(addressOf(page), address);
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(address));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
}

void tst_WebLinks::homePageIsBareSiteRoot()
{
    const QUrl home(addressOf(Page::HomePage));
    QVERIFY(home.path().isEmpty() || home.path() == QLatin1String("/"));
    for (Page p : {Page::OnlineHelp, Page::DownloadPage, Page::DonatePage, Page::FullBrandPage, Page::CoBrandPage,
                   Page::SoftwareCollection})
        QVERIFY(QUrl(addressOf(p)).path().size() > 1);
}

void tst_WebLinks::coBrand_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<CoBrandOutcome>("outcome");
    const auto co = CoBrandOutcome::CoBrandInFront;
    const auto full = CoBrandOutcome::FullBrandInFront;
    const auto none = CoBrandOutcome::NoChange;
    QTest::newRow("r=0") << 0.0 << 1 << co;
    QTest::newRow("r=0.25 ties to 2") << 0.25 << 2 << full;
    QTest::newRow("r=0.75 ties to 6") << 0.75 << 6 << full;
    QTest::newRow("r=0.95") << 0.95 << 7 << none;
    // Either side of each half-way point of n = r*6+1.
    QTest::newRow("0.0833 -> 1") << 0.0833 << 1 << co;
    QTest::newRow("0.0834 -> 2") << 0.0834 << 2 << full;
    QTest::newRow("0.2501 -> 3") << 0.2501 << 3 << co;
    QTest::newRow("0.4166 -> 3") << 0.4166 << 3 << co;
    QTest::newRow("0.4167 -> 4") << 0.4167 << 4 << full;
    QTest::newRow("0.5833 -> 4") << 0.5833 << 4 << full;
    QTest::newRow("0.5834 -> 5") << 0.5834 << 5 << co;
    QTest::newRow("0.7501 -> 6") << 0.7501 << 6 << full;
    QTest::newRow("0.9166 -> 6") << 0.9166 << 6 << full;
    QTest::newRow("0.9167 -> 7") << 0.9167 << 7 << none;
    QTest::newRow("largest draw") << std::nextafter(1.0, 0.0) << 7 << none;
}

void tst_WebLinks::coBrand()
{
    QFETCH(double, r);
    QTEST(coBrandNumber(r), "n");
    QTEST(coBrandOutcome(r), "outcome");
}

QTEST_GUILESS_MAIN(tst_WebLinks)
#include "tst_weblinks.moc"

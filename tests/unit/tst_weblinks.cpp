// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "web/OpenerProcess.h"
#include "web/WebLinks.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>

#include <unistd.h>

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
    void notOpenedMessage_data();
    void notOpenedMessage();
    void opener_data();
    void opener();
    void openerEndsAfterTheProgramWentOn();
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

void tst_WebLinks::notOpenedMessage_data()
{
    QTest::addColumn<QString>("address"); // fully encoded
    QTest::addColumn<bool>("cut");
    const QString base = QStringLiteral("https://a.example/");
    QTest::newRow("a page of the table") << addressOf(Page::DonatePage) << false;
    QTest::newRow("just short enough") << base + QString(MaxShownAddress - base.size(), QLatin1Char('x')) << false;
    QTest::newRow("one character too long")
        << base + QString(MaxShownAddress - base.size() + 1, QLatin1Char('x')) << true;
    QTest::newRow("240 KB referral") << addressOf(Page::ReferralPage) + QStringLiteral("?taf3=")
            + QStringLiteral("%C3%A9").repeated(40000)
                                     << true;
}

// The address is the one the browser was to get, to be copied whole; one too
// long to show is shown by its start, which fits on a line, and given whole
// in the details.
void tst_WebLinks::notOpenedMessage()
{
    QFETCH(QString, address);
    QFETCH(bool, cut);
    const NotOpenedMessage message = WebLinks::notOpenedMessage(QUrl::fromEncoded(address.toLatin1()));
    const QString intro = QStringLiteral("The page could not be opened.\n");
    QCOMPARE(message.text, intro + (cut ? address.left(80) + QChar(0x2026) : address));
    QCOMPARE(message.details, cut ? address : QString());
}

namespace {
// A stand-in for the desktop's opener: a shell script that records its
// arguments and its session, then does what the row says.
QString fakeOpener(const QTemporaryDir &dir, const QByteArray &then)
{
    const QString path = dir.filePath(QStringLiteral("opener"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$#\" \"$@\" >\"$(dirname \"$0\")/args\"\n"
                 "read -r stat </proc/$$/stat; set -- $stat; echo \"$$ $6\" >\"$(dirname \"$0\")/session\"\n"
                 + then + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void tst_WebLinks::opener_data()
{
    QTest::addColumn<QByteArray>("then"); // the fake opener's last line
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("runs");    // the opener got as far as its first line
    QTest::addColumn<int>("exitCode"); // told with no problem; -1: a problem was told; 0: nothing told
    const QString page = addressOf(Page::HomePage);
    const QString referral = addressOf(Page::ReferralPage) + QStringLiteral("?taf1=Ann%20%26%20Co&taf3=caf%C3%A9");
    QTest::newRow("opened") << QByteArray("exit 0") << referral << true << 0;
    QTest::newRow("opener fails") << QByteArray("exit 1") << page << true << 1;
    QTest::newRow("no method to open it") << QByteArray("exit 4") << page << true << 4;
    QTest::newRow("opener killed") << QByteArray("kill -9 $$") << page << true << -1;
    QTest::newRow("no such program") << QByteArray("missing") << page << false << -1;
    QTest::newRow("not executable") << QByteArray("not executable") << page << false << -1;
    // Past the system's limit of 128 KiB for one argument: it cannot start.
    QTest::newRow("address of 240 KB") << QByteArray("exit 0")
                                       << addressOf(Page::ReferralPage)
            + "?taf3=" + QStringLiteral("%C3%A9").repeated(40000)
                                       << false << -1;
}

// The opener gets the address fully encoded, as its only argument, in a
// session of its own; the page is told not opened exactly when it could not
// start, was killed or failed, and the object goes once the opener has ended.
void tst_WebLinks::opener()
{
    QFETCH(QByteArray, then);
    QFETCH(QString, address);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QString program = fakeOpener(dir, then);
    if (then == "missing")
        program = dir.filePath(QStringLiteral("no-such-opener"));
    else if (then == "not executable")
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
    const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QPointer<OpenerProcess> opener = new OpenerProcess(program, url);
    QSignalSpy told(opener.data(), &OpenerProcess::notOpened);
    opener->start();
    QTRY_VERIFY_WITH_TIMEOUT(opener.isNull(), 20000);

    if (exitCode == 0) {
        QCOMPARE(told.size(), 0);
    } else {
        QCOMPARE(told.size(), 1);
        if (exitCode > 0) {
            QCOMPARE(told[0][0].toInt(), exitCode);
            QCOMPARE(told[0][1].toString(), QString());
        } else {
            QVERIFY2(!told[0][1].toString().isEmpty(), "no problem told");
        }
    }
    if (!runs) {
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("args"))));
        return;
    }
    QCOMPARE(contents(dir.filePath(QStringLiteral("args"))), "1\n" + address.toLatin1() + "\n");
    const QList<QByteArray> session = contents(dir.filePath(QStringLiteral("session"))).trimmed().split(' ');
    QCOMPARE(session.size(), 2);
    QCOMPARE(session[1], session[0]); // it leads a session of its own
    QVERIFY(session[1].toLongLong() != qint64(::getsid(0)));
}

// The program goes on at once: the opener is still running when start()
// returns, and its failure is told when it ends.
void tst_WebLinks::openerEndsAfterTheProgramWentOn()
{
    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go"));
    const QString program = fakeOpener(dir,
                                       "while [ ! -e \"" + QFile::encodeName(go) + "\" ]; do sleep 0.01; done; exit 3");
    QPointer<OpenerProcess> opener = new OpenerProcess(program, QUrl(addressOf(Page::DonatePage)));
    QSignalSpy told(opener.data(), &OpenerProcess::notOpened);
    opener->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("session"))), 20000);
    QVERIFY(!opener.isNull());
    QCOMPARE(told.size(), 0);
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(opener.isNull(), 20000);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0][0].toInt(), 3);
}

QTEST_GUILESS_MAIN(tst_WebLinks)
#include "tst_weblinks.moc"

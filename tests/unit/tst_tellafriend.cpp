// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "web/TellAFriend.h"
#include "web/WebLinks.h"

#include <QTest>
#include <QUrlQuery>

// Each row of checks_data() names five box texts, typed in the order name, e-mail, message,
// friend's name and friend's e-mail. checks() sends them through capture() and then check(), and
// compares either the refusal message or the exact referral address built.
class tst_TellAFriend : public QObject
{
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void captureTrimsBlanksOnly();
};

// Every expected address starts with this: the maker site's referral page and its "?". The rows
// below spell out only the query.
static QString base()
{
    return WebLinks::MakerSiteBase() + QStringLiteral("/kestra-refer-a-friend.php?");
}
// Expected value of the last query item, taf6. It is the product site root with a trailing slash,
// percent-encoded in full, so even its ':' and '/' are escaped inside the query.
static QString taf6()
{
    return QString::fromLatin1(QUrl::toPercentEncoding(WebLinks::ProductSiteBase() + QLatin1Char('/')));
}

void tst_TellAFriend::checks_data()
{
    QTest::addColumn<QStringList>("boxes"); // name, email, message, friend's name, friend's email, as typed
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("address");
    // Rows that expect a refusal message expect no address, and this empty string stands for that.
    const QString ok;
    // The message box's text with a trailing CR LF. The rows show that only the bare "Your
    // Message" is refused as an unchanged message. This form passes and is sent with its line
    // break as %0D%0A.
    const QString untouchedMessage = QStringLiteral("Your Message\r\n");

    QTest::newRow("same addresses") << QStringList{"Ann", "a@b.example", "Hi", "Bo", "a@b.example"}
                                    << "Please Enter Distinct Email Addresses" << ok;
    QTest::newRow("same after trimming") << QStringList{"Ann", " a@b.example ", "Hi", "Bo", "a@b.example"}
                                         << "Please Enter Distinct Email Addresses" << ok;
    // The name and friend's name are placeholders here too, yet the e-mail message comes first.
    // The address checks therefore run before the name checks.
    QTest::newRow("placeholders in both e-mail boxes")
        << QStringList{"Your Name", "Your Email Address", untouchedMessage, "Friend's Name", "Friend's Email Address"}
        << "Please Enter Proper Email Address" << ok;
    QTest::newRow("missing @") << QStringList{"Ann", "ann.example", "Hi", "Bo", "bo@x.example"}
                               << "Please Enter Proper Email Address" << ok;
    // Either address lacking '@' is refused, the friend's as well as the sender's.
    QTest::newRow("friend missing @") << QStringList{"Ann", "ann@x.example", "Hi", "Bo", "bo.example"}
                                      << "Please Enter Proper Email Address" << ok;
    // No '.' anywhere is refused. The "only dot before @ passes" row shows that a dot before the
    // '@' is enough; none is needed after it.
    QTest::newRow("missing .") << QStringList{"Ann", "ann@example", "Hi", "Bo", "bo@x.example"}
                               << "Please Enter Proper Email Address" << ok;
    QTest::newRow("name placeholder") << QStringList{"Your Name", "ann@x.example", "Hi", "Bo", "bo@x.example"}
                                      << "Please Enter Your Name" << ok;
    // The name placeholder is still recognised once the spaces around it are trimmed.
    QTest::newRow("name typed as '  Your Name  '")
        << QStringList{"  Your Name  ", "ann@x.example", "Hi", "Bo", "bo@x.example"} << "Please Enter Your Name" << ok;
    // A name of blanks only trims to empty and gets the same message as the placeholder.
    QTest::newRow("empty name") << QStringList{"   ", "ann@x.example", "Hi", "Bo", "bo@x.example"}
                                << "Please Enter Your Name" << ok;
    // Without the trailing line break the message equals the placeholder and is refused.
    QTest::newRow("emptied and left message")
        << QStringList{"Ann", "ann@x.example", "Your Message", "Bo", "bo@x.example"} << "Please Enter Your Message"
        << ok;
    QTest::newRow("friend's name placeholder")
        << QStringList{"Ann", "ann@x.example", "Hi", "Friend's Name", "bo@x.example"}
        << "Please Enter Your Friend's Name" << ok;
    // The distinct-address check is case-sensitive, so these two addresses pass. Each value is
    // sent exactly as captured, with '@' as %40.
    QTest::newRow("case differs: distinct, and sent")
        << QStringList{"Ann", "Ann@X.example", untouchedMessage, "Bo", "ann@x.example"} << ""
        << base()
            + "taf1=Ann&taf2=Ann%40X.example&taf3=Your%20Message%0D%0A&taf4=Bo&taf5=ann%40x.example&taf6=" + taf6();
    QTest::newRow("only dot before @ passes")
        << QStringList{"Ann", "a.b@example", "Hi", "Bo", "c.d@example"} << ""
        << base() + "taf1=Ann&taf2=a.b%40example&taf3=Hi&taf4=Bo&taf5=c.d%40example&taf6=" + taf6();
    // Every value is percent-encoded, so '&', '#', '?', '=' and the newline typed into a box
    // cannot end the query or start an item of their own. The "taf6=" inside the message stays
    // part of taf3, and the non-ASCII letter goes out as its UTF-8 bytes.
    QTest::newRow("characters that would change the address are encoded")
        << QStringList{"Ann & Co #1?", "a@b.example", "x=1&taf6=evil\nline", QStringLiteral("Zo\u00EB"), "z@b.example"}
        << ""
        << base()
            + "taf1=Ann%20%26%20Co%20%231%3F&taf2=a%40b.example&taf3=x%3D1%26taf6%3Devil%0Aline"
              "&taf4=Zo%C3%AB&taf5=z%40b.example&taf6="
            + taf6();
}

void tst_TellAFriend::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, address);
    const ReferralRequest request = TellAFriend::capture(boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]);
    const TellAFriend::Result result = TellAFriend::check(request);
    QCOMPARE(result.message, message);
    if (message.isEmpty()) {
        // The address is compared in its encoded form, so the exact escaping and the order of the
        // items are pinned, not just the decoded values.
        QCOMPARE(QString::fromLatin1(result.address.toEncoded()), address);
        QVERIFY(result.address.isValid());
        // Lists the query keys in order. There must be exactly these six, so no box can add a
        // seventh item, such as the taf6 typed into the last row's message.
        QStringList keys;
        for (const auto &item : QUrlQuery(result.address).queryItems(QUrl::FullyEncoded))
            keys << item.first;
        QCOMPARE(keys, (QStringList{"taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    } else {
        // A refused request carries no address at all.
        QVERIFY(result.address.isEmpty());
    }
}

// capture() trims only spaces. The tab before the e-mail and the CR LF after the message stay,
// while the surrounding spaces go. An empty friend's name is taken as it is, since refusing it is
// left to check().
void tst_TellAFriend::captureTrimsBlanksOnly()
{
    const ReferralRequest r = TellAFriend::capture(QStringLiteral("  Ann  "), QStringLiteral("\ta@b.c "),
                                                   QStringLiteral(" Hi\r\n"), QString(), QStringLiteral("x"));
    QCOMPARE(r.name, QStringLiteral("Ann"));
    QCOMPARE(r.email, QStringLiteral("\ta@b.c"));
    QCOMPARE(r.message, QStringLiteral("Hi\r\n"));
}

QTEST_GUILESS_MAIN(tst_TellAFriend)
#include "tst_tellafriend.moc"

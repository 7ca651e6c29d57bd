// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "files/WebAddresses.h"

#include <QTest>

#include <algorithm>
#include <limits>

#include <time.h>

using WebAddresses::AddressRange;
using WebAddresses::findAddresses;

// Checks findAddresses() on blocks of text. Each range found gives where the address sits in the
// text, its length, and the address to open. The class also checks the length limit and that the
// time taken grows only in line with the length of the text.
class tst_WebAddresses : public QObject
{
    Q_OBJECT
private slots:
    void addressesInABlock_data();
    void addressesInABlock();
    void longAddressOpensItsFirst1023Characters();
    void timeGrowsWithTheLengthOnly_data();
    void timeGrowsWithTheLengthOnly();
};

// "start length address" for each range found.
static QStringList describe(const QList<AddressRange> &ranges)
{
    QStringList out;
    for (const AddressRange &r : ranges)
        out << QStringLiteral("%1 %2 %3").arg(r.start).arg(r.length).arg(r.address);
    return out;
}

void tst_WebAddresses::addressesInABlock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("plain words") << "just some words, no link." << none;
    QTest::newRow("two bare www addresses")
        << "www.a.org www.b.org" << QStringList{"0 9 http://www.a.org", "10 9 http://www.b.org"};
    QTest::newRow("www and https, sentence full stop after")
        << "see www.a.example and https://b." << QStringList{"4 13 http://www.a.example", "22 9 https://b"};
    QTest::newRow("three in a row, punctuation glued")
        << "(www.a.org), https://b.example/x?q=1; http://c.example/!"
        << QStringList{"1 9 http://www.a.org", "13 23 https://b.example/x?q=1", "38 17 http://c.example/"};
    QTest::newRow("any letter case") << "WWW.Example.com HTTPS://A.EXAMPLE/P"
                                     << QStringList{"0 15 http://WWW.Example.com", "16 19 HTTPS://A.EXAMPLE/P"};
    QTest::newRow("angle brackets and quotes end it")
        << "<https://a.example/x>\"www.b.org\"" << QStringList{"1 19 https://a.example/x", "22 9 http://www.b.org"};
    QTest::newRow("no-break space ends it")
        << QString::fromUtf8("www.a.org\u00a0evil.example") << QStringList{"0 9 http://www.a.org"};
    QTest::newRow("ideographic space ends it")
        << QString::fromUtf8("https://a.example\u3000more") << QStringList{"0 17 https://a.example"};
    QTest::newRow("line separator ends it") << QString::fromUtf8("www.a.org\u2028www.b.org")
                                            << QStringList{"0 9 http://www.a.org", "10 9 http://www.b.org"};
    QTest::newRow("tab ends it") << "www.a.org\tx" << QStringList{"0 9 http://www.a.org"};
    // When the part before the host holds a backslash or '@', no link is made at all, rather than
    // one cut short.
    QTest::newRow("backslash before the host ends: no link") << "http://good.example\\@evil.example" << none;
    QTest::newRow("@ in a www host: no link") << "www.good.example@evil.example" << none;
    QTest::newRow("user name before the host: no link") << "https://user@evil.example/x" << none;
    // Once past the host's "/", '@' and backslash are ordinary path characters.
    QTest::newRow("@ and backslash after the host are path")
        << "https://a.example/x@y\\z" << QStringList{"0 23 https://a.example/x@y\\z"};
    // A prefix must begin a word. A letter, '@', '.' or '/' just before it means no link.
    QTest::newRow("glued to a word before") << "xwww.a.org ann@www.a.org a.www.b.org /https://c" << none;
    // Only http, https and bare www are found; other schemes give nothing.
    QTest::newRow("other schemes") << "file:///etc/passwd mailto:a@b.example ftp://x.example javascript:alert(1)"
                                   << none;
    QTest::newRow("brackets opened inside are closed inside")
        << "https://example.org/wiki/Aries_(astrology) and www.a.org/x[1]/y{2}."
        << QStringList{"0 42 https://example.org/wiki/Aries_(astrology)", "47 19 http://www.a.org/x[1]/y{2}"};
    QTest::newRow("the sentence's bracket around it is not")
        << "(see https://example.org/a_(b)), or [www.a.org]."
        << QStringList{"5 25 https://example.org/a_(b)", "37 9 http://www.a.org"};
    // An unmatched ')' at the end is dropped; "a(b))" keeps exactly one. A bracket left open
    // ("a((b)") stays, together with what follows it.
    QTest::newRow("a closing bracket with no opener is not")
        << "https://example.org/a) https://example.org/a(b)) https://example.org/a((b)"
        << QStringList{"0 21 https://example.org/a", "23 24 https://example.org/a(b)",
                       "49 25 https://example.org/a((b)"};
    // A closer of another kind does not pair with the opener, and it ends the address without
    // being part of it.
    QTest::newRow("brackets of another kind do not pair")
        << "https://example.org/a(b] https://example.org/[a)"
        << QStringList{"0 23 https://example.org/a(b", "25 22 https://example.org/[a"};
    QTest::newRow("sentence punctuation after the bracket")
        << "https://example.org/a_(b)!? https://example.org/a_(b)),"
        << QStringList{"0 25 https://example.org/a_(b)", "28 25 https://example.org/a_(b)"};
    QTest::newRow("prefix alone") << "www. https:// http://. www..." << none;
    QTest::newRow("empty") << "" << none;

    // A closing bracket belongs to the address when it closes one opened in it.
    QTest::newRow("bracketed page name") << "https://example.org/wiki/Aries_(astrology)"
                                         << QStringList{"0 42 https://example.org/wiki/Aries_(astrology)"};
    QTest::newRow("inside brackets of a sentence")
        << "(see https://example.org/a_(b))" << QStringList{"5 25 https://example.org/a_(b)"};
    QTest::newRow("closing bracket opened before it")
        << "https://example.org/a) https://e.org/(b)"
        << QStringList{"0 21 https://example.org/a", "23 17 https://e.org/(b)"};
    QTest::newRow("nested") << "https://e.org/a_((b)) https://e.org/a_((b)))"
                            << QStringList{"0 21 https://e.org/a_((b))", "22 21 https://e.org/a_((b))"};
    QTest::newRow("left open") << "https://e.org/a_(b https://e.org/a_((b)"
                               << QStringList{"0 18 https://e.org/a_(b", "19 20 https://e.org/a_((b)"};
    // A stray ")" followed by more address characters stays. Only unmatched closers at the end are
    // trimmed.
    QTest::newRow("stray closing bracket inside")
        << "https://e.org/a)(b) www.e.org/(x)" << QStringList{"0 19 https://e.org/a)(b)", "20 13 http://www.e.org/(x)"};
    QTest::newRow("square brackets") << "[https://e.org/x_[1]] https://e.org/x]"
                                     << QStringList{"1 19 https://e.org/x_[1]", "22 15 https://e.org/x"};
    QTest::newRow("each kind closes its own") << "(https://e.org/a_[b]) [https://e.org/a_(b)]"
                                              << QStringList{"1 19 https://e.org/a_[b]", "23 19 https://e.org/a_(b)"};
    // Each of these six stops is dropped after a matched closing bracket, and the space after it
    // ends the address as usual.
    for (const char *stop : {".", ",", "!", "?", ";", ":"}) {
        QTest::addRow("%s after a closing bracket", stop)
            << QStringLiteral("see https://e.org/a_(b)%1 next").arg(QLatin1StringView(stop))
            << QStringList{"4 19 https://e.org/a_(b)"};
    }
    QTest::newRow("sentence closes around it")
        << "(see https://e.org/a_(b))." << QStringList{"5 19 https://e.org/a_(b)"};
}

void tst_WebAddresses::addressesInABlock()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(findAddresses(text)), expected);
}

void tst_WebAddresses::longAddressOpensItsFirst1023Characters()
{
    // The text in the link is 21 + 1200 = 1221 characters. The range covers all of it, but the
    // address to open is cut to WebAddresses::MaxAddressLength.
    const QString link = QStringLiteral("https://long.example/") + QString(1200, QLatin1Char('a'));
    const QList<AddressRange> ranges = findAddresses(QStringLiteral("go ") + link + QStringLiteral(" now"));
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges[0].start, 3);
    QCOMPARE(ranges[0].length, link.size()); // shown whole
    QCOMPARE(ranges[0].address, link.left(WebAddresses::MaxAddressLength));
}

void tst_WebAddresses::timeGrowsWithTheLengthOnly_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("linksPerUnit"); // -1: the whole text is one address
    QTest::newRow("addresses and spaces") << "www.a.example/x " << 1;
    QTest::newRow("prefixes glued together") << "www.https://" << -1;
    QTest::newRow("refused prefixes glued together") << "http://@www." << 0;
    QTest::newRow("bare prefix after prefix") << "www. " << 0;
    QTest::newRow("refused hosts") << "http://a\\@b " << 0;
    // Each unit is one address with a long tail of punctuation to strip, which shows that trimming
    // does not go back over the text again and again.
    QTest::newRow("punctuation tails") << "www.a.b.,.,.,.,.,.,.,;;;;;;;;;;;;;;;;;; " << 1;
}

// The processor time this thread spent in the search, at the fastest of a
// few runs: time spent waiting for the processor while other work runs does
// not count, so a busy machine does not change the figure.
static qint64 fastestNs(const QString &text, qsizetype &found)
{
    // Reads this thread's processor clock in nanoseconds.
    const auto threadNs = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    };
    // Keeps the fastest of five runs; "found" ends up holding the count from the last run.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        const qint64 start = threadNs();
        found = findAddresses(text).size();
        best = std::min(best, threadNs() - start);
    }
    return best;
}

void tst_WebAddresses::timeGrowsWithTheLengthOnly()
{
    QFETCH(QString, unit);
    QFETCH(int, linksPerUnit);
    // Sixteen times the text takes sixteen times as long when the search
    // makes one pass, a few times more when the addresses it finds no longer
    // fit the processor's caches; a search that goes over the text again for
    // each address takes 256 times. Both lengths are measured in this run.
    constexpr int Growth = 16;
    const int repeats = (256 * 1024) / int(unit.size());
    qsizetype foundShort = 0;
    qsizetype foundLong = 0;
    const qint64 shortNs = fastestNs(unit.repeated(repeats), foundShort);
    const qint64 longNs = fastestNs(unit.repeated(repeats * Growth), foundLong);
    // -1 means the whole text is one address. Otherwise each unit adds linksPerUnit ranges, so
    // 16384 units of one address each give 16384.
    QCOMPARE(foundShort, qsizetype(linksPerUnit < 0 ? 1 : repeats * linksPerUnit));
    QCOMPARE(foundLong, qsizetype(linksPerUnit < 0 ? 1 : repeats * Growth * linksPerUnit));
    // At least 1 ns is used as the divisor, so a short run that measures 0 cannot divide by zero.
    const double ratio = double(longNs) / double(std::max<qint64>(shortNs, 1));
    // The limit is 16 × 16 / 2 = 128. A single pass gives about 16, while a search that goes over
    // the text again for each address gives about 256.
    QVERIFY2(ratio < Growth * Growth / 2,
             qPrintable(QStringLiteral("%1 times the text took %2 times as long (%3 against %4 us)")
                            .arg(Growth)
                            .arg(ratio, 0, 'f', 1)
                            .arg(longNs / 1000)
                            .arg(shortNs / 1000)));
}

QTEST_GUILESS_MAIN(tst_WebAddresses)
#include "tst_webaddresses.moc"

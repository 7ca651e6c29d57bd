// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "files/Cp1252.h"
#include "files/TextScrambler.h"

#include <QRandomGenerator>
#include <QTest>

class tst_Scrambler : public QObject
{
    Q_OBJECT
private slots:
    void scramble_data();
    void scramble();
    void unscrambleWrapsBelowZero();
    void codePageTable_data();
    void codePageTable();
    void roundTripOfGeneratedNames();
    void readsBackWhatTheOldRuleWrote();
};

// Builds a string from raw UTF-16 codes, so that rows can give shifted codes that no literal
// spells.
static QString chars(std::initializer_list<char16_t> codes)
{
    QString s;
    for (char16_t c : codes)
        s.append(QChar(c));
    return s;
}

void tst_Scrambler::scramble_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    // The expected texts are computed from the offset, so no row depends on one particular value
    // of it.
    const char16_t k = ScrambleOffset;
    QTest::newRow("empty") << QString() << QString();
    // Scrambling reverses the text and shifts each code up by the offset, so Ann becomes n, n, A,
    // each moved up by k.
    QTest::newRow("reversed and shifted") << "Ann" << chars({u'n' + k, u'n' + k, u'A' + k});
    QTest::newRow("digits") << "1980" << chars({u'0' + k, u'8' + k, u'9' + k, u'1' + k});
    QTest::newRow("blank") << " " << chars({u' ' + k});
    // Windows-1252 codes, not Unicode code points: the euro sign is 0x80.
    QTest::newRow("euro sign") << QStringLiteral("\u20AC") << QString(QChar(Cp1252::decode(0x80 + k)));
    // 0xFF plus k passes 255, so the code wraps to 255 + k - 256, which is k - 1.
    QTest::newRow("top of the page wraps round") << QStringLiteral("\u00FF") << chars({char16_t(255 + k - 256)});
    QTest::newRow("e acute") << QStringLiteral("\u00E9") << QString(QChar(Cp1252::decode(0xE9 + k)));
    // Omega has no Windows-1252 code, so it is written as a shifted ?, which comes first once the
    // text is reversed.
    QTest::newRow("outside the page is ?") << QStringLiteral("A\u03A9") << chars({u'?' + k, u'A' + k});
    // The emoji takes two UTF-16 units but yields only one ?.
    QTest::newRow("emoji is one ?") << QStringLiteral("\U0001F600") << chars({u'?' + k});
}

void tst_Scrambler::scramble()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(ScrambleText(plain), scrambled);
    // Characters outside the page come back as "?"; all others come back.
    QString expectedBack = plain;
    // The expected read-back turns the same two characters into ?, so every other character must
    // come back unchanged.
    expectedBack.replace(QStringLiteral("\U0001F600"), QStringLiteral("?")).replace(QChar(0x03A9), QLatin1Char('?'));
    QCOMPARE(UnscrambleText(scrambled), expectedBack);
}

void tst_Scrambler::unscrambleWrapsBelowZero()
{
    // A code below the offset unscrambles to the top of the page.
    QCOMPARE(UnscrambleText(chars({3})), QString(QChar(Cp1252::decode(256 + 3 - ScrambleOffset))));
}

void tst_Scrambler::codePageTable_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // 0x81, which Windows-1252 leaves undefined, maps to the same code, so that byte still has a
    // character.
    QTest::newRow("undefined 0x81 kept") << 0x81 << 0x81;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("left double quote") << 0x93 << 0x201C;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("nbsp") << 0xA0 << 0xA0;
    QTest::newRow("ascii") << 0x41 << 0x41;
}

void tst_Scrambler::codePageTable()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(Cp1252::decode(uchar(byte))), unicode);
    QCOMPARE(int(Cp1252::encode(char16_t(unicode))), byte);
    // This check does not depend on the row, so it runs again in full for each one.
    for (int b = 0; b < 256; ++b) // every byte decodes to a character that encodes back to it
        QCOMPARE(int(Cp1252::encode(Cp1252::decode(uchar(b)))), b);
}

void tst_Scrambler::roundTripOfGeneratedNames()
{
    // A fixed seed makes the 2000 names the same on every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (int n = 0; n < 2000; ++n) {
        QString name;
        // bounded(0, 40) gives lengths from 0 to 39, so empty names are covered.
        const int length = random.bounded(0, 40);
        for (int i = 0; i < length; ++i)
            name.append(QChar(Cp1252::decode(uchar(random.bounded(0, 256)))));
        QCOMPARE(UnscrambleText(ScrambleText(name)), name);
        // The scrambled text has one character for each input character; none is dropped.
        QCOMPARE(ScrambleText(name).size(), name.size());
    }
}

void tst_Scrambler::readsBackWhatTheOldRuleWrote()
{
    // The first rule dropped a character whose code passed 255 when shifted;
    // whatever it wrote must still read back the same.
    for (int code = 0; code + ScrambleOffset <= 255; ++code) {
        // For codes where code + k stays at or below 255 there is no wrap, so the current rule
        // must give the old output and read it back.
        const QString one{QChar(Cp1252::decode(uchar(code)))};
        const QString oldRule{QChar(Cp1252::decode(uchar(code + ScrambleOffset)))};
        QCOMPARE(ScrambleText(one), oldRule);
        QCOMPARE(UnscrambleText(oldRule), one);
    }
}

QTEST_GUILESS_MAIN(tst_Scrambler)
#include "tst_scrambler.moc"

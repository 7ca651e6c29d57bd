// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "web/WebLinks.h"
#include "web/Wording.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

// The windows' longer texts have a designed length ("about N characters"):
// each must come within a tenth of it, and keep the role it plays.
class tst_Wording : public QObject
{
    Q_OBJECT
private slots:
    void lengthIsAboutTheDesignedOne_data();
    void lengthIsAboutTheDesignedOne();
    void textsKeepTheirRoles();
};

void tst_Wording::lengthIsAboutTheDesignedOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("about");
    const auto &support = Wording::supportMessages();
    QTest::newRow("co-brand offer (lblCobrand)") << Wording::coBrandOffer() << 190;
    QTest::newRow("full-brand offer (lblFullBrand)") << Wording::fullBrandOffer() << 160;
    QTest::newRow("exit screen: site invitation (Check1)") << Wording::siteInvitation() << 40;
    QTest::newRow("exit screen: other programs (Label3)") << Wording::otherProgramsInvitation() << 610;
    QTest::newRow("exit screen: support message 0") << support[0] << 230;
    QTest::newRow("exit screen: support message 1") << support[1] << 210;
    QTest::newRow("exit screen: support message 2") << support[2] << 160;
    QTest::newRow("exit screen: support message 3") << support[3] << 200;
    QTest::newRow("About: description (Label1)") << Wording::aboutDescription() << 360;
    QTest::newRow("About: full-brand offer (Label3)") << Wording::aboutFullBrandOffer() << 130;
}

void tst_Wording::lengthIsAboutTheDesignedOne()
{
    QFETCH(QString, text);
    QFETCH(int, about);
    const qsizetype length = text.size();
    QVERIFY2(qAbs(length - about) * 10 <= about,
             qPrintable(QStringLiteral("%1 characters, designed about %2: \"%3\"").arg(length).arg(about).arg(text)));
    QCOMPARE(text, text.trimmed());
}

void tst_Wording::textsKeepTheirRoles()
{
    QVERIFY(Wording::fullBrandOffer().endsWith(QLatin1String("Click here for more details.")));
    QVERIFY(Wording::coBrandOffer().contains(QLatin1String("Help")));
    QVERIFY(Wording::coBrandOffer().contains(QLatin1String("click here"), Qt::CaseInsensitive));
    QVERIFY(Wording::siteInvitation().contains(QUrl(WebLinks::MakerHomeAddress()).host()));
    for (const QString &message : Wording::supportMessages())
        QVERIFY2(message.contains(QLatin1String("forum")), qPrintable(message));
    for (const char *kind : {"astrology", "psychic", "tarot", "numerology", "occult", "friends and family"})
        QVERIFY2(Wording::otherProgramsInvitation().contains(QLatin1String(kind)), kind);
    QVERIFY(Wording::aboutDescription().endsWith(QLatin1String("holds all rights to this software.")));

    // Three short sentences.
    const QStringList sentences = Wording::aboutFullBrandOffer().split(
        QRegularExpression(QStringLiteral("(?<=[.!?]) ")));
    QCOMPARE(sentences.size(), 3);
    for (const QString &sentence : sentences)
        QVERIFY2(sentence.size() < 60, qPrintable(sentence));
}

QTEST_GUILESS_MAIN(tst_Wording)
#include "tst_wording.moc"

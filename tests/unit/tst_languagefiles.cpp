// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "app/Translations.h"
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "engine/ReadingComposer.h"
#include "engine/ReadingReport.h"
#include "files/SavedEntry.h"
#include "files/ZodFile.h"
#include "web/TellAFriend.h"
#include "web/WebLinks.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// What the program writes and sends does not change with the language it
// speaks: a reading saved in any language is the same file as in English,
// and opens in either; the web addresses stay the same, and the referral
// address carries what the user typed as typed. Only a referral message the
// user left as it stood goes in the user's language: the friend reads it as
// the user's note. Runs once in each language the program speaks.
class tst_LanguageFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedFileIsTheSameInEveryLanguage_data();
    void savedFileIsTheSameInEveryLanguage();
    void addressesStayTheSame();
    void referralCarriesTheUsersWords_data();
    void referralCarriesTheUsersWords();
    void printedBirthDateAsTheLanguageWritesIt_data();
    void printedBirthDateAsTheLanguageWritesIt();

private:
    QList<QString> m_englishAddresses;
    QList<QByteArray> m_englishFiles; // by month, from 1, written before the program spoke the language
    QString m_englishPlaceholder;     // the referral message as the English form holds it
    QString m_englishReferral;        // the English program's referral address, without taf3
};

namespace {
const QList<WebLinks::Page> pages = {WebLinks::Page::OnlineHelp,         WebLinks::Page::HomePage,
                                     WebLinks::Page::DownloadPage,       WebLinks::Page::DonatePage,
                                     WebLinks::Page::FullBrandPage,      WebLinks::Page::CoBrandPage,
                                     WebLinks::Page::SoftwareCollection, WebLinks::Page::ReferralPage};

ReferralRequest referral(const QString &message)
{
    return TellAFriend::capture(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), message,
                                QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
}
} // namespace

void tst_LanguageFiles::initTestCase()
{
    for (WebLinks::Page page : pages)
        m_englishAddresses << WebLinks::addressOf(page);
    m_englishFiles << QByteArray();
    for (int month = 1; month <= 12; ++month)
        m_englishFiles << ZodFile::encode(BirthEntry{QStringLiteral("Ann"), 28, month, 1980});
    m_englishPlaceholder = TellAFriend::placeholder(TellAFriend::Box::Message);
    const QUrl english = TellAFriend::check(referral(m_englishPlaceholder + QStringLiteral("\r\n"))).address;
    QUrlQuery englishQuery(english);
    englishQuery.removeQueryItem(QStringLiteral("taf3"));
    m_englishReferral = english.adjusted(QUrl::RemoveQuery).toString() + QLatin1Char('?')
        + englishQuery.toString(QUrl::FullyEncoded);
    Translations::install();
    // The program speaks the language now, or this test proves nothing.
    QCOMPARE(Translations::language(), qEnvironmentVariable("QV_EXPECT_LANGUAGE"));
    QVERIFY(!Translations::language().isEmpty());
    QVERIFY(BirthDateRules::shownMonthName(3) != BirthDateRules::monthName(3));
}

void tst_LanguageFiles::savedFileIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<int>("month");
    for (int month = 1; month <= 12; ++month)
        QTest::newRow(qPrintable(BirthDateRules::monthName(month))) << month;
}

void tst_LanguageFiles::savedFileIsTheSameInEveryLanguage()
{
    QFETCH(int, month);
    const BirthEntry entry{QStringLiteral("Ann"), 28, month, 1980};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ann.zod"));
    QVERIFY(ZodFile::save(path, entry).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_englishFiles.at(month));
    // And the English file opens in the language.
    const ZodFile::ReadResult read = ZodFile::load(path);
    QVERIFY(read.ok());
    QCOMPARE(read.fields.month, BirthDateRules::monthName(month));
    const SavedEntry::Result opened = SavedEntry::fromFields(read.fields);
    QVERIFY2(opened.refusal.isEmpty(), qPrintable(opened.refusal));
    QCOMPARE(opened.month, std::optional<int>(month));
    QCOMPARE(opened.day, std::optional<int>(28));
    QCOMPARE(opened.name, entry.name);
}

void tst_LanguageFiles::addressesStayTheSame()
{
    QList<QString> now;
    for (WebLinks::Page page : pages)
        now << WebLinks::addressOf(page);
    QCOMPARE(now, m_englishAddresses);
}

void tst_LanguageFiles::referralCarriesTheUsersWords_data()
{
    QTest::addColumn<bool>("untouched"); // the unseen message box as the form fills it
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed message") << false << QStringLiteral("Hi Bob,\r\nhave a look: Your Message");
    QTest::newRow("message left as it stood") << true << QString();
}

void tst_LanguageFiles::referralCarriesTheUsersWords()
{
    QFETCH(bool, untouched);
    QFETCH(QString, typed);
    // What the exit screen's message box holds until the user types in it.
    const QString shown = TellAFriend::placeholder(TellAFriend::Box::Message);
    const QString message = untouched ? shown + QStringLiteral("\r\n") : typed;
    const TellAFriend::Result sent = TellAFriend::check(referral(message));
    QVERIFY2(sent.message.isEmpty(), qPrintable(sent.message));
    const QUrlQuery query(sent.address);
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), message);
    if (untouched)
        QVERIFY2(shown != m_englishPlaceholder, qPrintable(shown)); // the user's language, not English
    // Everything else as the English program sent it.
    QUrlQuery rest(query);
    rest.removeQueryItem(QStringLiteral("taf3"));
    QCOMPARE(sent.address.adjusted(QUrl::RemoveQuery).toString() + QLatin1Char('?') + rest.toString(QUrl::FullyEncoded),
             m_englishReferral);
}

void tst_LanguageFiles::printedBirthDateAsTheLanguageWritesIt_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("written"); // %M: the month as the language names it
    // The first of a month has an ordinal form in French, Italian and Portuguese.
    const QMap<QString, QStringList> forms{
        {QStringLiteral("de"), {QStringLiteral("Geboren am 1. %M 1980"), QStringLiteral("Geboren am 28. %M 1980")}},
        {QStringLiteral("es"),
         {QStringLiteral("Fecha de nacimiento: 1 de %M de 1980"),
          QStringLiteral("Fecha de nacimiento: 28 de %M de 1980")}},
        {QStringLiteral("fr"), {QStringLiteral("Né(e) le 1er %M 1980"), QStringLiteral("Né(e) le 28 %M 1980")}},
        {QStringLiteral("it"),
         {QStringLiteral("Data di nascita: 1º %M 1980"), QStringLiteral("Data di nascita: 28 %M 1980")}},
        {QStringLiteral("nl"), {QStringLiteral("Geboren op 1 %M 1980"), QStringLiteral("Geboren op 28 %M 1980")}},
        {QStringLiteral("pt_BR"),
         {QStringLiteral("Data de nascimento: 1º de %M de 1980"),
          QStringLiteral("Data de nascimento: 28 de %M de 1980")}},
    };
    const QStringList written = forms.value(Translations::language());
    QVERIFY2(written.size() == 2, qPrintable(QStringLiteral("no forms for ") + Translations::language()));
    QTest::newRow("first of the month") << 1 << written[0];
    QTest::newRow("another day") << 28 << written[1];
}

void tst_LanguageFiles::printedBirthDateAsTheLanguageWritesIt()
{
    QFETCH(int, day);
    QFETCH(QString, written);
    const std::optional<ComposedReading> reading = composeReading(BirthDateRules::DetermineSign(day, 3));
    QVERIFY(reading);
    const QString html = readingReportHtml({QStringLiteral("Ann"), day, 3, 1980}, *reading);
    const QString expected = written.replace(QStringLiteral("%M"), BirthDateRules::shownMonthName(3));
    QVERIFY2(html.contains(QStringLiteral("<p>%1</p>").arg(expected.toHtmlEscaped())), qPrintable(html.left(400)));
}

QTEST_GUILESS_MAIN(tst_LanguageFiles)
#include "tst_languagefiles.moc"

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "app/Translations.h"
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "files/SavedEntry.h"
#include "files/ZodFile.h"
#include "web/WebLinks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the program writes and sends does not change with the language it
// speaks: a reading saved in any language is the same file as in English,
// and opens in either; the web addresses stay the same. Runs once in each
// language the program speaks.
class tst_LanguageFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedFileIsTheSameInEveryLanguage_data();
    void savedFileIsTheSameInEveryLanguage();
    void addressesStayTheSame();

private:
    QList<QString> m_englishAddresses;
    QList<QByteArray> m_englishFiles; // by month, from 1, written before the program spoke the language
};

namespace {
const QList<WebLinks::Page> pages = {WebLinks::Page::OnlineHelp,         WebLinks::Page::HomePage,
                                     WebLinks::Page::DownloadPage,       WebLinks::Page::DonatePage,
                                     WebLinks::Page::FullBrandPage,      WebLinks::Page::CoBrandPage,
                                     WebLinks::Page::SoftwareCollection, WebLinks::Page::ReferralPage};
} // namespace

void tst_LanguageFiles::initTestCase()
{
    for (WebLinks::Page page : pages)
        m_englishAddresses << WebLinks::addressOf(page);
    m_englishFiles << QByteArray();
    for (int month = 1; month <= 12; ++month)
        m_englishFiles << ZodFile::encode(BirthEntry{QStringLiteral("Ann"), 28, month, 1980});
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

QTEST_GUILESS_MAIN(tst_LanguageFiles)
#include "tst_languagefiles.moc"

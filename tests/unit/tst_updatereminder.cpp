#include "files/TextScrambler.h"
#include "web/UpdateReminder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using UpdateReminder::Outcome;
Q_DECLARE_METATYPE(UpdateReminder::Outcome)

class tst_UpdateReminder : public QObject
{
    Q_OBJECT
private slots:
    void days_data();
    void days();
    void storedFormIsScrambled();
    void valueIsStoredBeforeThePageOpens();
    void questionText();
};

static const QDate today(2026, 12, 12);

void tst_UpdateReminder::days_data()
{
    QTest::addColumn<QString>("stored");   // plain text kept before the run; "-" for no entry
    QTest::addColumn<bool>("answer");      // what the user answers if asked
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("after");    // plain text kept after the run
    const QString iso = today.toString(Qt::ISODate);
    auto day = [](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
    QTest::newRow("no entry") << "-" << true << Outcome::FirstRun << false << false << iso;
    QTest::newRow("14 days ago") << day(-14) << true << Outcome::TooSoon << false << false << day(-14);
    QTest::newRow("15 days ago, No") << day(-15) << false << Outcome::Asked << true << false << iso;
    QTest::newRow("15 days ago, Yes") << day(-15) << true << Outcome::Asked << true << true << iso;
    QTest::newRow("14 days ahead") << day(14) << true << Outcome::TooSoon << false << false << day(14);
    QTest::newRow("15 days ahead (clock set back)") << day(15) << false << Outcome::Asked << true << false << iso;
    QTest::newRow("today") << iso << true << Outcome::TooSoon << false << false << iso;
    QTest::newRow("a year ago") << day(-365) << true << Outcome::Asked << true << true << iso;
    QTest::newRow("not a date") << "31/12/2025" << true << Outcome::Unreadable << false << false << "31/12/2025";
    QTest::newRow("garbage") << "zzz" << true << Outcome::Unreadable << false << false << "zzz";
}

void tst_UpdateReminder::days()
{
    QFETCH(QString, stored);
    QFETCH(bool, answer);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (stored != QLatin1String("-"))
        settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(), ScrambleText(stored));

    int asked = 0;
    int opened = 0;
    const UpdateReminder::Hooks hooks{today, [&] { ++asked; return answer; }, [&] { ++opened; }};
    QTEST(UpdateReminder::run(settings, hooks), "outcome");
    QTEST(asked == 1, "asked");
    QTEST(opened == 1, "opened");
    QVERIFY(asked <= 1 && opened <= 1);
    const QString after = UnscrambleText(settings.value(QStringLiteral("Settings/") + UpdateReminder::settingsKey()).toString());
    QTEST(after, "after");
}

void tst_UpdateReminder::storedFormIsScrambled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        UpdateReminder::run(settings, {today, {}, {}});
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("Settings")});
    settings.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(settings.childKeys(), QStringList{ScrambleText(QStringLiteral("Duration"))});
    QCOMPARE(settings.value(settings.childKeys().first()).toString(), ScrambleText(QStringLiteral("2026-12-12")));
    QVERIFY(!settings.childKeys().first().contains(QLatin1String("Duration")));
}

void tst_UpdateReminder::valueIsStoredBeforeThePageOpens()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/") + UpdateReminder::settingsKey(),
                      ScrambleText(today.addDays(-30).toString(Qt::ISODate)));
    QString seenWhenOpening;
    UpdateReminder::run(settings, {today, [] { return true; }, [&] {
                                       seenWhenOpening = UnscrambleText(
                                           settings.value(QStringLiteral("Settings/") + UpdateReminder::settingsKey())
                                               .toString());
                                   }});
    QCOMPARE(seenWhenOpening, today.toString(Qt::ISODate));
}

void tst_UpdateReminder::questionText()
{
    QCOMPARE(UpdateReminder::questionText(),
             QStringLiteral("There maybe an update to this software available") + QChar(13)
                 + QStringLiteral("Do you want to check for an update?"));
}

QTEST_GUILESS_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"

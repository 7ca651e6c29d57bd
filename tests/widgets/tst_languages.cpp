// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"

#include "engine/SignCatalogue.h"
#include "ui/Promotion.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"

#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

// Every window's texts fit their fixed places in the language the locale
// names (run in German at one and two times scale), and the program is in
// that language indeed.
class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void speaksTheLocalesLanguage();
    void textsFit_data();
    void textsFit();
};

void tst_Languages::initTestCase()
{
    Harness::install();
}

void tst_Languages::cleanup()
{
    Harness::reset();
}

void tst_Languages::speaksTheLocalesLanguage()
{
    // The run in German says so, so that a locale lost on the way fails.
    if (qEnvironmentVariable("QV_EXPECT_LANGUAGE") == QLatin1String("de"))
        QCOMPARE(QLocale().language(), QLocale::German);
    frmMain &main = Harness::program().main();
    const QString expected = QLocale().language() == QLocale::German ? QStringLiteral("Vexora &finden")
                                                                     : QStringLiteral("&Find Vexora");
    QCOMPARE(main.cmdProceed->text(), expected);
}

void tst_Languages::textsFit_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("sign");
    for (const char *window : {"main", "save and print", "about", "exit screen"})
        QTest::newRow(window) << QString::fromLatin1(window) << -1;
    for (int i = 0; i < SignCatalogue::SignCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("result, ") + SignCatalogue::instance()[i].name))
            << QStringLiteral("result") << i;
}

void tst_Languages::textsFit()
{
    QFETCH(QString, which);
    QFETCH(int, sign);
    QList<QWidget *> views;
    if (which == QLatin1String("main")) {
        views << &Harness::program().main();
    } else if (which == QLatin1String("result")) {
        frmVexoraResult &w = Harness::composeInto(SignCatalogue::instance()[sign].name);
        views << &w;
    } else if (which == QLatin1String("save and print")) {
        Harness::composeInto(QStringLiteral("Sagittarius"));
        views << &Harness::program().save(nullptr);
    } else if (which == QLatin1String("about")) {
        views << &Harness::program().about();
    } else {
        views << &Harness::program().nagScreen();
    }
    QWidget *window = views.first();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, PatienceMs));
    QStringList clipped;
    auto look = [&] { clipped << Harness::clippedTexts(window); };
    if (auto *result = qobject_cast<frmVexoraResult *>(window)) {
        for (int page : {0, 1}) {
            result->TS->setCurrentIndex(page);
            look();
        }
        Promotion::bringToFront(result->lblCobrand, result->lblFullBrand); // the label behind fits too
        look();
    } else {
        look();
    }
    // The referral form's message box stands below the window's edge by design.
    clipped.removeIf([](const QString &s) { return s.startsWith(QLatin1String("txtMessage")); });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"

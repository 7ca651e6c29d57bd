// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "files/SaveName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_SaveName : public QObject
{
    Q_OBJECT
private slots:
    void withSuffix_data();
    void withSuffix();
};

// Each row's typed and expected paths are relative to a fresh temporary folder, in which the
// listed folders and empty files are made first.
void tst_SaveName::withSuffix_data()
{
    QTest::addColumn<QString>("typed");  // inside a fresh folder
    QTest::addColumn<QString>("suffix"); // without its dot
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("written");

    const QStringList none;
    // The suffix is added unless the last name already ends in a dot followed by the suffix; other
    // dots, as in titles and initials, do not count as an ending.
    QTest::newRow("no dot") << "ann"
                            << "zod" << none << none << "ann.zod";
    QTest::newRow("title with a dot") << "Mr. Smith"
                                      << "zod" << none << none << "Mr. Smith.zod";
    QTest::newRow("initial with a dot") << "Ann B. Lee"
                                        << "zod" << none << none << "Ann B. Lee.zod";
    QTest::newRow("already ends in .zod") << "reading.zod"
                                          << "zod" << none << none << "reading.zod";
    // The ending is matched case by case, so READING.ZOD still gets .zod added.
    QTest::newRow("upper-case ending is another name") << "READING.ZOD"
                                                       << "zod" << none << none << "READING.ZOD.zod";
    QTest::newRow("mixed-case ending is another name") << "reading.Zod"
                                                       << "zod" << none << none << "reading.Zod.zod";
    QTest::newRow("ends in zod without the dot") << "periszod"
                                                 << "zod" << none << none << "periszod.zod";
    QTest::newRow("another ending") << "reading.txt"
                                    << "zod" << none << none << "reading.txt.zod";
    // A trailing dot is kept, which gives two dots before the suffix.
    QTest::newRow("ends in a dot") << "Ann."
                                   << "zod" << none << none << "Ann..zod";
    // A name that is nothing but the ending is kept as it is.
    QTest::newRow("the ending alone") << ".zod"
                                      << "zod" << none << none << ".zod";
    // Only the last part of the path is looked at, so the dot in the folder's name is ignored.
    QTest::newRow("dot in the folder, none in the name")
        << "my.readings/ann"
        << "zod" << QStringList{"my.readings"} << none << "my.readings/ann.zod";
    // An existing file with the typed name does not change the result.
    QTest::newRow("a file of the typed name exists") << "Mr. Smith"
                                                     << "zod" << none << QStringList{"Mr. Smith"} << "Mr. Smith.zod";
    // When the typed path is an existing folder, it comes back unchanged and without a suffix,
    // whether or not it has a dot.
    QTest::newRow("existing folder with a dot") << "Old.readings"
                                                << "zod" << QStringList{"Old.readings"} << none << "Old.readings";
    QTest::newRow("existing folder without a dot") << "Readings"
                                                   << "zod" << QStringList{"Readings"} << none << "Readings";
    QTest::newRow("PDF: title with a dot") << "Mr. Smith"
                                           << "pdf" << none << none << "Mr. Smith.pdf";
    QTest::newRow("PDF: already ends in .pdf") << "reading.pdf"
                                               << "pdf" << none << none << "reading.pdf";
    QTest::newRow("PDF: upper-case ending") << "READING.PDF"
                                            << "pdf" << none << none << "READING.PDF.pdf";
    // Only the requested suffix counts, so a .zod name bound for a PDF keeps its ending and gains
    // .pdf.
    QTest::newRow("PDF: a reading's ending is not a PDF's") << "reading.zod"
                                                            << "pdf" << none << none << "reading.zod.pdf";
}

void tst_SaveName::withSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, written);

    // Each row gets its own folder, which is removed when it goes out of scope at the end of the
    // row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QDir(dir.path()).mkpath(folder));
    for (const QString &name : std::as_const(files)) {
        // The file is only created; the QFile closes it when the loop body ends.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Both sides go through dir.filePath, so the comparison is between full paths.
    QCOMPARE(SaveName::withSuffix(dir.filePath(typed), suffix), dir.filePath(written));
}

QTEST_GUILESS_MAIN(tst_SaveName)
#include "tst_savename.moc"

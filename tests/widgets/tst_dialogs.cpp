// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "ui/FileDialogs.h"
#include "ui/Launchers.h"
#include "ui/MessageBoxes.h"
#include "ui/TestSeams.h"
#include "web/WebLinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <unistd.h>

// The real dialogs and boxes, driven as a user does, without the seams that
// answer them in the other window tests.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Harness::install(); }
    void cleanup();

    void filterConversion_data();
    void filterConversion();
    void saveDialogRefusesReadOnlyFile();
    void saveDialogAsksAboutTheNameWritten_data();
    void saveDialogAsksAboutTheNameWritten();
    void realMessageBox_data();
    void realMessageBox();
    void boxIsCentred_data();
    void boxIsCentred();
    void buttonIcons_data();
    void buttonIcons();
    void pageNotOpenedGivesItsAddressToCopy_data();
    void pageNotOpenedGivesItsAddressToCopy();
};

void tst_Dialogs::cleanup()
{
    if (QWidget *left = QApplication::activeModalWidget())
        left->close();
    Harness::install(); // the answering seam again
    Harness::reset();
}

void tst_Dialogs::filterConversion_data()
{
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("qt");
    QTest::newRow("pattern already in the description") << "Qel Zodiac Signs (*.zod)|*.zod"
                                                        << "Qel Zodiac Signs (*.zod)";
    QTest::newRow("blanks around the bar") << "Rich Text Format | *.zod"
                                           << "Rich Text Format (*.zod)";
    QTest::newRow("two pairs") << "Readings|*.zod|All files|*.*"
                               << "Readings (*.zod);;All files (*.*)";
    QTest::newRow("description without its pattern, pattern in brackets elsewhere") << "Text (plain)|*.txt"
                                                                                    << "Text (plain)";
    QTest::newRow("a description with no pattern is dropped") << "Readings|*.zod|Orphan"
                                                              << "Readings (*.zod)";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Dialogs::filterConversion()
{
    QFETCH(QString, common);
    QTEST(FileDialogs::qtFilter(common), "qt");
}

// A read-only file typed into the save dialog is refused with the program's
// message, and the dialog stays open for another name. Typing the name's
// start completes it to the existing file, as it does for a user.
void tst_Dialogs::saveDialogRefusesReadOnlyFile()
{
    const QString typed = QStringLiteral("locked");
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked.zod"));
    QFile file(locked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    QString dialogFilter;
    QString boxText;
    QString boxTitle;
    bool boxWasWarning = false;
    bool dialogStayed = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogFilter = dialog->nameFilters().join(QLatin1String(";;"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        // Offscreen, the completion popup never takes the keys and its
        // completions land in the box: type without it.
        name->setCompleter(nullptr);
        name->setFocus();
        QTest::keyClicks(name, typed);
        // The refusal comes up while Return is handled: read it and close it there.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxText = box->text();
            boxTitle = box->windowTitle();
            boxWasWarning = box->icon() == QMessageBox::Warning;
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(name, Qt::Key_Return);
        dialogStayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        dialog->reject();
    });
    QTimer::singleShot(10000, this, [] { // never hang on a dialog that did not close
        while (QWidget *left = QApplication::activeModalWidget())
            left->close();
    });

    // Root may write any file: be an ordinary user for the length of the
    // dialog (real user too, which access() checks), keeping root to come back.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path()); // the dialog opens in the folder of the process
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        QCOMPARE(::setresuid(65534, 65534, 0), 0);
    const QString chosen = FileDialogs::ask(nullptr,
                                            {true, QStringLiteral("Save Your Zodiac Signs Result ...."),
                                             QStringLiteral("Rich Text Format | *.zod"), QStringLiteral("zod")});
    if (asRoot)
        QCOMPARE(::setresuid(0, 0, 0), 0);
    QDir::setCurrent(before);

    QCOMPARE(dialogFilter, QStringLiteral("Rich Text Format (*.zod)"));
    QCOMPARE(boxText,
             QStringLiteral("locked.zod\nThis file is set to read-only.\nTry again with a different file name."));
    QCOMPARE(boxTitle, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QVERIFY(boxWasWarning);
    QVERIFY(dialogStayed);
    QCOMPARE(chosen, QString()); // cancelled afterwards
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

// What is typed into the save dialog, what it asks, and the name it returns:
// always the name that will be written, ending included, and never a folder.
void tst_Dialogs::saveDialogAsksAboutTheNameWritten_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("files");    // there before, writable
    QTest::addColumn<QStringList>("readOnly"); // there before, read-only
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("answer");     // given to the box, if one comes up
    QTest::addColumn<QString>("box");    // its text; "" when none may come up
    QTest::addColumn<QString>("chosen"); // "" when the dialog stays open
    QTest::addColumn<QString>("folder"); // the folder it shows when it stays

    const QStringList none;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const QString replace = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    const QString locked = QStringLiteral("%1\nThis file is set to read-only.\nTry again with a different file name.");
    QTest::newRow("title with a dot") << "zod"
                                      << "Mr. Smith" << none << none << none << 0 << "" << "Mr. Smith.zod" << "";
    QTest::newRow("initial with a dot") << "zod"
                                        << "Ann B. Lee" << none << none << none << 0 << "" << "Ann B. Lee.zod" << "";
    QTest::newRow("ending typed exactly") << "zod"
                                          << "reading.zod" << none << none << none << 0 << "" << "reading.zod" << "";
    QTest::newRow("upper-case ending is not the ending")
        << "zod"
        << "READING.ZOD" << none << none << none << 0 << "" << "READING.ZOD.zod" << "";
    QTest::newRow("the written name exists: asked about it, Yes")
        << "zod"
        << "Mr. Smith" << QStringList{"Mr. Smith.zod"} << none << none << yes << replace.arg("Mr. Smith.zod")
        << "Mr. Smith.zod" << "";
    QTest::newRow("the written name exists: No keeps the dialog open")
        << "zod"
        << "Mr. Smith" << QStringList{"Mr. Smith.zod"} << none << none << no << replace.arg("Mr. Smith.zod") << ""
        << ".";
    QTest::newRow("a file of the typed name is not the one written")
        << "zod"
        << "Mr. Smith" << QStringList{"Mr. Smith"} << none << none << no << "" << "Mr. Smith.zod" << "";
    QTest::newRow("the written name is read-only")
        << "zod"
        << "Mr. Smith" << QStringList{"Mr. Smith"} << QStringList{"Mr. Smith.zod"} << none << 0
        << locked.arg("Mr. Smith.zod") << "" << ".";
    QTest::newRow("a folder's name opens the folder")
        << "zod"
        << "Old.readings" << none << none << QStringList{"Old.readings"} << 0 << "" << "" << "Old.readings";
    QTest::newRow("PDF: title with a dot") << "pdf"
                                           << "Mr. Smith" << none << none << none << 0 << "" << "Mr. Smith.pdf" << "";
    QTest::newRow("PDF: the written name exists")
        << "pdf"
        << "Mr. Smith" << QStringList{"Mr. Smith", "Mr. Smith.pdf"} << none << none << yes
        << replace.arg("Mr. Smith.pdf") << "Mr. Smith.pdf" << "";
}

void tst_Dialogs::saveDialogAsksAboutTheNameWritten()
{
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QStringList, files);
    QFETCH(QStringList, readOnly);
    QFETCH(QStringList, folders);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(QString, chosen);
    QFETCH(QString, folder);

    QTemporaryDir dir;
    // Written as "kept" and left writable by anyone, or read-only for all.
    const auto make = [&](const QString &name, QFile::Permissions permissions) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("kept") == 4 && file.setPermissions(permissions);
    };
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const QString &name : std::as_const(files))
        QVERIFY(make(name, readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    for (const QString &name : std::as_const(readOnly))
        QVERIFY(make(name, readable));
    for (const QString &name : std::as_const(folders))
        QVERIFY(QDir(dir.path()).mkdir(name));
    QVERIFY(QFile::setPermissions(dir.path(),
                                  readable | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

    QString shownBox;
    bool stayed = false;
    QString shownFolder;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        dialog->setDirectory(dir.path()); // where the user went
        name->setCompleter(nullptr);      // offscreen, its completions land in the box
        name->setFocus();
        QTest::keyClicks(name, typed);
        // A question or refusal comes up while Return is handled.
        QTimer::singleShot(0, this, [&] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            shownBox = shown->text();
            QAbstractButton *button = shown->button(answer ? QMessageBox::StandardButton(answer) : QMessageBox::Ok);
            if (button)
                button->click();
            else
                shown->reject(); // not a box this row expects: the text comparison says so
        });
        QTest::keyClick(name, Qt::Key_Return);
        stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        shownFolder = dialog->directory().absolutePath();
        if (stayed)
            dialog->reject();
    });
    QTimer guard; // never hang on a dialog that did not close; gone with this row
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        while (QWidget *left = QApplication::activeModalWidget())
            left->close();
    });
    guard.start(10000);

    // As an ordinary user (real user too, which access() checks), so that
    // read-only means read-only also when the suite runs as root.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        QCOMPARE(::setresuid(65534, 65534, 0), 0);
    const QString returned = FileDialogs::ask(nullptr,
                                              {true, QStringLiteral("Save"), QStringLiteral("Files|*.%1").arg(suffix),
                                               suffix});
    if (asRoot)
        QCOMPARE(::setresuid(0, 0, 0), 0);

    QCOMPARE(shownBox, box);
    QCOMPARE(returned, chosen.isEmpty() ? QString() : dir.filePath(chosen));
    QCOMPARE(stayed, chosen.isEmpty());
    if (stayed)
        QCOMPARE(QDir(shownFolder), QDir(dir.filePath(folder)));
    // The dialog only names the file: nothing there was touched.
    for (const QString &name : files + readOnly) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }
}

void tst_Dialogs::realMessageBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key"); // pressed on the box
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    using namespace MessageBoxes;
    QTest::newRow("OK only, stop icon, Enter")
        << int(vbOKOnly | vbCritical) << int(Qt::Key_Return) << int(vbOK) << int(QMessageBox::Critical);
    QTest::newRow("Yes/No, Enter takes Yes")
        << int(vbYesNo | vbInformation) << int(Qt::Key_Return) << int(vbYes) << int(QMessageBox::Information);
    QTest::newRow("Yes/No, Esc answers No")
        << int(vbYesNo | vbQuestion) << int(Qt::Key_Escape) << int(vbNo) << int(QMessageBox::Question);
    QTest::newRow("Yes/No, N answers No")
        << int(vbYesNo | vbExclamation) << int(Qt::Key_N) << int(vbNo) << int(QMessageBox::Warning);
}

// A real box: the caption, the line breaks as written with CR, the icon and
// the buttons; found and answered through activeModalWidget.
void tst_Dialogs::realMessageBox()
{
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, icon);
    TestSeams::setMessageResponder({});
    QString text;
    QString title;
    int shownIcon = -1;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        title = box->windowTitle();
        shownIcon = int(box->icon());
        QTest::keyClick(box, Qt::Key(key), key == Qt::Key_N ? Qt::AltModifier : Qt::NoModifier);
        if (QApplication::activeModalWidget() == box) // the key did not answer: do not hang
            box->done(0);
    });
    const int answer = MessageBoxes::MsgBox(QStringLiteral("There maybe an update\rDo you want to check?"), style);
    QCOMPARE(text, QStringLiteral("There maybe an update\nDo you want to check?"));
    QCOMPARE(title, QStringLiteral("Qel Vexora"));
    QCOMPARE(shownIcon, icon);
    QTEST(answer, "answer");
}

void tst_Dialogs::boxIsCentred_data()
{
    QTest::addColumn<QRect>("owner");     // client area; none when empty
    QTest::addColumn<bool>("pinnedLeft"); // the owner's centre is too near the edge for the box
    QTest::newRow("no owner: on the screen") << QRect() << false;
    QTest::newRow("on its owner, away from the middle") << QRect(40, 30, 520, 420) << false;
    QTest::newRow("owner half off the screen: kept on it") << QRect(-300, 120, 400, 300) << true;
}

// The box's frame is centred on its owner's frame, or on the screen without
// an owner, and never leaves the screen.
void tst_Dialogs::boxIsCentred()
{
    QFETCH(QRect, owner);
    QFETCH(bool, pinnedLeft);
    TestSeams::setMessageResponder({});
    std::unique_ptr<QWidget> window;
    if (!owner.isEmpty()) {
        window = std::make_unique<QWidget>();
        window->setGeometry(owner);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), PatienceMs));
    }
    QRect boxFrame;
    QRect room;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxFrame = box->frameGeometry();
        room = box->screen()->availableGeometry();
        box->done(0);
    });
    MessageBoxes::MsgBox(QStringLiteral("Please Enter Your Name"), MessageBoxes::vbExclamation);
    QVERIFY(!boxFrame.isEmpty());
    QVERIFY2(room.contains(boxFrame),
             qPrintable(QStringLiteral("box frame %1,%2 %3x%4")
                            .arg(boxFrame.x())
                            .arg(boxFrame.y())
                            .arg(boxFrame.width())
                            .arg(boxFrame.height())));
    const QPoint target = window ? window->frameGeometry().center() : room.center();
    const QPoint off = boxFrame.center() - target;
    QVERIFY2(qAbs(off.y()) <= 1, qPrintable(QStringLiteral("%1 px below the centre").arg(off.y())));
    if (pinnedLeft)
        QCOMPARE(boxFrame.left(), room.left());
    else
        QVERIFY2(qAbs(off.x()) <= 1, qPrintable(QStringLiteral("%1 px right of the centre").arg(off.x())));
}

void tst_Dialogs::buttonIcons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("okPicture"); // the icon theme has a picture for OK
    using namespace MessageBoxes;
    // The boxes the program shows.
    QTest::newRow("OK, stop") << int(vbOKOnly | vbCritical) << false;
    QTest::newRow("OK, exclamation") << int(vbOKOnly | vbExclamation) << false;
    QTest::newRow("OK, information") << int(vbOKOnly | vbInformation) << false;
    QTest::newRow("Yes/No, information") << int(vbYesNo | vbInformation) << false;
    QTest::newRow("Yes/No, exclamation") << int(vbYesNo | vbExclamation) << false;
    QTest::newRow("Yes/No, question") << int(vbYesNo | vbQuestion) << false;
    QTest::newRow("OK, the icon theme has OK") << int(vbOKOnly | vbInformation) << true;
    QTest::newRow("Yes/No, the icon theme has OK") << int(vbYesNo | vbQuestion) << true;
}

// A box's buttons carry no pictures of Qt's own. Where the platform theme
// asks for icons on dialog buttons, a button shows its picture from the
// desktop's icon theme, if that has one; otherwise none.
void tst_Dialogs::buttonIcons()
{
    QFETCH(int, style);
    QFETCH(bool, okPicture);
    TestSeams::setMessageResponder({});

    // An icon theme of the test's own, alone on the search path: at most a
    // blue OK picture.
    QTemporaryDir icons;
    QVERIFY(QDir(icons.path()).mkpath(QStringLiteral("qvtest/16x16/actions")));
    QFile index(icons.filePath(QStringLiteral("qvtest/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=qvtest\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    if (okPicture) {
        QImage blue(16, 16, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(icons.filePath(QStringLiteral("qvtest/16x16/actions/dialog-ok.png"))));
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    const QString themeName = QIcon::themeName();
    const QString fallbackName = QIcon::fallbackThemeName();
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setFallbackSearchPaths(fallbackPaths);
        QIcon::setFallbackThemeName(fallbackName);
        QIcon::setThemeName(themeName);
    });
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setFallbackThemeName(QStringLiteral("qvtest"));
    QIcon::setThemeName(QStringLiteral("qvtest"));

    // The platform theme's wish, which the program's style passes on.
    const bool themeAsks = QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons);
    QStringList wrong;
    int buttons = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons()) {
            ++buttons;
            const QMessageBox::StandardButton which = box->standardButton(button);
            const bool wanted = themeAsks && okPicture && (which == QMessageBox::Ok || which == QMessageBox::Yes);
            const QIcon icon = button->icon();
            if (!wanted && !icon.isNull())
                wrong << button->text() + QStringLiteral(" has an icon");
            else if (wanted && (icon.isNull() || icon.pixmap(16).toImage().pixelColor(8, 8) != QColor(Qt::blue)))
                wrong << button->text() + QStringLiteral(" lacks the icon theme's picture");
        }
        box->done(0);
    });
    MessageBoxes::MsgBox(QStringLiteral("There maybe an update\rDo you want to check?"), style);
    QCOMPARE(buttons, (style & 0x7) == MessageBoxes::vbYesNo ? 2 : 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void tst_Dialogs::pageNotOpenedGivesItsAddressToCopy_data()
{
    QTest::addColumn<QString>("address"); // fully encoded
    QTest::newRow("a page") << WebLinks::addressOf(WebLinks::Page::DonatePage);
    QTest::newRow("a referral of 240 KB") << WebLinks::addressOf(WebLinks::Page::ReferralPage)
            + QStringLiteral("?taf3=") + QStringLiteral("%C3%A9").repeated(40000);
}

// The real box of a page that could not be opened: its text can be selected
// and copied with the keyboard, the whole address can be had from it (from
// the details when it is too long to show), and its buttons stay on the
// screen however long the address.
void tst_Dialogs::pageNotOpenedGivesItsAddressToCopy()
{
    QFETCH(QString, address);
    TestSeams::setMessageResponder({});
    Harness::pagesOpen() = false;
    QString text;
    QString copied;
    QString details;
    QStringList offScreen;
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() != text)
                continue;
            label->setFocus(Qt::MouseFocusReason); // as a click on it gives
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
        }
        const QRect room = box->screen()->availableGeometry();
        for (QAbstractButton *button : box->buttons()) {
            if (!room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                offScreen << button->text();
            if (box->buttonRole(button) == QMessageBox::ActionRole) // Show Details...
                button->click();
        }
        for (QTextEdit *shown : box->findChildren<QTextEdit *>()) {
            if (shown->isVisible())
                details = shown->toPlainText();
        }
        box->done(0);
    });
    OpenUrl(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode));
    QCOMPARE(Harness::openedUrls().size(), 1);
    const QString intro = QStringLiteral("The page could not be opened.\n");
    const bool cut = address.size() > 1024;
    QCOMPARE(text, intro + (cut ? address.left(80) + QChar(0x2026) : address));
    QCOMPARE(copied, text);
    QCOMPARE(details, cut ? address : QString());
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"

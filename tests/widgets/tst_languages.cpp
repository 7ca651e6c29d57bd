// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "WidgetTestSupport.h"
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "engine/SignCatalogue.h"
#include "files/LaunchRequest.h"
#include "files/SystemReason.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/Promotion.h"
#include "ui/TestSeams.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"
#include "web/TellAFriend.h"
#include "web/UpdateReminder.h"
#include "web/Wording.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>

#include <cerrno>
#include <memory>

#include <unistd.h>

// Every window's texts fit their fixed places in the language the locale
// names (run in each language at one and two times scale), and the program
// speaks that one language throughout: every window, menu and message, Qt's
// own buttons and dialogs too, with nothing left in English but the names
// tests/i18n/same_in_english.txt lists. A locale the program does not speak
// gets the English program, left to right, whole.
class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void speaksTheLocalesLanguage();
    void textsFit_data();
    void textsFit();
    void oneLanguageThroughout();
};

void tst_Languages::initTestCase()
{
    Harness::install();
}

void tst_Languages::cleanup()
{
    while (QWidget *left = QApplication::activeModalWidget())
        left->close();
    TestSeams::setFileDialogResponder({});
    TestSeams::setPrinterSource({});
    Harness::install();
    Harness::reset();
}

namespace {
// The language the run is meant to speak, "en" for the English program.
QString expectedLanguage()
{
    const QString expected = qEnvironmentVariable("QV_EXPECT_LANGUAGE");
    return expected.isEmpty() ? QStringLiteral("en") : expected;
}

bool english()
{
    return expectedLanguage() == QLatin1String("en");
}
} // namespace

void tst_Languages::speaksTheLocalesLanguage()
{
    // A locale lost on the way, or a catalogue not found, fails here.
    QCOMPARE(Translations::language(), english() ? QString() : expectedLanguage());
    if (!english())
        QCOMPARE(QLocale().language(), QLocale(expectedLanguage()).language());
    frmMain &main = Harness::program().main();
    QCOMPARE(main.cmdProceed->text() == QLatin1String("&Find Vexora"), english());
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

namespace {

// Answers every text with its English source, Qt's own too: installed in
// front of the catalogues, it gives the English program in the same process.
class EnglishOnly : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(source);
    }
};

// A text as a user reads it: without the marks of access keys.
QString asRead(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text.trimmed();
}

// A text without the names of files, folders, addresses and options in it,
// without numbers, and without the C library's own words for a failure,
// which come in the language of the system's messages: what is left is the
// program's words.
QString withoutNames(const QString &text)
{
    QString rest = text;
    for (int error : {ENOENT, EISDIR, EACCES, ENOTDIR})
        rest.remove(systemReason(error));
    static const QRegularExpression token(QStringLiteral(R"(\S+)"));
    static const QRegularExpression nameLike(QStringLiteral(R"(^\W*-|[/@_\d]|\w\.\w)"));
    QStringList kept;
    for (const QRegularExpressionMatch &m : token.globalMatch(rest)) {
        if (!m.captured().contains(nameLike))
            kept << m.captured();
    }
    return kept.join(QLatin1Char(' '));
}

bool holdsWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(R"(\p{L}{2,})"));
    return withoutNames(text).contains(word);
}

// The texts a language may share with English, by language, from the
// checked-in list ("LANGS: text" lines, LANGS "*" or codes separated by commas).
QSet<QString> sameInEnglish(const QString &language)
{
    QSet<QString> allowed;
    QFile list(QStringLiteral(QV_SOURCE_DIR "/tests/i18n/same_in_english.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return allowed;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).chopped(1);
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (line.startsWith(QLatin1Char('#')) || colon < 0)
            continue;
        const QStringList languages = line.left(colon).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &code : languages) {
            if (code.trimmed() == QLatin1String("*") || code.trimmed() == language)
                allowed.insert(line.mid(colon + 2));
        }
    }
    return allowed;
}

// The title a PDF file carries, as Qt writes it: a UTF-16 string in brackets.
QString pdfTitle(const QByteArray &pdf)
{
    const qsizetype at = pdf.indexOf("/Title (");
    if (at < 0)
        return {};
    QByteArray raw;
    for (qsizetype i = at + 8; i < pdf.size() && pdf[i] != ')'; ++i)
        raw += pdf[i] == '\\' && i + 1 < pdf.size() ? pdf[++i] : pdf[i];
    return QStringDecoder(QStringDecoder::Utf16BE)(raw.startsWith("\xfe\xff") ? raw.mid(2) : raw);
}

struct Shown
{
    QString place;
    QString text;
};

// Every text the program shows, in the order a walk through all of it meets
// them: each window, page and menu, each message the windows and flows show,
// Qt's own message box and file dialog, the command line's output and the
// messages composed for the terminal or a second launch.
class Walk
{
public:
    QList<Shown> texts;
    QList<Shown> directions; // per window: "ltr" or "rtl"

    void add(const QString &place, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            texts.append({place, text});
    }

    void actions(const QString &place, const QList<QAction *> &list)
    {
        for (qsizetype i = 0; i < list.size(); ++i) {
            QAction *action = list[i];
            add(place + QStringLiteral(" action"), action->text());
            add(place + QStringLiteral(" action tip"), action->toolTip());
            if (action->menu())
                actions(place + QStringLiteral("/%1").arg(i), action->menu()->actions());
        }
    }

    void contextMenu(const QString &place, QMenu *menu)
    {
        const std::unique_ptr<QMenu> owned(menu);
        actions(place + QStringLiteral(" context menu"), menu->actions());
    }

    void window(const QString &scene, QWidget *window)
    {
        directions.append({scene, window->isLeftToRight() ? QStringLiteral("ltr") : QStringLiteral("rtl")});
        QList<QWidget *> widgets{window};
        widgets << window->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(widgets)) {
            QString path;
            for (QWidget *p = w; p && p != window->parentWidget(); p = p->parentWidget())
                path.prepend(QLatin1Char('/')
                             + (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                          : p->objectName()));
            const QString place = scene + path + QLatin1Char(' ');
            if (w->isWindow())
                add(place + QStringLiteral("title"), w->windowTitle());
            if (auto *label = qobject_cast<QLabel *>(w))
                add(place + QStringLiteral("text"), label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(place + QStringLiteral("text"), button->text());
            if (auto *group = qobject_cast<QGroupBox *>(w))
                add(place + QStringLiteral("title"), group->title());
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                add(place + QStringLiteral("text"), edit->text());
                add(place + QStringLiteral("placeholder"), edit->placeholderText());
                contextMenu(place, edit->createStandardContextMenu());
            }
            if (auto *edit = qobject_cast<QTextEdit *>(w)) {
                add(place + QStringLiteral("text"), edit->toPlainText());
                contextMenu(place, edit->createStandardContextMenu());
            }
            if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
                add(place + QStringLiteral("text"), edit->toPlainText());
                contextMenu(place, edit->createStandardContextMenu());
            }
            if (auto *list = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < list->count(); ++i)
                    add(place + QStringLiteral("item"), list->itemText(i));
            }
            if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    add(place + QStringLiteral("tab"), tabs->tabText(i));
                    add(place + QStringLiteral("tab tip"), tabs->tabToolTip(i));
                }
            }
            if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
                for (int i = 0; i < header->count(); ++i)
                    add(place + QStringLiteral("heading"),
                        header->model()->headerData(i, header->orientation()).toString());
            }
            add(place + QStringLiteral("tip"), w->toolTip());
            add(place + QStringLiteral("status tip"), w->statusTip());
            add(place + QStringLiteral("what's this"), w->whatsThis());
            if (QAccessibleInterface *read = QAccessible::queryAccessibleInterface(w)) {
                add(place + QStringLiteral("read as"), read->text(QAccessible::Name));
                add(place + QStringLiteral("described as"), read->text(QAccessible::Description));
            }
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QTextEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w))
                actions(place + QStringLiteral("menu"), w->actions());
        }
    }

    // The boxes shown since the last call, as the seam answered them.
    void messages(const QString &scene)
    {
        for (const MessageBoxes::Record &record : std::as_const(Harness::messages())) {
            add(scene + QStringLiteral(" message"), record.text);
            add(scene + QStringLiteral(" message title"), record.title);
        }
        Harness::messages().clear();
    }
};

// Runs `look` on the next modal window to open while `open` runs, then
// closes whatever is left; a window that never comes fails by its absence.
template<class Open, class Look>
void withModal(Open open, Look look)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !seen) {
            seen = true;
            poll.stop();
            look(modal);
        }
    });
    QTimer guard; // never hang on a window that did not close
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &guard, [] {
        while (QWidget *left = QApplication::activeModalWidget())
            left->close();
    });
    poll.start();
    guard.start(PatienceMs);
    open();
    QVERIFY2(seen, "the window never opened");
}

void walkEverything(Walk &walk, const QString &scratch)
{
    Harness::reset();
    Program &program = Harness::program();

    // The main window and what it says about its entries and saved files.
    frmMain &main = program.main();
    walk.window(QStringLiteral("main"), &main);
    main.txtName->clear();
    main.cmdProceed_Click();
    main.txtName->setText(QStringLiteral("Ann"));
    main.cboYear->setCurrentText(QStringLiteral("1981"));
    for (const auto &[day, month] : {std::pair{30, 2}, std::pair{31, 4}}) {
        main.cboMonth->setCurrentIndex(month - 1);
        main.cboDate->setCurrentIndex(day - 1);
        main.cmdProceed_Click();
    }
    QDir(scratch).mkdir(QStringLiteral("folder.zod"));
    QStringList chosen{scratch + QStringLiteral("/notes.txt"), scratch + QStringLiteral("/missing.zod"),
                       scratch + QStringLiteral("/folder.zod")};
    TestSeams::setFileDialogResponder([&walk, &chosen](const FileDialogs::Request &request) {
        walk.add(QStringLiteral("dialog title"), request.title);
        walk.add(QStringLiteral("dialog filter"), FileDialogs::qtFilter(request.filter));
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    });
    for (int i = 0; i < 3; ++i)
        main.cmdOpen_Click();
    walk.messages(QStringLiteral("main"));

    // Both pages of every sign's reading.
    for (int i = 0; i < SignCatalogue::SignCount; ++i)
        walk.window(QStringLiteral("result ") + SignCatalogue::instance()[i].name,
                    &Harness::composeInto(SignCatalogue::instance()[i].name));

    // The save-and-print window, and its save and print going wrong.
    program.proceed(BirthEntry{QStringLiteral("Ann \u2603"), 28, 3, 1981});
    frmSave &save = program.save(&program.result());
    walk.window(QStringLiteral("save and print"), &save);
    FileDialogs::Request saveRequest;
    TestSeams::setFileDialogResponder([&walk, &saveRequest, scratch](const FileDialogs::Request &request) {
        walk.add(QStringLiteral("dialog title"), request.title);
        walk.add(QStringLiteral("dialog filter"), FileDialogs::qtFilter(request.filter));
        if (request.defaultSuffix == QLatin1String("zod"))
            saveRequest = request;
        return scratch
            + (request.defaultSuffix == QLatin1String("pdf") ? QStringLiteral("/offered.pdf")
                                                             : QStringLiteral("/no/such/folder/ann.zod"));
    });
    Harness::answers() << MessageBoxes::vbYes; // keep the name's lost characters
    save.cmdSave_Click();
    const QString printed = scratch + QStringLiteral("/printed.pdf");
    const QList<Printers::Choice (*)()> printers{
        [] {
            return Printers::Choice{nullptr, QCoreApplication::translate("Printers", "No printer is installed."), true};
        },
        [] {
            return Printers::Choice{nullptr,
                                    QCoreApplication::translate("Printers", "The printer %1 is stopped.").arg("Office"),
                                    false};
        },
    };
    Harness::answers() << MessageBoxes::vbYes; // a PDF file instead
    for (auto printer : printers) {
        TestSeams::setPrinterSource(printer);
        save.cmdPrint_Click();
    }
    for (const QString &output : {printed, scratch + QStringLiteral("/no/such/folder/refused.pdf")}) {
        TestSeams::setPrinterSource([output] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(output);
            return Printers::Choice{std::move(printer), {}, false};
        });
        save.cmdPrint_Click();
    }
    walk.messages(QStringLiteral("save and print"));
    for (const QString &pdf : {scratch + QStringLiteral("/offered.pdf"), printed}) {
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
        walk.add(QStringLiteral("PDF title"), pdfTitle(file.readAll()));
        file.remove();
    }
    TestSeams::setFileDialogResponder({});
    TestSeams::setPrinterSource({});
    save.close();

    walk.window(QStringLiteral("about"), &program.about());

    // The exit screen and its referral form's messages.
    frmNagScreen2 &exit = program.nagScreen();
    // The message drawn differs from run to run; all four are walked below.
    exit.Label2->setText(Wording::supportMessageFor(0.0));
    walk.window(QStringLiteral("exit screen"), &exit);
    for (const QString &message : Wording::supportMessages())
        walk.add(QStringLiteral("support message"), message);
    exit.cmdSubmit_Click(); // the placeholders: no address
    exit.txtEmail->setText(QStringLiteral("ann@example.org"));
    exit.txtFriendEmail->setText(QStringLiteral("ann@example.org"));
    exit.cmdSubmit_Click();
    exit.txtFriendEmail->setText(QStringLiteral("bob@example.org"));
    for (QObject *emptied : std::initializer_list<QObject *>{exit.txtName, exit.txtMessage, exit.txtFriendName}) {
        if (auto *line = qobject_cast<QLineEdit *>(emptied))
            line->clear();
        else
            exit.txtMessage->clear();
        exit.cmdSubmit_Click();
        if (auto *line = qobject_cast<QLineEdit *>(emptied))
            line->setText(QStringLiteral("Ann"));
        else
            exit.txtMessage->setPlainText(TellAFriend::placeholder(TellAFriend::Box::Message) + QLatin1Char('\n'));
    }
    exit.cmdSubmit_Click(); // sent: what the friend reads of the message
    if (!Harness::openedUrls().isEmpty())
        walk.add(
            QStringLiteral("referral message"),
            QUrlQuery(Harness::openedUrls().constLast()).queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded));
    QTest::keyClick(exit.txtEmail, Qt::Key_Space);
    walk.add(QStringLiteral("second launch refused"), program.launchRequestRefusal(LaunchRequest::Request{scratch}));
    walk.messages(QStringLiteral("exit screen"));

    // Qt's own message box and file dialog, with the questions the program asks in it.
    TestSeams::setMessageResponder({});
    for (int style : {int(MessageBoxes::vbOKOnly), int(MessageBoxes::vbYesNo | MessageBoxes::vbQuestion)}) {
        withModal(
            [style] {
                MessageBoxes::MsgBox(BirthDateRules::messageFor(BirthDateRules::InputProblem::MissingName), style);
            },
            [&walk](QWidget *box) {
                walk.window(QStringLiteral("message box"), box);
                box->close();
            });
    }
    QFile kept(scratch + QStringLiteral("/ann.zod"));
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
    kept.close();
    withModal([&saveRequest] { FileDialogs::ask(nullptr, saveRequest); },
              [&walk, scratch](QWidget *modal) {
                  auto *dialog = qobject_cast<QFileDialog *>(modal);
                  QVERIFY(dialog);
                  walk.window(QStringLiteral("file dialog"), dialog);
                  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                  QVERIFY(name);
                  name->setCompleter(nullptr); // offscreen, its completions land in the box
                  name->setText(scratch + QStringLiteral("/ann"));
                  // The question about the name written comes up while Return is handled.
                  QTimer::singleShot(0, dialog, [&walk] {
                      if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                          walk.window(QStringLiteral("replace question"), question);
                          question->reject();
                      }
                  });
                  QTest::keyClick(name, Qt::Key_Return);
                  dialog->reject();
              });
    Harness::install();

    // The command line, read before any window: help, refusals, no display.
    for (const QStringList &arguments :
         {QStringList{"--help"}, QStringList{"--bogus"}, QStringList{"--bogus", "--other"}, QStringList{"-platform"},
          QStringList{"--help=1"}, QStringList{"a.zod", "b.zod"}, QStringList{QString()}}) {
        const CommandLine::Request request = CommandLine::parse(QStringList{QStringLiteral("qel-vexora")} + arguments);
        const QStringList lines = (request.standardOutput + request.standardError).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            walk.add(QStringLiteral("command line ") + arguments.join(QLatin1Char(' ')), line);
    }
    walk.add(QStringLiteral("no display"), CommandLine::displayNeededMessage());

    // Said to a second launch, and on the terminal.
    walk.add(QStringLiteral("not handed over"), Startup::notHandedOverMessage(QStringLiteral("ann.zod"), QString()));
    walk.add(QStringLiteral("update question"), UpdateReminder::questionText());
    walk.add(QStringLiteral("store not a file"), UpdateReminder::readProblem(scratch));
    walk.add(QStringLiteral("store folder"),
             UpdateReminder::storeProblem(scratch + QStringLiteral("/ann.zod/inside/settings.conf")));
    Harness::reset();
}

} // namespace

void tst_Languages::oneLanguageThroughout()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());

    Walk inEnglish;
    {
        EnglishOnly englishOnly;
        QCoreApplication::installTranslator(&englishOnly);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        walkEverything(inEnglish, scratch.path());
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::removeTranslator(&englishOnly);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    Walk inLanguage;
    walkEverything(inLanguage, scratch.path());
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(inLanguage.texts.size(), inEnglish.texts.size());
    // Each of today's languages reads left to right; so does the English
    // program a locale of another language gets.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    for (const Shown &window : std::as_const(inLanguage.directions))
        QVERIFY2(window.text == QLatin1String("ltr"), qPrintable(window.place + QStringLiteral(" is right to left")));

    QStringList faults;
    if (english()) {
        // Whole: nothing translated, Qt's own texts neither.
        for (qsizetype i = 0; i < inEnglish.texts.size(); ++i) {
            if (inLanguage.texts[i].text != inEnglish.texts[i].text)
                faults << QStringLiteral("%1: \"%2\" for \"%3\"")
                              .arg(inLanguage.texts[i].place, inLanguage.texts[i].text, inEnglish.texts[i].text);
        }
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), "the English program is not whole: the texts above");
        return;
    }

    const QSet<QString> allowed = sameInEnglish(expectedLanguage());
    QStringList terms; // short English texts the language says otherwise
    for (qsizetype i = 0; i < inEnglish.texts.size(); ++i) {
        QCOMPARE(inLanguage.texts[i].place, inEnglish.texts[i].place);
        const QString english = asRead(inEnglish.texts[i].text);
        const QString shown = asRead(inLanguage.texts[i].text);
        if (shown == english) {
            if (holdsWords(english) && !allowed.contains(english))
                faults << QStringLiteral("%1: \"%2\" is the English text").arg(inLanguage.texts[i].place, english);
        } else if (english.compare(shown, Qt::CaseInsensitive) != 0 && english.split(QLatin1Char(' ')).size() <= 3
                   && english.contains(QRegularExpression(QStringLiteral(R"(^\p{L}{3,})")))
                   && !allowed.contains(english)) {
            terms << QRegularExpression::escape(english);
        }
    }
    // English words inside translated texts: a sign's English name, say.
    terms.removeDuplicates();
    std::sort(terms.begin(), terms.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Whatever their case: a sign's name is in capitals where its reading starts.
    const QRegularExpression englishTerm(QStringLiteral(R"((?<!\p{L})(%1)(?!\p{L}))").arg(terms.join(QLatin1Char('|'))),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const Shown &shown : std::as_const(inLanguage.texts)) {
        const QString text = asRead(shown.text);
        const QRegularExpressionMatch match = englishTerm.match(withoutNames(text));
        if (match.hasMatch() && !allowed.contains(text))
            faults << QStringLiteral("%1: \"%2\" holds the English \"%3\"").arg(shown.place, text, match.captured(1));
    }
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "English left in the language: the texts above");
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Program.h"

#include "ReadingFiles.h"
#include "files/NativeName.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"
#include "web/Wording.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

namespace {
QString aboutToEnd()
{
    return QCoreApplication::translate("Program", "it is about to end (its exit screen is open).");
}

// Every window in the colours it was designed in, whatever the desktop's theme.
template<class T, class... Args>
T *create(Args &&...args)
{
    T *form = new T(std::forward<Args>(args)...);
    Controls::keepDesignContrast(form);
    return form;
}

// An opened reading goes into the main window's boxes, then its Proceed runs.
ReadingFiles::OpenInto into(frmMain &window)
{
    return {std::bind_front(&frmMain::fillEntries, &window), std::bind_front(&frmMain::cmdProceed_Click, &window)};
}
} // namespace

Program::Program() = default;

Program::~Program()
{
    for (const QPointer<QWidget> &form : loaded())
        delete form.data();
}

frmMain &Program::main()
{
    if (!m_main) {
        m_main = create<frmMain>();
        connect(m_main, &frmMain::proceedRequested, this, &Program::proceed);
        connect(m_main, &frmMain::aboutRequested, this, &Program::showAbout);
        frmMain *window = m_main;
        connect(window, &frmMain::openRequested, window, [window] { ReadingFiles::open(window, into(*window)); });
        connect(m_main, &frmMain::userClosed, this, &Program::userClosed);
    }
    return *m_main;
}

frmVexoraResult &Program::result()
{
    if (!m_result) {
        m_result = create<frmVexoraResult>();
        connect(m_result, &frmVexoraResult::backRequested, this, &Program::goBack);
        connect(m_result, &frmVexoraResult::printRequested, this, [this] {
            if (m_result)
                save(m_result).exec(); // modal; the window deletes itself when closed
        });
        connect(m_result, &frmVexoraResult::aboutRequested, this, &Program::showAbout);
        connect(m_result, &frmVexoraResult::userClosed, this, &Program::userClosed);
    }
    return *m_result;
}

frmSave &Program::save(QWidget *owner)
{
    if (!m_save) {
        // The entry the window shows is the one it saves, whatever the session holds by then.
        const BirthEntry entry = m_session.entry().value_or(BirthEntry{});
        frmSave *window = create<frmSave>(owner, entry, m_session.reading());
        connect(window, &frmSave::saveRequested, window, [window, entry] { ReadingFiles::save(entry, window); });
        connect(window, &frmSave::printRequested, window,
                [window] { ReadingFiles::print(window, std::bind_front(&frmSave::printPages, window)); });
        m_save = window;
    }
    return *m_save;
}

frmAbout &Program::about()
{
    if (!m_about)
        m_about = create<frmAbout>();
    return *m_about;
}

frmNagScreen2 &Program::nagScreen()
{
    if (!m_nag) {
        // Each exit screen draws its support message afresh.
        m_random.seedFromClock();
        m_nag = create<frmNagScreen2>(Wording::supportMessageFor(m_random.next()));
        // However the exit screen goes, the program ends with it.
        connect(m_nag, &frmNagScreen2::exitRequested, this, &Program::UnloadAllAndEnd);
        connect(m_nag, &frmNagScreen2::userClosed, this, &Program::UnloadAllAndEnd);
    }
    return *m_nag;
}

frmMain *Program::mainIfLoaded() const
{
    return m_main;
}
frmVexoraResult *Program::resultIfLoaded() const
{
    return m_result;
}
frmNagScreen2 *Program::nagScreenIfLoaded() const
{
    return m_nag;
}

QList<QPointer<QWidget>> Program::loaded() const
{
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : std::initializer_list<QWidget *>{m_about, m_save, m_main, m_result, m_nag}) {
        if (form)
            forms.append(form);
    }
    return forms;
}

void Program::proceed(const BirthEntry &entry)
{
    if (!m_session.begin(entry))
        return;
    frmVexoraResult &window = result();
    window.showReading(*m_session.reading());
    window.show();
    if (m_main)
        handOver(m_main);
}

void Program::handOver(QWidget *from)
{
    if (from == m_main)
        m_main = nullptr;
    if (from == m_result)
        m_result = nullptr;
    from->hide();
    from->deleteLater();
}

void Program::goBack()
{
    if (m_result)
        handOver(m_result);
    main().show();
}

void Program::openFromOutside(const QString &path)
{
    if (m_holding) {
        m_held.append(path);
        return;
    }
    // Pulling windows away from under a modal one (a message, a dialog, the
    // save-and-print window) is not safe: the file waits until it is gone.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        connect(modal, &QObject::destroyed, this, [this, path] { openFromOutside(path); }, Qt::QueuedConnection);
        return;
    }
    if (m_ending || m_nag) {
        // Taken, but the exit screen came first (a second launch that was
        // told its file is taken has ended): never dropped in silence.
        const QString message = QCoreApplication::translate("Program", "Qel Vexora did not open %1: %2")
                                    .arg(QDir::toNativeSeparators(NativeName::forDisplay(path)), aboutToEnd());
        std::fprintf(stderr, "qel-vexora: %s\n", qPrintable(message));
        if (!m_ending)
            MessageBoxes::MsgBox(message, MessageBoxes::vbExclamation);
        return;
    }
    if (m_result)
        goBack(); // as the way back: a fresh main window, no exit screen
    frmMain &window = main();
    window.show();
    bringToFront();
    ReadingFiles::openSaved(path, into(window));
    bringToFront();
}

void Program::releaseFilesFromOutside()
{
    m_holding = false;
    for (const QString &path : std::exchange(m_held, {}))
        QTimer::singleShot(0, this, [this, path] { openFromOutside(path); });
}

QString Program::launchRequestRefusal(const LaunchRequest::Request &request)
{
    if (request.fileToOpen.isEmpty() || !(m_ending || m_nag))
        return {};
    bringToFront(); // the exit screen, which says why
    return aboutToEnd();
}

void Program::takeLaunchRequest(const LaunchRequest::Request &request)
{
    bringToFront();
    if (request.fileToOpen.isEmpty())
        return;
    // After the answer has gone: opening may show modal messages.
    QTimer::singleShot(0, this, [this, path = request.fileToOpen] { openFromOutside(path); });
}

void Program::bringToFront()
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = m_result ? static_cast<QWidget *>(m_result) : m_main ? static_cast<QWidget *>(m_main) : m_nag;
    if (!front)
        return;
    front->show();
    front->raise();
    front->activateWindow();
}

void Program::showAbout()
{
    frmAbout &window = about();
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

void Program::userClosed()
{
    if (!m_ending)
        beginExitFlow();
}

void Program::beginExitFlow()
{
    nagScreen().show();
}

void Program::UnloadAllAndEnd()
{
    if (m_ending)
        return; // already on its way out
    m_ending = true;

    for (const QPointer<QWidget> &form : loaded()) {
        if (form)
            form->close();
    }
    // Whatever a closing handler showed meanwhile must not stay on screen.
    const QWidgetList leftovers = QApplication::topLevelWidgets();
    for (QWidget *widget : leftovers) {
        if (widget->isVisible())
            widget->hide();
    }

    if (m_endHandler)
        m_endHandler();
    else
        QCoreApplication::exit(0);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Shared harness of the window tests: answers message boxes, records the
// pages the program opens (or fails to) and the end of the program, and checks that texts
// fit their controls. Each test runs against a Program of its own.
#include "app/Program.h"
#include "tests/Patience.h"
#include "ui/TestSeams.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QUrl>

class QWidget;
class frmVexoraResult;

// QVERIFY for helpers that return a window and so cannot return early: a
// window that never shows (or never becomes active) fails the running test.
#define QV_VERIFY_EXPOSED(window)                                                                              \
    QTest::qVerify(QTest::qWaitForWindowExposed(window, PatienceMs), "qWaitForWindowExposed(" #window ")", "", \
                   __FILE__, __LINE__)
#define QV_VERIFY_ACTIVE(window)                                                                                       \
    QTest::qVerify(QTest::qWaitForWindowActive(window, PatienceMs), "qWaitForWindowActive(" #window ")", "", __FILE__, \
                   __LINE__)

namespace Harness {
// Call from initTestCase and cleanup.
void install();
void reset();

// The program under test: its windows, its session, its end. reset() starts a new one.
Program &program();

// The program's window of type W that exists now, or null.
template<class W>
W *loadedWindow()
{
    for (const QPointer<QWidget> &window : program().loaded()) {
        if (auto *found = qobject_cast<W *>(window.data()))
            return found;
    }
    return nullptr;
}

QList<MessageBoxes::Record> &messages();
QQueue<int> &answers();    // given to the next boxes; vbOK when empty
QList<QUrl> &openedUrls(); // every page the program asked to open, opened or not
bool &pagesOpen();         // false: the next pages cannot be opened (no browser)
int endCount();            // how often the program was ended

// Writes the reading of a sign into the program's result window, as the
// program does before showing it; a name that matches no sign writes nothing.
frmVexoraResult &composeInto(const QString &signName);

// Each window's labels, buttons and check boxes whose text does not fit.
QStringList clippedTexts(const QWidget *window);
} // namespace Harness

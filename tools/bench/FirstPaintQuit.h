// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Ends the process as soon as the watched window has painted once.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaintQuit : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Let the paint finish and reach the screen first.
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

// A per-user lock that the running copy holds for its whole life: an
// advisory lock on a file in a folder only this user can write. The kernel
// drops the lock when its holder ends, however it ends, so a lock file left
// behind (empty, garbage, from a killed copy) never refuses a start.
class SingleInstance
{
public:
    enum class Result {
        Acquired,       // this is the only copy
        AlreadyRunning, // a living copy holds the lock
        Unavailable,    // no lock could be made: start anyway
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    Result acquire();
    // Why the last acquire() gave Unavailable.
    QString problem() const { return m_problem; }
    // True while this copy holds the lock.
    bool held() const { return m_fd >= 0; }
    // The private folder the last acquire() used (empty when there was none):
    // where the running copy and a second start meet.
    QString folder() const { return m_folder; }

    // This user's private folder for the lock (and anything else a running
    // copy needs to share with a second start): ~/.cache/qel-vexora. It
    // exists, is this user's own and nobody else may write in it; empty when
    // no such folder can be had.
    static QString privateFolder();
    static QString lockPath(); // empty when there is no private folder

private:
    int m_fd = -1;
    QString m_folder;
    QString m_problem;
};

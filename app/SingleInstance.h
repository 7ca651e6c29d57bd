#pragma once
#include <QString>

#include <memory>

class QLockFile;

// A per-user lock that the running copy holds for its whole life. A lock left
// by a copy that died is taken over at once.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();
    bool tryAcquire();
    static QString lockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};

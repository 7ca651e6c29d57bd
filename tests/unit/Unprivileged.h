// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Root passes every permission check, so tests about permissions act as the
// unprivileged user "nobody" while this guard lives (effective ids only; the
// real ids stay root so that the guard can switch back).
#include <sys/types.h>
#include <unistd.h>

class AsOrdinaryUser
{
public:
    static constexpr uid_t NobodyUid = 65534;
    static constexpr gid_t NogroupGid = 65534;

    AsOrdinaryUser()
        : m_switched(::geteuid() == 0)
    {
        if (m_switched) {
            m_ok = ::setegid(NogroupGid) == 0 && ::seteuid(NobodyUid) == 0;
        }
    }
    ~AsOrdinaryUser()
    {
        if (m_switched) {
            [[maybe_unused]] const int a = ::seteuid(0);
            [[maybe_unused]] const int b = ::setegid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    bool ok() const { return m_ok; }

private:
    bool m_switched = false;
    bool m_ok = true;
};

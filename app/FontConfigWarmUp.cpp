// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "FontConfigWarmUp.h"

#include <system_error>

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the first font loads the configuration itself.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

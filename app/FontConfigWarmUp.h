// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Loads the system's font configuration on a second thread while the
// application connects to the window system. The first window needs fonts at
// once, and loading the configuration there took longer on the main thread
// than building the rest of the window. Nothing else runs on that thread.
// The font library guards its own configuration: a font asked for before the
// thread is done is safe, though it may load the configuration a second time,
// so main() waits for the thread before it builds any window.
#include <thread>

class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp(); // waits for the thread
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Until the configuration is loaded; at once when it is, or when no
    // thread could be started (the first font then loads it as before).
    void wait();

private:
    std::thread m_thread;
};

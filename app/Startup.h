#pragma once

// The start-up sequence, in order: single instance, seed, update reminder,
// main window, brand label. Returns false when this copy must end at once.
namespace Startup {
bool run();
}

#pragma once
#include <functional>

// The end of the program. It ends in two ways only: the single-instance
// refusal at start-up, and UnloadAllAndEnd run by the exit screen.
namespace Shell {

// A user's close of the main or the result window (close box, Exit, the
// system): the one place that decides what follows it.
void beginExitFlow();

// Closes every window (their closing handlers run as usual), hides anything
// they showed meanwhile, and ends the event loop with exit code 0.
void UnloadAllAndEnd();

// True while UnloadAllAndEnd runs, and after it ended the program.
bool isEnding();

// Tests replace the final step (leaving the event loop) to keep running.
void setEndHandler(std::function<void()> handler);
void resetForTests();

} // namespace Shell

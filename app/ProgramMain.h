// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The whole program as the executable runs it.
#include <functional>

class Program;

namespace ProgramMain {
// Runs the program to its end and gives its exit code. `started`, when
// given, is called once start-up has shown its first window, just before
// the event loop: the start-up benchmark ends the run at that window's
// first paint from there.
int run(int argc, char *argv[], const std::function<void(Program &)> &started = {});
} // namespace ProgramMain

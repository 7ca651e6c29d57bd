// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
class Program;
class SingleInstance;
class frmMain;

#include <QString>

#include <optional>

// The start-up sequence, in order: single instance, seed, update reminder,
// main window, brand label; then the saved reading named on the command line,
// if any. A second copy hands that file (or just a wish to see the program)
// to the running one, which listens from the moment it holds the lock.
namespace Startup {
// A second launch's exit code when its file could not be handed to the
// running copy (the running copy did not take it, or did not answer).
inline constexpr int NotHandedOver = 3;

// `instance` must live as long as the process: it holds the lock. Returns
// the exit code when this copy must end at once, nothing when it runs on.
std::optional<int> run(Program &program, SingleInstance &instance, const QString &fileToOpen = QString());

// What a second launch says when the running copy did not take its file.
QString notHandedOverMessage(const QString &file, const QString &reason);

// Once per run, after the main window is shown: which brand label is in
// front, from a draw in [0, 1).
void CoBrand_Randomize(frmMain &main, double draw);
} // namespace Startup

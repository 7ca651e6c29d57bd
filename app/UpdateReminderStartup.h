// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The update reminder as start-up runs it: on the program's own store
// (native format, per user, named after the executable), asking in a
// message box and opening the update page on a yes.
namespace UpdateReminder {
void runAtStartup();
} // namespace UpdateReminder

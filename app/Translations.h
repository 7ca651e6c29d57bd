// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The user's language: the program's own catalogue and Qt's, chosen as Qt
// reads the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Without a
// catalogue for the language, the texts stay English.
#include <QString>

namespace Translations {

// Installs both catalogues into the application; call once it exists.
void install();

// A text of `context`, translated; usable before the application exists
// (the command line is read then).
QString text(const char *context, const char *source);

} // namespace Translations

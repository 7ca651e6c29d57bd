// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The user's language: the first of the locale's languages (as Qt reads
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program speaks, or English.
// Qt's own catalogue (dialog buttons, file dialogs, the layout direction)
// follows the same language and is never loaded for one the program does
// not speak, so that every window is in one language.
#include <QString>

namespace Translations {

// Installs the program's catalogue and Qt's into the application; call once
// it exists. Nothing is installed when the program speaks English.
void install();

// The language the program speaks, as its catalogue is named ("de",
// "pt_BR"); empty for English.
QString language();

// A text of `context`, translated; usable before the application exists
// (the command line is read then).
QString text(const char *context, const char *source);

} // namespace Translations

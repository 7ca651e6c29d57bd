// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// What the writer saves, the reader gives back: a name and a birth date taken
// from the bytes, accepted by the same rule as the main window's entry,
// saved and read again, must come back as they were, except for the
// characters the file cannot hold, which come back as "?".
#include "engine/BirthDateRules.h"
#include "engine/BirthEntry.h"
#include "files/Cp1252.h"
#include "files/ZodFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const QStringList &months = BirthDateRules::monthNames();
    BirthEntry state;
    state.month = 1 + int(data[0] % months.size());
    state.day = 1 + data[1] % 31;
    state.year = BirthDateRules::FirstYear + data[2] % (BirthDateRules::LastYear - BirthDateRules::FirstYear + 1);
    // The rest is the typed or pasted name, as UTF-16 code units.
    QString typed;
    for (size_t i = 3; i + 1 < size; i += 2)
        typed.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    state.name = BirthDateRules::acceptedName(typed);
    if (state.name.isEmpty())
        return 0; // refused by the proceed action, never saved

    const ZodFile::Fields back = ZodFile::decode(ZodFile::encode(state));
    if (back.month != BirthDateRules::monthName(state.month) || back.day != QString::number(state.day)
        || back.year != QString::number(state.year))
        std::abort();
    if (back.name != Cp1252::toUnicode(Cp1252::fromUnicode(state.name)))
        std::abort();
    if (ZodFile::charactersNotKept(state.name).isEmpty() && back.name != state.name)
        std::abort();
    // Opening gives the same entry again: the rule changes nothing more.
    if (BirthDateRules::acceptedName(back.name) != back.name)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Feeds arbitrary bytes to the same reader the program uses, checks the
// scrambler's promises on whatever text comes out, and that the saved-file
// rule gives the main window only dates its lists offer.
#include "engine/BirthDateRules.h"
#include "files/Cp1252.h"
#include "files/SavedEntry.h"
#include "files/TextScrambler.h"
#include "files/ZodFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ZodFile::Fields fields = ZodFile::decode(bytes);

    for (const QString *field : {&fields.name, &fields.month, &fields.day, &fields.year}) {
        if (field->size() > ZodFile::MaxReadBytes)
            std::abort();
        // Every decoded character is in the code page, so nothing is lost either way.
        if (UnscrambleText(ScrambleText(*field)) != *field || ScrambleText(UnscrambleText(*field)) != *field)
            std::abort();
    }
    if (Cp1252::fromUnicode(Cp1252::toUnicode(bytes)) != bytes.toByteArray())
        std::abort();

    const SavedEntry::Result saved = SavedEntry::fromFields(fields);
    if (saved.refusal.isEmpty()) {
        if ((saved.day && (*saved.day < 1 || *saved.day > 31))
            || (saved.month && (*saved.month < 1 || *saved.month > 12))
            || (saved.year && (*saved.year < BirthDateRules::FirstYear || *saved.year > BirthDateRules::LastYear)))
            std::abort();
        // A named entry is complete: the proceed action gets a whole date.
        if (!saved.name.isEmpty() && !(saved.day && saved.month && saved.year))
            std::abort();
    }
    return 0;
}

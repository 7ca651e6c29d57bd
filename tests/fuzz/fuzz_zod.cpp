// Feeds arbitrary bytes to the same reader the program uses, and checks the
// scrambler's promises on whatever text comes out.
#include "files/Cp1252.h"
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
    return 0;
}

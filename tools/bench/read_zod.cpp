// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Reads one saved-reading file with the program's reader and prints what it
// found; for measuring the reader's peak memory on small and huge files.
#include "files/ZodFile.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const ZodFile::Fields f = ZodFile::load(QString::fromLocal8Bit(argv[1])).fields;
    std::printf("name %lld chars, month '%s'\n", static_cast<long long>(f.name.size()), qPrintable(f.month));
    return 0;
}

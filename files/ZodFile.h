// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include "WholeFileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct BirthEntry;

// The saved reading: four scrambled Windows-1252 lines (name, month name,
// day, year), each ended by CR LF. The file is recognised by its name only.
namespace ZodFile {

// A legitimate file is a few dozen bytes; anything past this is never read.
constexpr qsizetype MaxReadBytes = 64 * 1024;
constexpr int Lines = 4; // what follows the fourth line is never read

struct Fields
{
    QString name;
    QString month;
    QString day;
    QString year;
    bool empty = false; // the file held no byte at all: nothing was ever saved in it
};

QByteArray encode(const BirthEntry &entry);

// Lines end at CR, with or without a following LF; missing lines are empty.
// No bytes at all make an empty file, which is not the same as blank lines.
Fields decode(QByteArrayView bytes);

struct ReadResult
{
    Fields fields;
    QString error; // empty when the file was read; else the system's reason
    bool ok() const { return error.isEmpty(); }
};

// Only a regular file this user may read is read; anything else (a folder, a
// FIFO, a device, a dangling link, a link loop, a file without read
// permission) is refused with the reason, without waiting for a writer.
// The name's bytes are those NativeName keeps, UTF-8 or not.
ReadResult load(const QString &path);

// The characters of a text that a saved reading cannot give back (those
// Windows-1252 has no code for), each listed once, in order of first use.
QStringList charactersNotKept(const QString &text);

// The path must end in lower-case "zod".
bool hasZodEnding(const QString &path);

// Writes through a temporary file and renames it into place only when every
// byte reached the disk, so a failed save (full disk, size limit, read-only
// folder) never leaves a half-written file or touches the one it replaces.
WholeFileWriter::Result save(const QString &path, const BirthEntry &entry);

} // namespace ZodFile

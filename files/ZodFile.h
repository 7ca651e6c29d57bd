#pragma once
#include <QByteArray>
#include <QString>

struct ReadingState;

// The saved reading: four scrambled Windows-1252 lines (name, month name,
// day, year), each ended by CR LF. The file is recognised by its name only.
namespace ZodFile {

// A legitimate file is a few dozen bytes; anything past this is never read.
constexpr qsizetype MaxReadBytes = 64 * 1024;
constexpr int MaxLines = 5;

struct Fields
{
    QString name;
    QString month;
    QString day;
    QString year;
};

QByteArray encode(const ReadingState &state);

// Lines end at CR, with or without a following LF; missing lines are empty.
Fields decode(QByteArrayView bytes);

// An unreadable file reads as a file with no lines.
Fields read(const QString &path);

// The path must end in lower-case "zod".
bool hasZodEnding(const QString &path);

struct SaveResult
{
    bool ok = false;
    QString error; // the system's reason when not ok
};

// Writes through a temporary file and renames it into place, so a failed
// save never leaves a half-written file or destroys the one it replaces.
SaveResult save(const QString &path, const ReadingState &state);

} // namespace ZodFile

#include "ZodFile.h"

#include "Cp1252.h"
#include "TextScrambler.h"
#include "engine/ReadingState.h"

#include <QFile>
#include <QSaveFile>

namespace ZodFile {

QByteArray encode(const ReadingState &state)
{
    const QString lines[] = {state.userName, state.birthMonthName, QString::number(state.birthDay),
                             QString::number(state.birthYear)};
    QByteArray out;
    for (const QString &line : lines) {
        out += Cp1252::fromUnicode(ScrambleText(line));
        out += "\r\n";
    }
    return out;
}

Fields decode(QByteArrayView bytes)
{
    bytes = bytes.first(qMin(bytes.size(), MaxReadBytes));
    QString lines[MaxLines];
    int count = 0;
    qsizetype pos = 0;
    while (pos < bytes.size() && count < MaxLines) {
        qsizetype end = bytes.indexOf('\r', pos);
        if (end < 0)
            end = bytes.size();
        lines[count++] = UnscrambleText(Cp1252::toUnicode(bytes.sliced(pos, end - pos)));
        pos = end + 1;
        if (pos < bytes.size() && bytes.at(pos) == '\n')
            ++pos;
    }
    return {lines[0], lines[1], lines[2], lines[3]};
}

Fields read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.read(MaxReadBytes));
}

bool hasZodEnding(const QString &path)
{
    return path.endsWith(QLatin1String("zod"), Qt::CaseSensitive);
}

SaveResult save(const QString &path, const ReadingState &state)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    file.write(encode(state));
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace ZodFile

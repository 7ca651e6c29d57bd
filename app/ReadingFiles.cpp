#include "ReadingFiles.h"

#include "files/SavedEntry.h"
#include "files/ZodFile.h"
#include "ui/FlowPrompts.h"
#include "ui/MessageBoxes.h"

#include <QDir>

namespace ReadingFiles {

void open(OpenPrompts &window)
{
    const QString path = window.askFileName({false, QStringLiteral("Select the source file"),
                                             QStringLiteral("Qel Zodiac Signs (*.zod)|*.zod"), QStringLiteral("zod")});
    if (path.isEmpty())
        return;
    openSaved(path, window);
}

void openSaved(const QString &path, OpenPrompts &window)
{
    if (!ZodFile::hasZodEnding(path)) {
        window.showMessage(SavedEntry::refusalText(), MessageBoxes::vbCritical);
        return;
    }
    const ZodFile::ReadResult file = ZodFile::load(path);
    if (!file.ok()) {
        window.showMessage(
            QStringLiteral("The file %1 cannot be opened.\n%2").arg(QDir::toNativeSeparators(path), file.error),
            MessageBoxes::vbCritical);
        return;
    }
    const SavedEntry::Result saved = SavedEntry::fromFields(file.fields);
    if (!saved.refusal.isEmpty()) {
        window.showMessage(saved.refusal, MessageBoxes::vbCritical);
        return;
    }
    window.fillEntries(saved.name, saved.day, saved.month, saved.year);
    window.proceed();
}

} // namespace ReadingFiles

#include "ReadingFiles.h"

#include "engine/BirthEntry.h"
#include "files/SavedEntry.h"
#include "files/ZodFile.h"
#include "ui/FlowPrompts.h"
#include "ui/MessageBoxes.h"

#include <QDir>

namespace ReadingFiles {

namespace {
void tellNotSaved(FlowPrompts &window, const QString &path, const QString &reason)
{
    window.showMessage(
        QStringLiteral("The reading could not be saved to %1.\n%2").arg(QDir::toNativeSeparators(path), reason),
        MessageBoxes::vbCritical);
}
} // namespace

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

void save(const BirthEntry &entry, FlowPrompts &window)
{
    const QString path = window.askFileName({true, QStringLiteral("Save Your Zodiac Signs Result ...."),
                                             QStringLiteral("Rich Text Format | *.zod"), QStringLiteral("zod")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing shown
    // The file keeps Windows-1252 only: say what would be lost, and save only
    // when the user agrees.
    const QStringList lost = ZodFile::charactersNotKept(entry.name);
    if (!lost.isEmpty()
        && window.showMessage(QStringLiteral("These characters of the name cannot be kept in a saved reading "
                                             "and would come back as \"?\": %1\nSave anyway?")
                                  .arg(lost.join(QLatin1Char(' '))),
                              MessageBoxes::vbYesNo | MessageBoxes::vbExclamation)
            != MessageBoxes::vbYes)
        return;
    const ZodFile::SaveResult result = ZodFile::save(path, entry);
    if (!result.ok)
        tellNotSaved(window, path, result.error);
}

} // namespace ReadingFiles

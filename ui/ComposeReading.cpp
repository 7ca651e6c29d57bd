/*
 * Fills the result window with the reading composed for a sign name, without showing it.
 */
#include "ComposeReading.h"

#include "app/Forms.h"
#include "engine/ReadingComposer.h"
#include "ui/frmVexoraResult.h"

void ComposeReading(const QString &signName)
{
    // Fetched first, so the window is created even for a name matching no sign.
    frmVexoraResult &window = Forms::result();
    if (const std::optional<ComposedReading> reading = composeReading(signName))
        window.showReading(*reading);
}

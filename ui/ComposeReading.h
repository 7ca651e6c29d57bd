#pragma once
class QString;

// From a sign name to a filled result window (created if there is none).
// A name that matches no sign writes nothing. The window is not shown here.
void ComposeReading(const QString &signName);

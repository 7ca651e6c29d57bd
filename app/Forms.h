#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class frmMain;
class frmVexoraResult;
class frmSave;
class frmAbout;
class frmNagScreen2;

// Every window exists at most once. It is created on first use (its
// constructor runs Form_Load), destroyed when it closes, and created anew by
// the next use.
namespace Forms {

frmMain &main();
frmMain *mainIfLoaded();
frmVexoraResult &result();
frmVexoraResult *resultIfLoaded();
frmSave &save(QWidget *owner);
frmSave *saveIfLoaded();
frmAbout &about();
frmAbout *aboutIfLoaded();
frmNagScreen2 &nagScreen();
frmNagScreen2 *nagScreenIfLoaded();

// The windows that exist now.
QList<QPointer<QWidget>> loaded();

// Called by a window whose close was accepted: the next use creates a new one.
void unloaded(QWidget *form);

} // namespace Forms

#include "Forms.h"

#include "ui/frmMain.h"
#include "ui/frmSave.h"
#include "ui/frmVexoraResult.h"

namespace Forms {

namespace {
template<class T>
struct Slot
{
    QPointer<T> form;

    template<class... Args>
    T &get(Args &&...args)
    {
        if (!form)
            form = new T(std::forward<Args>(args)...);
        return *form;
    }
};

Slot<frmMain> mainSlot;
Slot<frmVexoraResult> resultSlot;
Slot<frmSave> saveSlot;
} // namespace

frmMain &main() { return mainSlot.get(); }
frmMain *mainIfLoaded() { return mainSlot.form; }
frmVexoraResult &result() { return resultSlot.get(); }
frmVexoraResult *resultIfLoaded() { return resultSlot.form; }
frmSave &save(QWidget *owner) { return saveSlot.get(owner); }
frmSave *saveIfLoaded() { return saveSlot.form; }

QList<QPointer<QWidget>> loaded()
{
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : std::initializer_list<QWidget *>{saveSlot.form, mainSlot.form, resultSlot.form}) {
        if (form)
            forms.append(form);
    }
    return forms;
}

void unloaded(QWidget *form)
{
    if (mainSlot.form == form)
        mainSlot.form = nullptr;
    if (resultSlot.form == form)
        resultSlot.form = nullptr;
    if (saveSlot.form == form)
        saveSlot.form = nullptr;
}

} // namespace Forms

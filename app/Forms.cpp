#include "Forms.h"

#include "ui/frmMain.h"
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
} // namespace

frmMain &main() { return mainSlot.get(); }
frmMain *mainIfLoaded() { return mainSlot.form; }
frmVexoraResult &result() { return resultSlot.get(); }
frmVexoraResult *resultIfLoaded() { return resultSlot.form; }

QList<QPointer<QWidget>> loaded()
{
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : std::initializer_list<QWidget *>{mainSlot.form, resultSlot.form}) {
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
}

} // namespace Forms

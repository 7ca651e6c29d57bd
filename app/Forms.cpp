#include "Forms.h"

#include "ui/frmMain.h"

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
} // namespace

frmMain &main() { return mainSlot.get(); }
frmMain *mainIfLoaded() { return mainSlot.form; }

QList<QPointer<QWidget>> loaded()
{
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : std::initializer_list<QWidget *>{mainSlot.form}) {
        if (form)
            forms.append(form);
    }
    return forms;
}

void unloaded(QWidget *form)
{
    if (mainSlot.form == form)
        mainSlot.form = nullptr;
}

} // namespace Forms

#include "PickList.h"

#include <QAbstractItemView>
#include <QEvent>

void PickList::changeEvent(QEvent *event)
{
    // Only before the list is first polished: until then QComboBox has no
    // size of its own cached that the new font would have to clear.
    const bool noPopupYet = !testAttribute(Qt::WA_WState_Polished) && !findChild<QAbstractItemView *>();
    if (event->type() == QEvent::FontChange && noPopupYet) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

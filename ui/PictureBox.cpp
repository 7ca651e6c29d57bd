// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "PictureBox.h"

#include "ImageList.h"

#include <QPainter>

PictureBox::PictureBox(Mode mode, QWidget *parent)
    : QLabel(parent)
    , m_mode(mode)
{
}

// Picking the same list and number again keeps the decoded pixmap. Any other choice drops it, so
// the next paint decodes afresh.
void PictureBox::setPicture(const ImageList *list, int number)
{
    if (list == m_list && number == m_number)
        return;
    m_list = list;
    m_number = number;
    m_pixmap = QPixmap();
    setAccessibleName(list ? list->description(number) : QString());
    if (m_mode == Mode::Natural && list)
        resize(list->pictureSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Without a list, or with a number of zero or below, nothing is painted.
    if (!m_list || m_number <= 0)
        return;
    // The picture is decoded only once per choice, at the widget's device pixel ratio.
    if (m_pixmap.isNull())
        m_pixmap = m_list->picture(m_number, devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == Mode::Stretched)
        painter.drawPixmap(rect(), m_pixmap);
    else
        painter.drawPixmap(QPoint(0, 0), m_pixmap);
}

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QLabel>
#include <QPixmap>

class ImageList;

// A picture from an image list, decoded the first time it is painted.
// Natural: the box takes the list's picture size. Stretched: the picture is
// drawn to the box's own size.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    enum class Mode { Natural, Stretched };
    explicit PictureBox(Mode mode, QWidget *parent = nullptr);

    void setPicture(const ImageList *list, int number);
    const ImageList *list() const { return m_list; }
    int pictureNumber() const { return m_number; }
    bool isDecoded() const { return !m_pixmap.isNull(); }
    qreal decodedPixelRatio() const { return m_pixmap.devicePixelRatio(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Mode m_mode;
    const ImageList *m_list = nullptr;
    int m_number = 0;
    QPixmap m_pixmap;
};

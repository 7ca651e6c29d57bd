// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// A list of pictures taken by number, the first being 1.
// Nothing is decoded until a picture is asked for; on a high-density screen
// the double-size picture is taken when there is one.
class ImageList
{
public:
    // `descriptionPattern` is an English text of the context "ImageList"
    // (QT_TRANSLATE_NOOP), translated each time a description is asked for.
    ImageList(QString folder, QSize pictureSize, const char *descriptionPattern);

    int count() const;
    QSize pictureSize() const { return m_size; }
    QString key(int number) const;         // "aries.jpg" ...
    QString description(int number) const; // what the picture shows, for screen readers, as the sign is shown
    QPixmap picture(int number, qreal devicePixelRatio) const;

    static const ImageList &signs(); // IMG1: 200 x 200 sign pictures
    static const ImageList &flags(); // IMG2: flag pictures of differing sizes

private:
    QString m_folder;
    QSize m_size;
    const char *m_descriptionPattern; // %1 is the sign's shown name
};

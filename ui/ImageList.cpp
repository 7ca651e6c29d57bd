// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "ImageList.h"

#include "engine/ReadingComposer.h"
#include "engine/SignCatalogue.h"

#include <QCoreApplication>
#include <QFile>

ImageList::ImageList(QString folder, QSize pictureSize, const char *descriptionPattern)
    : m_folder(std::move(folder))
    , m_size(pictureSize)
    , m_descriptionPattern(descriptionPattern)
{
}

QString ImageList::description(int number) const
{
    if (number < 1 || number > count())
        return {};
    return QCoreApplication::translate("ImageList", m_descriptionPattern).arg(shownSignName(number - 1));
}

int ImageList::count() const
{
    return SignCatalogue::SignCount;
}

QString ImageList::key(int number) const
{
    return pictureKey(number - 1);
}

QPixmap ImageList::picture(int number, qreal devicePixelRatio) const
{
    const QString name = key(number);
    if (name.isEmpty())
        return {};
    const QString base = QStringLiteral(":/%1/%2").arg(m_folder, name);
    if (devicePixelRatio > 1.0) {
        QString doubled = base;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(doubled)) {
            QPixmap pixmap(doubled);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(base);
}

const ImageList &ImageList::signs()
{
    static const ImageList list(QStringLiteral("signs"), QSize(200, 200),
                                QT_TRANSLATE_NOOP("ImageList", "The sign of %1"));
    return list;
}

const ImageList &ImageList::flags()
{
    static const ImageList list(QStringLiteral("flags"), QSize(201, 163),
                                QT_TRANSLATE_NOOP("ImageList", "The flag of %1"));
    return list;
}

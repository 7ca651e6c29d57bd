// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Appearance.h"

#include "ui/Controls.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace Appearance {

void apply()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));

    QApplication::setStyle(new ProgramStyle);

    QApplication::setFont(Controls::designFont("Verdana", 8.25));
}

void applyWindowIcon()
{
    // The window's icon in the sizes a title bar and a task bar use; the large
    // ones belong to the desktop's icon theme. They are kept as raw RGBA bytes
    // so that start-up does not need Qt's image readers.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        const QResource raw(QStringLiteral(":/icons/qel-vexora-%1.rgba").arg(size));
        const QByteArray bytes = raw.uncompressedData();
        if (bytes.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(bytes.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    QApplication::setWindowIcon(icon);
}

} // namespace Appearance

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "icon.h"

#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

QImage renderIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 64 unit square.
    p.scale(size / 64.0, size / 64.0);
    const bool tiny = size < 32;

    QRadialGradient disc(QPointF(26, 22), 40);
    disc.setColorAt(0.0, QColor(52, 44, 96));
    disc.setColorAt(1.0, QColor(16, 12, 36));
    p.setPen(tiny ? Qt::NoPen : QPen(QColor(214, 150, 82), 2.0));
    p.setBrush(disc);
    p.drawEllipse(QPointF(32, 32), tiny ? 31.5 : 30.5, tiny ? 31.5 : 30.5);

    if (!tiny) {
        for (const QPointF &c : {QPointF(47, 49), QPointF(52, 18), QPointF(20, 52)})
            p.fillPath(starPath(c, 3.4, 1.2, 4, 0), QColor(255, 236, 190));
    }

    // Staff and finial.
    QLinearGradient gold(QPointF(15, 0), QPointF(19, 0));
    gold.setColorAt(0.0, QColor(150, 106, 40));
    gold.setColorAt(0.4, QColor(255, 232, 150));
    gold.setColorAt(1.0, QColor(140, 96, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRect(QRectF(15, 13, 4, 44));
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(QPointF(17, 12), 3.6, 3.6);

    // Cloth: top and bottom edges follow the same wave.
    auto edge = [](double x, double y0) {
        const double t = (x - 18) / 32.0;
        return y0 + 3.2 * std::sin(t * 2 * 3.14159265 * 1.25 - 0.3) * t + 2.0 * t * t;
    };
    QPainterPath cloth;
    cloth.moveTo(18, edge(18, 16));
    for (int i = 1; i <= 32; ++i)
        cloth.lineTo(18 + i, edge(18 + i, 16));
    for (int i = 32; i >= 0; --i)
        cloth.lineTo(18 + i, edge(18 + i, 38));
    cloth.closeSubpath();
    QLinearGradient fold(QPointF(18, 0), QPointF(50, 0));
    fold.setColorAt(0.0, QColor(255, 150, 30));
    fold.setColorAt(0.22, QColor(255, 186, 70));
    fold.setColorAt(0.5, QColor(206, 92, 6));
    fold.setColorAt(0.78, QColor(255, 170, 50));
    fold.setColorAt(1.0, QColor(224, 110, 14));
    p.setBrush(fold);
    p.setPen(tiny ? Qt::NoPen : QPen(QColor(120, 50, 0), 1.0));
    p.drawPath(cloth);
    p.end();
    return img;
}

QImage renderFileIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Designed on a 64 unit square, like the program icon.
    p.scale(size / 64.0, size / 64.0);
    const bool tiny = size < 32;

    const double left = tiny ? 8 : 11, right = tiny ? 56 : 53, top = 3, bottom = 61, fold = tiny ? 14 : 12;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    QLinearGradient paper(QPointF(0, top), QPointF(0, bottom));
    paper.setColorAt(0.0, QColor(255, 252, 244));
    paper.setColorAt(1.0, QColor(236, 228, 212));
    p.setBrush(paper);
    p.setPen(QPen(QColor(120, 96, 70), tiny ? 2.0 : 1.5));
    p.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor(214, 200, 176));
    p.drawPath(corner);

    if (!tiny) {
        // A few lines of text above the emblem.
        p.setPen(QPen(QColor(170, 150, 126), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double y : {11.0, 16.0})
            p.drawLine(QPointF(left + 5, y), QPointF(right - fold - 3, y));
    }

    const double emblem = tiny ? 40 : 36;
    const QRectF where((64 - emblem) / 2, bottom - emblem - (tiny ? 3 : 4), emblem, emblem);
    const int pixels = qMax(16, int(std::ceil(emblem * size / 64.0)));
    p.drawImage(where, renderIcon(pixels));
    p.end();
    return img;
}

} // namespace artgen

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>

namespace artgen {

// One raised piece of a copper figure. Parts are filled one by one, so they
// merge into a single silhouette with one outline however they overlap.
struct Layer
{
    QList<QPainterPath> parts;
    QList<QPainterPath> holes; // cut out after filling
    QPainterPath lines;        // engraved detail lines
    double lineWidth = 1.3;
    QPainterPath darks; // deep recesses: eyes, nostrils
    double tone = 1.0;  // brightness of the metal
};

struct Emblem
{
    QList<Layer> layers; // back to front
};

// Emblems are designed on a 200 x 200 canvas.
inline constexpr int kSignBase = 200;

QImage renderSign(const Emblem &emblem, int scale);

// Soft blur of an alpha mask (three box passes).
QList<float> blurredAlpha(const QImage &img, int radius);

} // namespace artgen

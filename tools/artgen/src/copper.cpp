// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "copper.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kOutline(58, 24, 8);
const QColor kEngraveDark(70, 30, 10, 235);
const QColor kEngraveLight(255, 214, 170, 130);
const QColor kRecess(34, 12, 4);

void boxBlurPass(QList<float> &data, int w, int h, int r, bool horizontal)
{
    QList<float> out(data.size());
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const float norm = 1.0f / float(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        auto idx = [&](int i) { return horizontal ? line * w + i : i * w + line; };
        float acc = 0;
        for (int i = -r; i <= r; ++i)
            acc += (i >= 0 && i < len) ? data[idx(i)] : 0.0f;
        for (int i = 0; i < len; ++i) {
            out[idx(i)] = acc * norm;
            const int add = i + r + 1;
            const int sub = i - r;
            if (add < len)
                acc += data[idx(add)];
            if (sub >= 0)
                acc -= data[idx(sub)];
        }
    }
    data = out;
}

QColor scaled(QColor c, double tone)
{
    auto ch = [tone](int v) { return std::clamp(int(std::lround(v * tone)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QBrush copperBrush(double tone)
{
    // Diagonal bands of light and dark give the polished-metal look.
    QLinearGradient g(QPointF(30, 20), QPointF(170, 185));
    g.setColorAt(0.00, scaled(QColor(250, 204, 150), tone));
    g.setColorAt(0.18, scaled(QColor(214, 124, 58), tone));
    g.setColorAt(0.40, scaled(QColor(140, 64, 24), tone));
    g.setColorAt(0.56, scaled(QColor(216, 132, 68), tone));
    g.setColorAt(0.68, scaled(QColor(252, 206, 148), tone));
    g.setColorAt(0.84, scaled(QColor(180, 88, 36), tone));
    g.setColorAt(1.00, scaled(QColor(98, 40, 14), tone));
    return QBrush(g);
}

QImage shadowFrom(const QImage &layer, int radius, double opacity)
{
    const QList<float> a = blurredAlpha(layer, radius);
    QImage out(layer.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = std::clamp(int(std::lround(a[y * w + x] * opacity * 255.0)), 0, 255);
            row[x] = qPremultiply(qRgba(12, 4, 0, alpha));
        }
    }
    return out;
}

// Lights edges facing the top left and darkens the others, so every piece
// looks rounded like hammered metal.
void emboss(QImage &img, int radius, double strength)
{
    const QList<float> b = blurredAlpha(img, radius);
    const int w = img.width();
    const int h = img.height();
    const QColor hi(255, 236, 208);
    const QColor lo(44, 16, 4);
    for (int y = 1; y < h - 1; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 1; x < w - 1; ++x) {
            const QRgb px = row[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            const double gx = b[y * w + x + 1] - b[y * w + x - 1];
            const double gy = b[(y + 1) * w + x] - b[(y - 1) * w + x];
            const double light = (gx + gy) / std::sqrt(2.0) * radius * strength;
            const QRgb c = qUnpremultiply(px);
            double r = qRed(c), g = qGreen(c), bl = qBlue(c);
            if (light > 0) {
                const double k = std::min(0.85, light);
                r += (hi.red() - r) * k;
                g += (hi.green() - g) * k;
                bl += (hi.blue() - bl) * k;
            } else {
                const double k = std::min(0.75, -light);
                r += (lo.red() - r) * k;
                g += (lo.green() - g) * k;
                bl += (lo.blue() - bl) * k;
            }
            row[x] = qPremultiply(qRgba(int(r + 0.5), int(g + 0.5), int(bl + 0.5), a));
        }
    }
}

void paintBackground(QPainter &p)
{
    const QPointF c(100, 100);
    QRadialGradient base(c, 142);
    base.setColorAt(0.0, QColor(168, 112, 62));
    base.setColorAt(0.45, QColor(118, 72, 36));
    base.setColorAt(1.0, QColor(44, 22, 10));
    p.fillRect(QRectF(0, 0, 200, 200), base);

    // Alternating light and dark rays radiating from the centre.
    constexpr int rays = 36;
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * kPi * i / rays;
        const double a1 = 2 * kPi * (i + 1) / rays;
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 160);
        wedge.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 160);
        wedge.closeSubpath();
        QRadialGradient g(c, 150);
        if (i % 2 == 0) {
            g.setColorAt(0.0, QColor(255, 214, 160, 10));
            g.setColorAt(0.5, QColor(255, 214, 160, 34));
            g.setColorAt(1.0, QColor(255, 214, 160, 14));
        } else {
            g.setColorAt(0.0, QColor(30, 12, 2, 0));
            g.setColorAt(0.5, QColor(30, 12, 2, 30));
            g.setColorAt(1.0, QColor(30, 12, 2, 40));
        }
        p.fillPath(wedge, g);
    }

    // A warm glow behind the figure and a dark rim.
    QRadialGradient glow(c, 80);
    glow.setColorAt(0.0, QColor(255, 206, 150, 60));
    glow.setColorAt(1.0, QColor(255, 206, 150, 0));
    p.fillRect(QRectF(0, 0, 200, 200), glow);
    QRadialGradient vignette(c, 145);
    vignette.setColorAt(0.62, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(10, 4, 0, 150));
    p.fillRect(QRectF(0, 0, 200, 200), vignette);
}

QImage renderLayer(const Layer &layer, int scale)
{
    const int size = kSignBase * scale;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        QPen outline(kOutline, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const QPainterPath &part : layer.parts)
            p.strokePath(part, outline);
        const QBrush metal = copperBrush(layer.tone);
        for (const QPainterPath &part : layer.parts)
            p.fillPath(part, metal);
        if (!layer.holes.isEmpty()) {
            p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            for (const QPainterPath &hole : layer.holes)
                p.fillPath(hole, Qt::black);
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            for (const QPainterPath &hole : layer.holes)
                p.strokePath(hole, outline);
        }
    }
    emboss(img, 2 * scale, 0.9);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        if (!layer.darks.isEmpty()) {
            p.fillPath(layer.darks, kRecess);
            // A faint rim of light below each recess reads as depth.
            p.strokePath(layer.darks.translated(0.5, 0.7), QPen(QColor(255, 210, 160, 70), 0.8));
            p.fillPath(layer.darks, kRecess);
        }
        if (!layer.lines.isEmpty()) {
            const double lw = layer.lineWidth;
            p.strokePath(layer.lines.translated(0.55, 0.65),
                         QPen(kEngraveLight, lw * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.strokePath(layer.lines, QPen(kEngraveDark, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    return img;
}

} // namespace

QList<float> blurredAlpha(const QImage &img, int radius)
{
    const int w = img.width();
    const int h = img.height();
    QList<float> data(qsizetype(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            data[y * w + x] = qAlpha(row[x]) / 255.0f;
    }
    if (radius <= 0)
        return data;
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(data, w, h, radius, true);
        boxBlurPass(data, w, h, radius, false);
    }
    return data;
}

QImage renderSign(const Emblem &emblem, int scale)
{
    const int size = kSignBase * scale;
    QImage canvas(size, size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.scale(scale, scale);
    paintBackground(p);
    p.restore();

    QList<QImage> layers;
    QImage all(size, size, QImage::Format_ARGB32_Premultiplied);
    all.fill(Qt::transparent);
    {
        QPainter ap(&all);
        for (const Layer &layer : emblem.layers) {
            layers.append(renderLayer(layer, scale));
            ap.drawImage(0, 0, layers.last());
        }
    }
    // Soft cast shadow of the whole figure on the background.
    p.drawImage(QPoint(3 * scale, 4 * scale), shadowFrom(all, 3 * scale, 0.7));
    for (qsizetype i = 0; i < layers.size(); ++i) {
        if (i > 0)
            p.drawImage(QPoint(scale, scale), shadowFrom(layers[i], scale, 0.45));
        p.drawImage(0, 0, layers[i]);
    }
    p.end();
    return canvas;
}

} // namespace artgen

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "flags.h"

#include "catalog.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Band
{
    double weight;
    QColor color;
};

void paintBands(QPainter &p, const QSizeF &size, const QList<Band> &bands)
{
    double total = 0;
    for (const Band &b : bands)
        total += b.weight;
    double y = 0;
    for (const Band &b : bands) {
        const double h = size.height() * b.weight / total;
        // Overlap by a hair so no seam shows between bands.
        p.fillRect(QRectF(0, y, size.width(), h + 0.5), b.color);
        y += h;
    }
}

QPainterPath heartPath(QPointF c, double s)
{
    QPainterPath h;
    h.moveTo(c + QPointF(0, 0.95 * s));
    h.cubicTo(c + QPointF(-0.55 * s, 0.5 * s), c + QPointF(-1.05 * s, 0.05 * s), c + QPointF(-0.95 * s, -0.42 * s));
    h.cubicTo(c + QPointF(-0.85 * s, -0.95 * s), c + QPointF(-0.2 * s, -1.05 * s), c + QPointF(0, -0.55 * s));
    h.cubicTo(c + QPointF(0.2 * s, -1.05 * s), c + QPointF(0.85 * s, -0.95 * s), c + QPointF(0.95 * s, -0.42 * s));
    h.cubicTo(c + QPointF(1.05 * s, 0.05 * s), c + QPointF(0.55 * s, 0.5 * s), c + QPointF(0, 0.95 * s));
    h.closeSubpath();
    return h;
}

// The cloth as it would look laid flat, in logical units.
void paintDesign(QPainter &p, int index, const QSizeF &s)
{
    const QRectF all(QPointF(0, 0), s);
    const QPointF mid = all.center();
    switch (index) {
    case 0:
        p.fillRect(all, QColor(255, 36, 0));
        break;
    case 1:
        p.fillRect(all, QColor(154, 205, 50));
        break;
    case 2:
        p.fillRect(all, QColor(255, 216, 0));
        break;
    case 3:
        p.fillRect(all, QColor(80, 200, 120));
        break;
    case 4:
        paintBands(p, s, {{1, QColor(226, 28, 20)}, {3, QColor(255, 140, 0)}, {1, QColor(255, 212, 0)}});
        break;
    case 5:
        paintBands(p, s,
                   {{1, QColor(214, 214, 214)},
                    {1, QColor(150, 150, 150)},
                    {1, QColor(186, 186, 186)},
                    {1, QColor(110, 110, 110)},
                    {1, QColor(200, 200, 200)},
                    {1, QColor(132, 132, 132)}});
        break;
    case 6:
        p.fillRect(all, QColor(255, 247, 143));
        break;
    case 7: {
        p.fillRect(all, QColor(122, 10, 18));
        const double hs = s.height() * 0.26;
        const QPainterPath heart = heartPath(mid + QPointF(0, hs * 0.05), hs);
        p.fillPath(heart, QColor(232, 44, 64));
        p.strokePath(heart, QPen(QColor(255, 150, 160), s.height() * 0.018));
        break;
    }
    case 8: {
        p.fillRect(all, QColor(214, 24, 28));
        const QRectF field(s.width() * 0.3, s.height() * 0.26, s.width() * 0.4, s.height() * 0.48);
        p.fillRect(field, QColor(14, 24, 84));
        const double r = std::min(field.width(), field.height()) * 0.3;
        for (int i = 0; i < 5; ++i) {
            const double a = (-90 + 72 * i) * kPi / 180.0;
            const QPointF c = field.center() + QPointF(std::cos(a) * r * 1.15, std::sin(a) * r);
            p.fillPath(starPath(c, field.height() * 0.11, field.height() * 0.045, 5), QColor(250, 246, 230));
        }
        break;
    }
    case 9:
        paintBands(p, s, {{3, QColor(128, 78, 36)}, {4, QColor(30, 25, 21)}, {3, QColor(128, 78, 36)}});
        break;
    case 10:
        p.fillRect(all, QColor(22, 120, 186));
        break;
    case 11:
        paintBands(p, s, {{1, QColor(200, 162, 224)}, {1, QColor(128, 60, 190)}});
        break;
    default:
        break;
    }
}

struct Wave
{
    double cycles;
    double amplitude; // fraction of cloth height
    double phase;
    double squeeze; // how much the folds foreshorten the cloth
};

Wave waveFor(int index)
{
    if (index == 11)
        return {2.2, 0.14, 0.4, 0.28};
    return {1.45, 0.085, 0.6, 0.3};
}

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QRgb bilinear(const QImage &img, double x, double y)
{
    const int w = img.width();
    const int h = img.height();
    x = std::clamp(x, 0.0, w - 1.0);
    y = std::clamp(y, 0.0, h - 1.0);
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    auto px = [&](int xx, int yy) { return reinterpret_cast<const QRgb *>(img.constScanLine(yy))[xx]; };
    double r = 0, g = 0, b = 0;
    const QRgb c00 = px(x0, y0), c10 = px(x1, y0), c01 = px(x0, y1), c11 = px(x1, y1);
    const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    r = qRed(c00) * w00 + qRed(c10) * w10 + qRed(c01) * w01 + qRed(c11) * w11;
    g = qGreen(c00) * w00 + qGreen(c10) * w10 + qGreen(c01) * w01 + qGreen(c11) * w11;
    b = qBlue(c00) * w00 + qBlue(c10) * w10 + qBlue(c01) * w01 + qBlue(c11) * w11;
    return qRgb(int(r + 0.5), int(g + 0.5), int(b + 0.5));
}

} // namespace

QImage renderFlag(int index, int scale)
{
    const QSize base = kFlagSizes[index];
    const double W = base.width();
    const double H = base.height();
    QImage img(base * scale, QImage::Format_RGB32);
    img.fill(Qt::black);

    // Layout in logical units.
    const double poleW = std::max(4.0, W * 0.026);
    const double poleX = W * 0.11;
    const double knobR = poleW * 1.25;
    const double knobY = H * 0.075 + knobR;
    const double clothX = poleX + poleW * 0.2;
    const double clothW = W * 0.94 - clothX;
    const double clothY = knobY + knobR + H * 0.025;
    const double clothH = H * 0.56;
    const Wave wave = waveFor(index);

    // Flat design at device resolution.
    const QSize designSize(int(std::ceil(clothW * scale)), int(std::ceil(clothH * scale)));
    QImage design(designSize, QImage::Format_RGB32);
    // Antialiased band edges blend with what is below, so start from a known colour.
    design.fill(Qt::black);
    {
        QPainter p(&design);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(double(designSize.width()) / clothW, double(designSize.height()) / clothH);
        paintDesign(p, index, QSizeF(clothW, clothH));
    }

    auto theta = [&](double u) { return 2 * kPi * wave.cycles * u + wave.phase; };
    // Horizontal position of cloth parameter u, folds squeezed together.
    auto xOf = [&](double u) {
        const double k = 2 * kPi * wave.cycles;
        return u + wave.squeeze * (std::sin(theta(u)) - std::sin(wave.phase)) / k;
    };
    const double xEnd = xOf(1.0);
    // Amplitude grows away from the staff, where the cloth is held.
    auto amp = [&](double u) { return clothH * wave.amplitude * (0.15 + 0.85 * smoothstep(0.0, 0.6, u)); };
    auto offsetY = [&](double u) { return amp(u) * std::sin(theta(u) - 0.9) + clothH * 0.05 * u * u; };
    auto heightOf = [&](double u) {
        return clothH * (1.0 - 0.05 * smoothstep(0.0, 0.5, u) * (1 - std::cos(theta(u))));
    };
    auto shade = [&](double u) {
        const double fold = std::cos(theta(u));
        return 0.83 + 0.27 * fold * (0.35 + 0.65 * smoothstep(0.0, 0.3, u));
    };

    const int devW = img.width();
    const int devH = img.height();
    const double s = scale;
    // Map each device column to cloth parameter u by bisection (x is monotonic in u).
    for (int X = 0; X < devW; ++X) {
        const double xc = (X + 0.5) / s;
        const double rel = (xc - clothX) / clothW * xEnd;
        if (rel < -1.0 / clothW || rel > xEnd + 1.0 / clothW)
            continue;
        double lo = 0, hi = 1;
        for (int it = 0; it < 40; ++it) {
            const double m = (lo + hi) / 2;
            (xOf(m) < rel ? lo : hi) = m;
        }
        const double u = std::clamp((lo + hi) / 2, 0.0, 1.0);
        // Horizontal coverage for the free end and the staff side.
        const double left = clothX * s, right = (clothX + clothW) * s;
        const double covX = std::clamp(std::min(X + 1.0, right) - std::max(double(X), left), 0.0, 1.0);
        if (covX <= 0)
            continue;
        const double h = heightOf(u);
        const double top = (clothY + offsetY(u) + (clothH - h) / 2) * s;
        const double bottom = top + h * s;
        const double sh = shade(u);
        for (int Y = std::max(0, int(top) - 1); Y < std::min(devH, int(bottom) + 2); ++Y) {
            const double covY = std::clamp(std::min(Y + 1.0, bottom) - std::max(double(Y), top), 0.0, 1.0);
            if (covY <= 0)
                continue;
            const double v = std::clamp((Y + 0.5 - top) / (bottom - top), 0.0, 1.0);
            const QRgb c = bilinear(design, u * designSize.width() - 0.5, v * designSize.height() - 0.5);
            // A soft sheen along the top half of each crest.
            const double light = sh * (1.0 + 0.06 * (0.5 - v));
            const double cov = covX * covY;
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(Y));
            const QRgb bg = row[X];
            auto mix = [&](int fg, int bgc) {
                return std::clamp(int(std::lround(fg * light * cov + bgc * (1 - cov))), 0, 255);
            };
            row[X] = qRgb(mix(qRed(c), qRed(bg)), mix(qGreen(c), qGreen(bg)), mix(qBlue(c), qBlue(bg)));
        }
    }

    // Staff with a round finial, drawn over the hoisted edge.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QLinearGradient gold(QPointF(poleX - poleW / 2, 0), QPointF(poleX + poleW / 2, 0));
    gold.setColorAt(0.0, QColor(96, 66, 18));
    gold.setColorAt(0.35, QColor(246, 222, 140));
    gold.setColorAt(0.6, QColor(196, 150, 60));
    gold.setColorAt(1.0, QColor(78, 52, 12));
    p.fillRect(QRectF(poleX - poleW / 2, knobY, poleW, H - knobY), gold);
    QRadialGradient knob(QPointF(poleX - knobR * 0.35, knobY - knobR * 0.4), knobR * 1.4);
    knob.setColorAt(0.0, QColor(255, 244, 200));
    knob.setColorAt(0.45, QColor(214, 168, 70));
    knob.setColorAt(1.0, QColor(90, 60, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(knob);
    p.drawEllipse(QPointF(poleX, knobY), knobR, knobR);
    // Two cords tie the cloth to the staff.
    p.setPen(QPen(QColor(230, 206, 130), std::max(1.0, poleW * 0.25)));
    for (double f : {0.08, 0.92}) {
        const double y = clothY + offsetY(0) + clothH * f;
        p.drawLine(QPointF(poleX - poleW / 2, y - 1), QPointF(poleX + poleW * 0.9, y + 1));
    }
    p.end();
    return img;
}

} // namespace artgen

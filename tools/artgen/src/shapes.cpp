// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "shapes.h"

#include <QLineF>

#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPointF unitNormal(QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return QPointF(0, 0);
    return QPointF(-d.y() / len, d.x() / len);
}

// Evaluates a path by fraction of length, with a tangent from nearby samples.
struct PathCurve
{
    const QPainterPath &path;
    QPointF at(double t) const { return path.pointAtPercent(std::clamp(t, 0.0, 1.0)); }
};

} // namespace

QPainterPath smoothClosed(const QList<QPointF> &pts, double tension)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    if (n < 3)
        return path;
    path.moveTo(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i - 1 + n) % n];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[(i + 1) % n];
        const QPointF p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) * (tension / 6.0), p2 - (p3 - p1) * (tension / 6.0), p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const QList<QPointF> &pts, double tension)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    if (n < 2)
        return path;
    path.moveTo(pts[0]);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF p0 = pts[std::max<qsizetype>(i - 1, 0)];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = pts[std::min<qsizetype>(i + 2, n - 1)];
        path.cubicTo(p1 + (p2 - p0) * (tension / 6.0), p2 - (p3 - p1) * (tension / 6.0), p2);
    }
    return path;
}

QPainterPath polygonPath(const QList<QPointF> &pts)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts[0]);
    for (qsizetype i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry, double angleDeg)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angleDeg);
    return t.map(path);
}

QPainterPath starPath(QPointF c, double rOuter, double rInner, int points, double rotationDeg)
{
    QList<QPointF> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const double a = (rotationDeg + 180.0 * i / points) * kPi / 180.0;
        pts.append(c + QPointF(std::cos(a), std::sin(a)) * r);
    }
    return polygonPath(pts);
}

QPainterPath taper(const CurveFn &centre, const WidthFn &width, int samples)
{
    QList<QPointF> left;
    QList<QPointF> right;
    const double eps = 0.5 / samples;
    QPointF firstNormal;
    QPointF lastNormal;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        const QPointF p = centre(t);
        const QPointF n = unitNormal(centre(std::max(0.0, t - eps)), centre(std::min(1.0, t + eps)));
        const double hw = width(t) / 2.0;
        left.append(p + n * hw);
        right.append(p - n * hw);
        if (i == 0)
            firstNormal = n;
        lastNormal = n;
    }
    QList<QPointF> outline = left;
    constexpr int capSteps = 16;
    const double wEnd = width(1.0) / 2.0;
    if (wEnd > 0.05) {
        const QPointF c = centre(1.0);
        const QPointF f(lastNormal.y(), -lastNormal.x());
        for (int k = 1; k < capSteps; ++k) {
            const double a = kPi * k / capSteps;
            outline.append(c + (lastNormal * std::cos(a) + f * std::sin(a)) * wEnd);
        }
    }
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        outline.append(right[i]);
    const double wStart = width(0.0) / 2.0;
    if (wStart > 0.05) {
        const QPointF c = centre(0.0);
        const QPointF f(firstNormal.y(), -firstNormal.x());
        for (int k = 1; k < capSteps; ++k) {
            const double a = kPi * k / capSteps;
            outline.append(c - (firstNormal * std::cos(a) + f * std::sin(a)) * wStart);
        }
    }
    QPainterPath path = polygonPath(outline);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath taper(const QPainterPath &centre, const WidthFn &width, int samples)
{
    PathCurve curve{centre};
    return taper([&curve](double t) { return curve.at(t); }, width, samples);
}

QPainterPath taper(const QPainterPath &centre, double w0, double w1, int samples)
{
    return taper(centre, linearWidth(w0, w1), samples);
}

QPointF bandEdge(const QPainterPath &centre, const WidthFn &width, double t, double side)
{
    const double eps = 0.004;
    const QPointF n = unitNormal(centre.pointAtPercent(std::max(0.0, t - eps)),
                                 centre.pointAtPercent(std::min(1.0, t + eps)));
    return centre.pointAtPercent(t) + n * (side * width(t) / 2.0);
}

QPainterPath crossLines(const QPainterPath &centre, const WidthFn &width, double t0, double t1, int count,
                        double fraction)
{
    QPainterPath lines;
    for (int i = 0; i < count; ++i) {
        const double t = count == 1 ? t0 : t0 + (t1 - t0) * i / (count - 1);
        const WidthFn w = [&](double s) { return width(s) * fraction; };
        const QPointF a = bandEdge(centre, w, t, 1.0);
        const QPointF b = bandEdge(centre, w, t, -1.0);
        // A slight bow makes the ridge look wrapped around a round horn.
        const QPointF mid = (a + b) / 2.0;
        const double tn = std::min(1.0, t + 0.01);
        const QPointF dir = centre.pointAtPercent(tn) - centre.pointAtPercent(std::max(0.0, tn - 0.02));
        const double len = std::hypot(dir.x(), dir.y());
        const QPointF bow = len > 0 ? dir / len * (width(t) * 0.12) : QPointF();
        lines.moveTo(a);
        lines.quadTo(mid + bow, b);
    }
    return lines;
}

QPainterPath mirrored(const QPainterPath &p, double axisX)
{
    QTransform t(-1, 0, 0, 1, 2 * axisX, 0);
    return t.map(p);
}

QPainterPath mapped(const QPainterPath &p, const QTransform &t)
{
    return t.map(p);
}

WidthFn linearWidth(double w0, double w1)
{
    return [w0, w1](double t) { return w0 + (w1 - w0) * t; };
}

} // namespace artgen

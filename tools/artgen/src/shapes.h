// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <functional>

namespace artgen {

using WidthFn = std::function<double(double)>;
using CurveFn = std::function<QPointF(double)>;

// Smooth curves through the given points (Catmull-Rom turned into cubics).
QPainterPath smoothClosed(const QList<QPointF> &pts, double tension = 1.0);
QPainterPath smoothOpen(const QList<QPointF> &pts, double tension = 1.0);

QPainterPath polygonPath(const QList<QPointF> &pts);
QPainterPath circlePath(QPointF c, double r);
QPainterPath ellipsePath(QPointF c, double rx, double ry, double angleDeg = 0.0);
QPainterPath starPath(QPointF c, double rOuter, double rInner, int points, double rotationDeg = -90.0);

// A filled band of varying width along a centre line; width(t), t in [0, 1].
// Ends get round caps when their width is not zero.
QPainterPath taper(const CurveFn &centre, const WidthFn &width, int samples = 160);
QPainterPath taper(const QPainterPath &centre, const WidthFn &width, int samples = 160);
QPainterPath taper(const QPainterPath &centre, double w0, double w1, int samples = 160);

// Short strokes across a band, e.g. ridges on a horn.
QPainterPath crossLines(const QPainterPath &centre, const WidthFn &width, double t0, double t1, int count,
                        double fraction = 0.85);

// Points of the band edge at parameter t (side = +1 left, -1 right).
QPointF bandEdge(const QPainterPath &centre, const WidthFn &width, double t, double side);

QPainterPath mirrored(const QPainterPath &p, double axisX = 100.0);
QPainterPath mapped(const QPainterPath &p, const QTransform &t);

// Linear width profile helper.
WidthFn linearWidth(double w0, double w1);

} // namespace artgen

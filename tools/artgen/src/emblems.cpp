// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "emblems.h"

#include "catalog.h"
#include "shapes.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

using P = QPointF;
constexpr double kPi = 3.14159265358979323846;

P polar(P c, double angleDeg, double rx, double ry)
{
    const double a = angleDeg * kPi / 180.0;
    return c + P(std::cos(a) * rx, std::sin(a) * ry);
}

QPainterPath sampled(const CurveFn &f, int n = 90)
{
    QList<P> pts;
    for (int i = 0; i <= n; ++i)
        pts.append(f(double(i) / n));
    return smoothOpen(pts);
}

QPainterPath line(P a, P b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// Small open curl, used for wool, fur and hair.
QPainterPath curl(P c, double r, double startDeg = 200, double sweepDeg = 250)
{
    QPainterPath p;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.arcMoveTo(box, startDeg);
    p.arcTo(box, startDeg, -sweepDeg);
    return p;
}

void addMirrored(QList<QPainterPath> &list, const QPainterPath &p)
{
    list << p << mirrored(p);
}

void addMirrored(QPainterPath &target, const QPainterPath &p)
{
    target.addPath(p);
    target.addPath(mirrored(p));
}

QPainterPath roundedRect(const QRectF &r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Cloven hoof at the end of a leg; dir points down the leg.
QPainterPath hoof(P at, P dir)
{
    dir /= std::hypot(dir.x(), dir.y());
    const P n(-dir.y(), dir.x());
    return polygonPath({at - n * 3.6, at + n * 3.6, at + n * 4.8 + dir * 7 + n * 0.5, at - n * 5.8 + dir * 7.5});
}

// Pincer pointing along +x from the origin; used by the crab and the scorpion.
void addClaw(Layer &layer, const QTransform &t)
{
    const QPainterPath palm = smoothClosed(
        {P(-6, 0), P(0, -11), P(14, -15), P(28, -12), P(35, -4), P(34, 6), P(26, 12), P(12, 14), P(0, 10)});
    QPainterPath upper;
    upper.moveTo(28, -8);
    upper.cubicTo(P(40, -15), P(52, -11), P(58, -1));
    QPainterPath lower;
    lower.moveTo(28, 7);
    lower.cubicTo(P(38, 13), P(49, 11), P(54, 4));
    layer.parts << t.map(palm) << t.map(taper(upper, 11, 1.2)) << t.map(taper(lower, 9, 1.2));
    layer.lines.addPath(t.map(smoothOpen({P(4, -3), P(16, -1), P(28, 0)})));
    layer.lines.addPath(t.map(smoothOpen({P(8, 7), P(16, 9), P(22, 8)})));
}

Emblem aries()
{
    Emblem e;
    Layer ears;
    ears.tone = 0.85;
    const QPainterPath ear = smoothClosed(
        {P(86, 100), P(72, 103), P(58, 112), P(52, 120), P(61, 121), P(75, 115), P(87, 110)});
    addMirrored(ears.parts, ear);
    addMirrored(ears.lines, smoothOpen({P(81, 106), P(68, 111), P(59, 117)}));

    Layer face;
    face.parts << smoothClosed({P(100, 56), P(113, 58), P(122, 68), P(122, 86), P(117, 104), P(112, 124), P(113, 140),
                                P(110, 153), P(100, 160), P(90, 153), P(87, 140), P(88, 124), P(83, 104), P(78, 86),
                                P(78, 68), P(87, 58)});
    addMirrored(face.darks, ellipsePath(P(85, 98), 5.5, 2.6, 22));
    addMirrored(face.darks, ellipsePath(P(94, 149), 2.8, 1.6, 60));
    addMirrored(face.lines, smoothOpen({P(95, 106), P(93, 124), P(91, 141)}));
    addMirrored(face.lines, smoothOpen({P(78, 91), P(86, 90), P(93, 95)}));
    face.lines.addPath(smoothOpen({P(94, 156), P(100, 154), P(106, 156)}));
    for (P c : {P(93, 70), P(100, 67), P(107, 70), P(89, 79), P(97, 77), P(104, 77), P(111, 79), P(100, 86)})
        face.lines.addPath(curl(c, 3.2));

    Layer horns;
    horns.tone = 1.08;
    const QPainterPath spiral = sampled(
        [](double t) {
            const double th = (-31.0 - 330.0 * t) * kPi / 180.0;
            const double r = 35.0 - 23.0 * t;
            return P(58 + r * std::cos(th), 80 + r * std::sin(th));
        },
        120);
    const WidthFn hornW = [](double t) { return 20.0 - 13.0 * std::pow(t, 0.8); };
    addMirrored(horns.parts, taper(spiral, hornW, 260));
    addMirrored(horns.lines, crossLines(spiral, hornW, 0.05, 0.93, 17, 0.92));

    e.layers << ears << face << horns;
    return e;
}

Emblem taurus()
{
    Emblem e;
    Layer ears;
    ears.tone = 0.85;
    addMirrored(ears.parts,
                smoothClosed({P(74, 84), P(60, 82), P(44, 88), P(35, 96), P(46, 99), P(62, 98), P(76, 95)}));
    addMirrored(ears.lines, smoothOpen({P(70, 90), P(56, 90), P(44, 94)}));

    Layer horns;
    horns.tone = 1.1;
    QPainterPath horn;
    horn.moveTo(86, 74);
    horn.cubicTo(P(56, 82), P(30, 72), P(32, 30));
    const WidthFn hornW = [](double t) { return 18.0 - 16.5 * std::pow(t, 1.2); };
    addMirrored(horns.parts, taper(horn, hornW));
    addMirrored(horns.lines, crossLines(horn, hornW, 0.16, 0.34, 4, 0.92));

    Layer head;
    head.parts << smoothClosed({P(100, 60), P(117, 61), P(131, 68), P(134, 82), P(128, 100), P(122, 118), P(119, 134),
                                P(100, 140), P(81, 134), P(78, 118), P(72, 100), P(66, 82), P(69, 68), P(83, 61)});
    addMirrored(head.darks, ellipsePath(P(84, 96), 6, 3, 18));
    addMirrored(head.lines, smoothOpen({P(73, 88), P(84, 86), P(94, 92)}));
    addMirrored(head.lines, smoothOpen({P(94, 104), P(92, 116), P(89, 126)}));
    for (P c : {P(92, 70), P(100, 68), P(108, 70), P(96, 78), P(104, 78)})
        head.lines.addPath(curl(c, 3.6));

    Layer muzzle;
    muzzle.tone = 1.12;
    muzzle.parts << smoothClosed({P(100, 124), P(114, 125), P(125, 134), P(127, 149), P(121, 161), P(108, 167),
                                  P(92, 167), P(79, 161), P(73, 149), P(75, 134), P(86, 125)});
    addMirrored(muzzle.darks, ellipsePath(P(87, 150), 5.2, 2.8, 62));
    addMirrored(muzzle.lines, smoothOpen({P(80, 152), P(81, 143), P(87, 139)}));

    // A nose ring keeps the muzzle from reading as a second face.
    Layer ring;
    ring.tone = 1.2;
    QPainterPath loop;
    loop.addEllipse(P(100, 162), 8, 7.5);
    ring.parts << taper(loop, 3.4, 3.4);
    ring.holes << ellipsePath(P(100, 162), 6.3, 5.8);

    e.layers << ears << horns << head << muzzle << ring;
    return e;
}

Emblem gemini()
{
    Emblem e;
    Layer legs;
    legs.tone = 0.88;
    addMirrored(legs.parts, taper(line(P(67, 134), P(64, 174)), 9, 7));
    addMirrored(legs.parts, taper(line(P(78, 134), P(80, 174)), 9, 7));
    addMirrored(legs.parts, ellipsePath(P(61, 177), 7, 3.5));
    addMirrored(legs.parts, ellipsePath(P(83, 177), 7, 3.5));

    Layer body;
    const QPainterPath tunic = smoothClosed({P(72, 58), P(84, 60), P(90, 66), P(86, 82), P(81, 100), P(86, 122),
                                             P(91, 140), P(72, 143), P(53, 140), P(58, 122), P(63, 100), P(58, 82),
                                             P(54, 66), P(60, 60)});
    addMirrored(body.parts, tunic);
    addMirrored(body.lines, smoothOpen({P(63, 100), P(72, 103), P(81, 100)}));
    addMirrored(body.lines, smoothOpen({P(68, 106), P(65, 122), P(61, 138)}));
    addMirrored(body.lines, smoothOpen({P(76, 106), P(79, 122), P(83, 138)}));
    addMirrored(body.lines, smoothOpen({P(64, 63), P(72, 69), P(80, 63)}));

    Layer arms;
    addMirrored(arms.parts, taper(smoothOpen({P(57, 66), P(50, 86), P(47, 108)}), 9, 7));
    addMirrored(arms.parts, circlePath(P(47, 112), 4.8));
    addMirrored(arms.parts, taper(smoothOpen({P(87, 66), P(93, 82), P(98, 96)}), 9, 7));
    arms.parts << circlePath(P(100, 99), 5.8);

    Layer heads;
    addMirrored(heads.parts, polygonPath({P(68, 48), P(76, 48), P(77, 62), P(67, 62)}));
    addMirrored(heads.parts, ellipsePath(P(72, 40), 11.5, 13));
    addMirrored(heads.darks, circlePath(P(68, 41), 1.4));
    addMirrored(heads.darks, circlePath(P(76, 41), 1.4));
    addMirrored(heads.lines, smoothOpen({P(62, 36), P(67, 31), P(72, 33), P(77, 31), P(82, 36)}));
    addMirrored(heads.lines, smoothOpen({P(69, 47), P(72, 48.5), P(75, 47)}));
    for (P c : {P(64, 30), P(72, 27), P(80, 30)})
        addMirrored(heads.lines, curl(c, 2.5));

    Layer star;
    star.tone = 1.15;
    star.parts << starPath(P(100, 22), 11, 4.6, 5);

    e.layers << legs << body << arms << heads << star;
    return e;
}

Emblem cancer()
{
    Emblem e;
    Layer legs;
    legs.tone = 0.86;
    const QList<P> origins = {P(66, 104), P(62, 113), P(63, 122), P(68, 130)};
    const QList<P> knees = {P(40, 92), P(33, 108), P(34, 126), P(44, 142)};
    const QList<P> tips = {P(27, 108), P(21, 126), P(26, 146), P(40, 162)};
    for (int i = 0; i < 4; ++i) {
        const QPainterPath c = smoothOpen({origins[i], knees[i], tips[i]});
        addMirrored(legs.parts, taper(c, 8, 2.5));
        addMirrored(legs.lines, crossLines(c, linearWidth(8, 2.5), 0.5, 0.5, 1, 0.9));
    }

    Layer claws;
    claws.tone = 1.05;
    addMirrored(claws.parts, taper(smoothOpen({P(80, 92), P(64, 80), P(55, 64)}), 12, 10));
    QTransform ct;
    ct.translate(55, 62);
    ct.rotate(-108);
    ct.scale(0.82, 0.82);
    Layer leftClaw;
    addClaw(leftClaw, ct);
    for (const QPainterPath &p : leftClaw.parts)
        addMirrored(claws.parts, p);
    addMirrored(claws.lines, leftClaw.lines);

    Layer body;
    body.parts << smoothClosed({P(100, 84), P(122, 86), P(140, 96), P(146, 110), P(138, 126), P(120, 136), P(100, 139),
                                P(80, 136), P(62, 126), P(54, 110), P(60, 96), P(78, 86)});
    addMirrored(body.lines, smoothOpen({P(84, 96), P(90, 108), P(86, 124)}));
    body.lines.addPath(smoothOpen({P(89, 111), P(100, 115), P(111, 111)}));
    addMirrored(body.lines, smoothOpen({P(64, 104), P(72, 100), P(78, 102)}));
    body.lines.addPath(smoothOpen({P(94, 92), P(100, 95), P(106, 92)}));
    for (P c : {P(76, 114), P(70, 120), P(94, 126), P(100, 130)})
        addMirrored(body.darks, circlePath(c, 1.2));

    Layer eyes;
    addMirrored(eyes.parts, taper(line(P(93, 90), P(91, 76)), 4.5, 4));
    addMirrored(eyes.parts, circlePath(P(91, 73), 4.4));
    addMirrored(eyes.darks, circlePath(P(91, 72.5), 1.9));

    e.layers << legs << claws << body << eyes;
    return e;
}

Emblem leo()
{
    Emblem e;
    Layer mane;
    mane.tone = 0.95;
    const P c(100, 102);
    constexpr int tufts = 18;
    const double half = 180.0 / tufts;
    const double rt = 78, rv = 58;
    QPainterPath ring;
    auto pt = [&](double a, double r) { return polar(c, a, r, r * 0.98); };
    const double start = -90.0;
    ring.moveTo(pt(start - half, rv));
    for (int i = 0; i < tufts; ++i) {
        const double a = start + 360.0 * i / tufts + 5.0;
        ring.cubicTo(pt(a - half * 0.7, rv + 12), pt(a - 8, rt - 4), pt(a, rt));
        ring.cubicTo(pt(a + 2, rt - 14), pt(a + half * 0.6, rv + 8), pt(start + 360.0 * i / tufts + half, rv));
    }
    ring.closeSubpath();
    mane.parts << ring << circlePath(c, rv + 2);
    for (int i = 0; i < tufts; ++i) {
        const double a = start + 360.0 * i / tufts + 5.0;
        mane.lines.addPath(smoothOpen({pt(a - 10, 50), pt(a - 5, 62), pt(a - 1, rt - 10)}));
        mane.lines.addPath(smoothOpen({pt(a - 1, 48), pt(a + 3, 58), pt(a + 4, 66)}));
    }

    Layer ears;
    ears.tone = 0.9;
    addMirrored(ears.parts, circlePath(P(74, 62), 11));
    addMirrored(ears.darks, ellipsePath(P(75, 63), 5, 6, -20));

    Layer face;
    face.parts << smoothClosed({P(100, 58), P(118, 60), P(131, 70), P(135, 88), P(131, 108), P(123, 126), P(113, 141),
                                P(100, 148), P(87, 141), P(77, 126), P(69, 108), P(65, 88), P(69, 70), P(82, 60)});
    addMirrored(face.darks, ellipsePath(P(86, 90), 6.5, 3.1, 14));
    addMirrored(face.lines, smoothOpen({P(75, 84), P(84, 80), P(95, 85)}));
    addMirrored(face.lines, smoothOpen({P(94, 93), P(95, 101), P(94, 107)}));
    face.lines.addPath(smoothOpen({P(94, 69), P(100, 74), P(106, 69)}));
    face.lines.addPath(line(P(100, 62), P(100, 72)));
    addMirrored(face.lines, smoothOpen({P(70, 106), P(74, 114), P(79, 119)}));
    addMirrored(face.lines, smoothOpen({P(68, 96), P(71, 103)}));

    Layer muzzle;
    muzzle.tone = 1.12;
    addMirrored(muzzle.parts, ellipsePath(P(90.5, 124), 11, 9.5));
    muzzle.parts << ellipsePath(P(100, 138), 8.5, 6.5);
    for (P d : {P(85, 121), P(91, 126), P(84, 127), P(94, 121), P(88, 131)})
        addMirrored(muzzle.darks, circlePath(d, 0.95));
    muzzle.lines.addPath(line(P(100, 121), P(100, 130)));
    muzzle.lines.addPath(smoothOpen({P(90, 134), P(95, 134), P(100, 130), P(105, 134), P(110, 134)}));

    Layer nose;
    nose.tone = 0.7;
    nose.parts << smoothClosed({P(100, 122), P(92, 113), P(91, 107), P(100, 105), P(109, 107), P(108, 113)}, 0.8);

    e.layers << mane << ears << face << muzzle << nose;
    return e;
}

Emblem virgo()
{
    Emblem e;
    Layer hair;
    hair.tone = 0.85;
    hair.parts << smoothClosed({P(92, 26), P(106, 30), P(112, 44), P(113, 62), P(109, 80), P(99, 92), P(83, 90),
                                P(74, 78), P(73, 58), P(76, 38)});
    hair.lines.addPath(smoothOpen({P(107, 50), P(109, 66), P(103, 84)}));
    hair.lines.addPath(smoothOpen({P(79, 50), P(77, 68), P(84, 86)}));
    hair.lines.addPath(smoothOpen({P(110, 56), P(110, 72), P(106, 82)}));

    Layer gown;
    gown.parts << smoothClosed({P(93, 60), P(104, 62), P(112, 68), P(114, 82), P(108, 98), P(112, 120), P(120, 148),
                                P(128, 176), P(100, 182), P(72, 180), P(58, 176), P(68, 148), P(76, 120), P(80, 98),
                                P(74, 82), P(76, 68), P(84, 62)});
    gown.lines.addPath(smoothOpen({P(80, 98), P(94, 102), P(108, 98)}));
    gown.lines.addPath(smoothOpen({P(88, 105), P(83, 140), P(77, 176)}));
    gown.lines.addPath(smoothOpen({P(96, 105), P(96, 140), P(96, 179)}));
    gown.lines.addPath(smoothOpen({P(104, 105), P(110, 140), P(116, 177)}));
    gown.lines.addPath(smoothOpen({P(85, 64), P(93, 71), P(101, 64)}));

    Layer leftArm;
    leftArm.parts << taper(smoothOpen({P(77, 70), P(70, 90), P(72, 112)}), 9, 7) << ellipsePath(P(73, 116), 4.6, 5.6);

    Layer sheaf;
    sheaf.tone = 1.12;
    const QList<P> tops = {P(106, 58), P(113, 50), P(121, 44), P(129, 42), P(137, 44), P(145, 50), P(151, 58)};
    for (int i = 0; i < tops.size(); ++i) {
        const P bottom(117 + 3.2 * i, 166);
        const P tie(123.5 + 0.9 * i, 112);
        sheaf.parts << taper(smoothOpen({bottom, tie, tops[i]}), 2.8, 2.2);
        // Ear of grain continuing the stalk direction.
        const P dir0 = tops[i] - tie;
        const double len = std::hypot(dir0.x(), dir0.y());
        const P dir = dir0 / len;
        const P nrm(-dir.y(), dir.x());
        const P base = tops[i];
        const P tip = base + dir * 22;
        QPainterPath earPath = smoothClosed({base, base + dir * 7 + nrm * 4.2, base + dir * 15 + nrm * 3.6, tip,
                                             base + dir * 15 - nrm * 3.6, base + dir * 7 - nrm * 4.2},
                                            0.9);
        sheaf.parts << earPath;
        for (int k = 0; k < 4; ++k) {
            const P m = base + dir * (4 + 4.2 * k);
            sheaf.lines.addPath(smoothOpen({m + nrm * 3.4 + dir * 2.4, m, m - nrm * 3.4 + dir * 2.4}));
        }
        sheaf.parts << taper(line(tip - dir * 1, tip + dir * 7), 1.2, 0.4);
        sheaf.parts << taper(line(base + dir * 14 + nrm * 3, base + dir * 24 + nrm * 7), 1.0, 0.3);
        sheaf.parts << taper(line(base + dir * 14 - nrm * 3, base + dir * 24 - nrm * 7), 1.0, 0.3);
    }
    sheaf.parts << ellipsePath(P(126.5, 112), 10, 4.2, -4);
    sheaf.lines.addPath(line(P(118, 111), P(135, 112)));

    Layer rightArm;
    rightArm.parts << taper(smoothOpen({P(108, 70), P(114, 94), P(121, 116)}), 9, 7)
                   << ellipsePath(P(122, 121), 5.6, 6.4, -10);
    rightArm.lines.addPath(smoothOpen({P(118, 118), P(123, 119), P(127, 121)}));

    Layer head;
    head.parts << polygonPath({P(89, 50), P(97, 50), P(98, 64), P(88, 64)}) << ellipsePath(P(93, 43), 11.5, 13.5);
    head.lines.addPath(smoothOpen({P(85, 44), P(87.5, 46), P(90, 44)}));
    head.lines.addPath(smoothOpen({P(96, 44), P(98.5, 46), P(101, 44)}));
    head.lines.addPath(smoothOpen({P(93, 46), P(92, 50), P(94, 51)}));
    head.lines.addPath(smoothOpen({P(90, 54), P(93, 55.5), P(96, 54)}));

    Layer hairFront;
    hairFront.tone = 0.85;
    hairFront.parts << smoothClosed({P(80, 44), P(82, 32), P(93, 27), P(105, 32), P(107, 44), P(101, 36), P(93, 34),
                                     P(86, 37)},
                                    0.9);
    hairFront.lines.addPath(smoothOpen({P(93, 29), P(88, 33), P(83, 40)}));
    hairFront.lines.addPath(smoothOpen({P(94, 29), P(100, 33), P(105, 40)}));

    e.layers << hair << gown << leftArm << sheaf << rightArm << head << hairFront;
    return e;
}

Emblem libra()
{
    Emblem e;
    Layer base;
    base.tone = 0.95;
    base.parts << polygonPath({P(86, 156), P(114, 156), P(126, 172), P(74, 172)})
               << roundedRect(QRectF(62, 170, 76, 10), 3);
    base.lines.addPath(line(P(82, 164), P(118, 164)));
    base.lines.addPath(line(P(66, 175), P(134, 175)));

    Layer post;
    post.parts << roundedRect(QRectF(95.5, 54, 9, 106), 2) << ellipsePath(P(100, 108), 7.5, 5)
               << ellipsePath(P(100, 155), 10, 4);
    post.lines.addPath(line(P(98, 66), P(98, 100)));
    post.lines.addPath(line(P(98, 116), P(98, 148)));

    Layer pans;
    const P hook(32, 72);
    addMirrored(pans.parts, taper(line(hook, P(15, 122)), 2.2, 2.2));
    addMirrored(pans.parts, taper(line(hook, P(49, 122)), 2.2, 2.2));
    QPainterPath bowl;
    bowl.moveTo(11, 121);
    bowl.lineTo(53, 121);
    bowl.cubicTo(P(51, 142), P(13, 142), P(11, 121));
    addMirrored(pans.parts, bowl);
    addMirrored(pans.lines, smoothOpen({P(14, 126), P(32, 128.5), P(50, 126)}));
    addMirrored(pans.lines, smoothOpen({P(22, 133), P(32, 134.5), P(42, 133)}));

    Layer beam;
    beam.tone = 1.1;
    const QPainterPath beamLine = smoothOpen({P(30, 72), P(65, 64), P(100, 61), P(135, 64), P(170, 72)});
    beam.parts << taper(beamLine, [](double t) { return 4.0 + 4.0 * std::sin(kPi * t); });
    addMirrored(beam.parts, circlePath(P(30, 72), 4.8));
    beam.parts << circlePath(P(100, 61), 8.5);
    beam.parts << smoothClosed({P(100, 34), P(106, 44), P(100, 54), P(94, 44)}, 0.6) << circlePath(P(100, 31), 3.8);
    beam.darks.addPath(circlePath(P(100, 61), 2.4));
    addMirrored(beam.lines, smoothOpen({P(44, 68.5), P(70, 62.8), P(90, 61)}));
    beam.lines.addPath(line(P(100, 38), P(100, 50)));

    e.layers << base << post << pans << beam;
    return e;
}

Emblem scorpio()
{
    Emblem e;
    Layer legs;
    legs.tone = 0.85;
    const QList<P> origins = {P(86, 84), P(84, 94), P(84, 104), P(86, 114)};
    const QList<P> knees = {P(62, 72), P(58, 90), P(60, 110), P(66, 128)};
    const QList<P> tips = {P(50, 84), P(44, 102), P(48, 124), P(56, 146)};
    for (int i = 0; i < 4; ++i)
        addMirrored(legs.parts, taper(smoothOpen({origins[i], knees[i], tips[i]}), 5.5, 2.5));

    // Each tail segment is its own piece so the joints stay visible.
    const QPainterPath spine = smoothOpen(
        {P(100, 122), P(102, 146), P(116, 165), P(138, 168), P(154, 152), P(158, 130), P(153, 113)});
    QList<Layer> tailSegments;
    for (int k = 0; k < 5; ++k) {
        const double t = 0.07 + 0.195 * k;
        const P pos = spine.pointAtPercent(t);
        const P d = spine.pointAtPercent(std::min(1.0, t + 0.01)) - spine.pointAtPercent(std::max(0.0, t - 0.01));
        const double ang = std::atan2(d.y(), d.x()) * 180.0 / kPi;
        Layer seg;
        seg.tone = 1.0 + 0.03 * k;
        seg.parts << ellipsePath(pos, 14, 9.5 - 0.5 * k, ang);
        QTransform r;
        r.translate(pos.x(), pos.y());
        r.rotate(ang);
        seg.lines.addPath(r.map(line(P(-6, 0), P(6, 0))));
        tailSegments << seg;
    }
    Layer sting;
    sting.tone = 1.12;
    {
        const P end = spine.pointAtPercent(1.0);
        P dir = end - spine.pointAtPercent(0.97);
        dir /= std::hypot(dir.x(), dir.y());
        const P side(dir.y(), -dir.x()); // towards the body side
        const P bulb = end + dir * 6;
        sting.parts << ellipsePath(bulb, 11, 8, std::atan2(dir.y(), dir.x()) * 180.0 / kPi);
        QPainterPath hook;
        hook.moveTo(bulb + dir * 8);
        hook.cubicTo(bulb + dir * 18, bulb + dir * 20 + side * 10, bulb + dir * 12 + side * 20);
        sting.parts << taper(hook, 8, 0.4);
        sting.lines.addPath(smoothOpen({bulb - dir * 6 - side * 2, bulb + dir * 2 - side * 3, bulb + dir * 8}));
    }

    Layer pincers;
    pincers.tone = 1.05;
    addMirrored(pincers.parts, taper(smoothOpen({P(90, 66), P(72, 66), P(60, 56), P(55, 44)}), 8, 7));
    QTransform ct;
    ct.translate(55, 44);
    ct.rotate(-100);
    ct.scale(0.62, 0.62);
    Layer claw;
    addClaw(claw, ct);
    for (const QPainterPath &p : claw.parts)
        addMirrored(pincers.parts, p);
    addMirrored(pincers.lines, claw.lines);

    Layer body;
    body.parts << smoothClosed({P(100, 78), P(117, 82), P(122, 98), P(119, 116), P(110, 128), P(100, 131), P(90, 128),
                                P(81, 116), P(78, 98), P(83, 82)});
    const QList<double> ys = {89, 98, 107, 116, 124};
    const QList<double> halfW = {20, 21, 19.5, 16, 10};
    for (int i = 0; i < ys.size(); ++i)
        body.lines.addPath(smoothOpen({P(100 - halfW[i], ys[i]), P(100, ys[i] + 3), P(100 + halfW[i], ys[i])}));
    body.lines.addPath(line(P(100, 84), P(100, 126)));

    Layer head;
    head.parts << smoothClosed(
        {P(100, 52), P(112, 55), P(118, 66), P(114, 79), P(100, 83), P(86, 79), P(82, 66), P(88, 55)});
    addMirrored(head.darks, ellipsePath(P(97, 60), 1.6, 2.4));
    addMirrored(head.darks, circlePath(P(88.5, 60), 1.1));
    head.lines.addPath(line(P(100, 64), P(100, 80)));
    addMirrored(head.lines, line(P(90, 68), P(85, 75)));

    e.layers << legs << tailSegments << sting << pincers << body << head;
    return e;
}

Emblem sagittarius()
{
    Emblem e;
    QTransform t;
    t.translate(100, 100);
    t.rotate(-42);

    Layer bow;
    bow.tone = 1.05;
    const QPainterPath limb = smoothOpen(
        {P(-14, -78), P(-22, -68), P(-4, -50), P(14, -24), P(20, 0), P(14, 24), P(-4, 50), P(-22, 68), P(-14, 78)});
    const WidthFn bowW = [](double s) { return 3.5 + 5.5 * std::pow(1.0 - std::abs(2.0 * s - 1.0), 0.7); };
    bow.parts << t.map(taper(limb, bowW, 220));
    bow.parts << t.map(roundedRect(QRectF(13, -12, 14, 24), 4));
    for (int i = 0; i < 5; ++i)
        bow.lines.addPath(t.map(line(P(13.5, -9 + 4.5 * i), P(26.5, -6 + 4.5 * i))));
    bow.lines.addPath(t.map(crossLines(limb, bowW, 0.06, 0.06, 1, 0.9)));
    bow.lines.addPath(t.map(crossLines(limb, bowW, 0.94, 0.94, 1, 0.9)));

    Layer string;
    string.tone = 1.15;
    string.parts << t.map(taper(line(P(-21, -67), P(-62, 0)), 1.8, 1.8))
                 << t.map(taper(line(P(-62, 0), P(-21, 67)), 1.8, 1.8));

    Layer arrow;
    arrow.tone = 1.12;
    arrow.parts << t.map(taper(line(P(-82, 0), P(68, 0)), 3.8, 3.8));
    arrow.parts << t.map(polygonPath({P(66, 0), P(60, -10), P(92, 0), P(60, 10)}));
    const QPainterPath feather = smoothClosed({P(-86, -2), P(-82, -12), P(-62, -11), P(-56, -2)}, 0.7);
    arrow.parts << t.map(feather) << t.map(QTransform(1, 0, 0, -1, 0, 0).map(feather));
    arrow.lines.addPath(t.map(line(P(64, -5), P(82, 0))));
    for (int i = 0; i < 4; ++i) {
        const double x = -80 + 5.5 * i;
        arrow.lines.addPath(t.map(line(P(x, -2), P(x - 3, -9))));
        arrow.lines.addPath(t.map(line(P(x, 2), P(x - 3, 9))));
    }

    e.layers << bow << string << arrow;
    return e;
}

Emblem capricorn()
{
    Emblem e;
    Layer backLeg;
    backLeg.tone = 0.78;
    const QPainterPath backLine = smoothOpen({P(92, 118), P(76, 128), P(66, 134), P(62, 148)});
    backLeg.parts << taper(backLine,
                           [](double t) { return 11.0 - 5.0 * t + 2.0 * std::exp(-std::pow((t - 0.55) / 0.1, 2)); });
    backLeg.parts << hoof(P(62, 148), P(-0.2, 1));

    Layer fin;
    fin.tone = 0.95;
    fin.parts << smoothClosed({P(166, 86), P(170, 70), P(174, 50), P(162, 62), P(156, 70), P(146, 60), P(132, 56),
                               P(142, 74), P(152, 88)},
                              0.7);
    fin.lines.addPath(line(P(159, 80), P(170, 56)));
    fin.lines.addPath(line(P(159, 80), P(164, 62)));
    fin.lines.addPath(line(P(157, 80), P(140, 60)));
    fin.lines.addPath(line(P(157, 80), P(148, 66)));

    Layer bodyTail;
    const QPainterPath spine = smoothOpen({P(100, 100), P(122, 130), P(150, 142), P(170, 124), P(170, 98), P(158, 82)});
    const WidthFn tailW = [](double s) { return 40.0 - 31.0 * std::pow(s, 0.75); };
    bodyTail.parts << taper(spine, tailW, 220);
    bodyTail.parts << smoothClosed({P(64, 60), P(80, 62), P(98, 76), P(116, 88), P(122, 108), P(110, 126), P(88, 128),
                                    P(68, 118), P(56, 100), P(58, 78)});
    bodyTail.lines.addPath(crossLines(spine, tailW, 0.14, 0.86, 11, 0.8));
    bodyTail.lines.addPath(smoothOpen({P(66, 84), P(62, 98), P(66, 110)}));
    bodyTail.lines.addPath(smoothOpen({P(74, 82), P(70, 96), P(74, 108)}));
    bodyTail.lines.addPath(smoothOpen({P(110, 96), P(114, 110), P(108, 122)}));

    Layer frontLeg;
    const QPainterPath frontLine = smoothOpen({P(74, 106), P(58, 114), P(48, 114), P(44, 128)});
    frontLeg.parts << taper(frontLine,
                            [](double t) { return 12.0 - 6.0 * t + 2.0 * std::exp(-std::pow((t - 0.58) / 0.1, 2)); });
    frontLeg.parts << hoof(P(44, 128), P(-0.3, 1));
    frontLeg.lines.addPath(smoothOpen({P(62, 110), P(56, 112)}));

    Layer ear;
    ear.tone = 0.9;
    ear.parts << smoothClosed({P(70, 54), P(84, 52), P(98, 58), P(86, 63), P(72, 62)}, 0.8);
    ear.lines.addPath(smoothOpen({P(76, 57), P(86, 57), P(94, 58)}));

    Layer head;
    head.parts << smoothClosed(
        {P(30, 77), P(36, 66), P(50, 53), P(64, 46), P(76, 54), P(74, 70), P(62, 84), P(44, 88), P(32, 85)});
    head.parts << taper(smoothOpen({P(47, 85), P(44, 98), P(48, 112)}), 10, 0.6);
    head.darks.addPath(ellipsePath(P(54, 62), 3.8, 2.4, -20));
    head.darks.addPath(ellipsePath(P(35, 73), 1.9, 1.2, -30));
    head.lines.addPath(smoothOpen({P(31, 82), P(36, 81), P(41, 82)}));
    head.lines.addPath(smoothOpen({P(48, 58), P(54, 56), P(60, 58)}));
    head.lines.addPath(smoothOpen({P(46, 92), P(46, 102)}));
    head.lines.addPath(smoothOpen({P(60, 70), P(66, 76)}));

    Layer horn;
    horn.tone = 1.12;
    const QPainterPath hornLine = smoothOpen({P(60, 52), P(62, 32), P(76, 18), P(96, 16), P(110, 26), P(114, 42)});
    const WidthFn hornW = [](double s) { return 12.0 - 10.0 * s; };
    horn.parts << taper(hornLine, hornW);
    horn.lines.addPath(crossLines(hornLine, hornW, 0.06, 0.78, 10, 0.9));

    e.layers << backLeg << fin << bodyTail << frontLeg << ear << head << horn;
    return e;
}

Emblem aquarius()
{
    Emblem e;
    // Jug drawn upright (mouth up), then tipped over to pour to the right.
    QTransform jt;
    jt.translate(80, 90);
    jt.rotate(105);

    Layer waves;
    waves.tone = 0.95;
    for (double y0 : {165.0, 179.0}) {
        const QPainterPath wave = sampled(
            [y0](double t) {
                const double x = 36 + 146 * t;
                return P(x, y0 + 4.0 * std::sin(t * 3.0 * 2 * kPi));
            },
            120);
        const WidthFn ww = [](double t) { return 2.0 + 5.0 * std::sin(kPi * t); };
        waves.parts << taper(wave, ww, 240);
    }

    const P mouth = jt.map(P(0, -58));
    Layer water;
    water.tone = 1.12;
    const QPainterPath s1 = smoothOpen({mouth + P(2, 0), mouth + P(10, 18), mouth + P(14, 40), mouth + P(13, 62)});
    const QPainterPath s2 = smoothOpen({mouth + P(-3, 4), mouth + P(0, 24), mouth + P(0, 44), mouth + P(-3, 62)});
    water.parts << taper(s1, 12, 5) << taper(s2, 7, 3);
    water.parts << ellipsePath(mouth + P(24, 44), 2.2, 3.2, -20) << ellipsePath(mouth + P(-12, 44), 1.8, 2.8, 20)
                << ellipsePath(mouth + P(26, 30), 1.6, 2.4, -20);
    water.lines.addPath(smoothOpen({mouth + P(5, 6), mouth + P(11, 24), mouth + P(14, 44)}));

    Layer jug;
    jug.tone = 1.05;
    jug.parts << jt.map(smoothClosed({P(0, -48), P(7, -47), P(7, -36), P(22, -26), P(32, -8), P(30, 12), P(20, 30),
                                      P(9, 38), P(13, 46), P(0, 47), P(-13, 46), P(-9, 38), P(-20, 30), P(-30, 12),
                                      P(-32, -8), P(-22, -26), P(-7, -36), P(-7, -47)}));
    jug.parts << jt.map(smoothClosed({P(-15, -59), P(15, -59), P(10, -50), P(-10, -50)}, 0.5));
    const QPainterPath handle = smoothOpen({P(-7, -42), P(-22, -48), P(-31, -34), P(-24, -18)});
    jug.parts << jt.map(taper(handle, 6.5, 6.5));
    jug.darks.addPath(jt.map(ellipsePath(P(0, -58.5), 11, 2.2)));
    jug.lines.addPath(jt.map(smoothOpen({P(-30, -12), P(0, -7), P(30, -12)})));
    jug.lines.addPath(jt.map(smoothOpen({P(-26, 20), P(0, 25), P(26, 20)})));
    jug.lines.addPath(jt.map(smoothOpen({P(-7, -40), P(0, -39), P(7, -40)})));
    jug.lines.addPath(jt.map(smoothOpen({P(-11, 40), P(0, 42), P(11, 40)})));
    QPainterPath zig;
    for (int i = 0; i <= 8; ++i) {
        const P z(-24 + 6 * i, (i % 2 == 0) ? -1 : 11);
        if (i == 0)
            zig.moveTo(z);
        else
            zig.lineTo(z);
    }
    jug.lines.addPath(jt.map(zig));

    // Sleeve and hand reach down from the top to grip the handle.
    const P grip = jt.map(P(-26, -44));
    Layer arm;
    arm.tone = 0.88;
    arm.parts << taper(smoothOpen({grip + P(2, -12), grip + P(12, -34), grip + P(24, -70)}), 15, 24);
    arm.parts << taper(line(grip + P(0, -14), grip + P(8, -30)), 20, 20);
    arm.lines.addPath(smoothOpen({grip + P(16, -48), grip + P(19, -38), grip + P(18, -30)}));
    arm.lines.addPath(line(grip + P(-6, -20), grip + P(14, -26)));

    Layer hand;
    hand.tone = 1.1;
    hand.parts << smoothClosed(
        {grip + P(-11, -4), grip + P(-10, -16), grip + P(2, -20), grip + P(13, -14), grip + P(13, -2), grip + P(0, 2)});
    for (int f = 0; f < 4; ++f) {
        const P top = grip + P(-8 + 6.4 * f, -6 + 0.6 * f);
        hand.parts << taper(line(top, top + P(-1.2, 11 - 0.8 * std::abs(f - 1.5))), 6.4, 5.6);
    }
    hand.parts << taper(smoothOpen({grip + P(-9, -12), grip + P(-15, -4), grip + P(-12, 4)}), 6.5, 5);
    for (int f = 0; f < 3; ++f) {
        const P top = grip + P(-4.8 + 6.4 * f, -3 + 0.6 * f);
        hand.lines.addPath(line(top, top + P(-1, 9)));
    }
    hand.lines.addPath(smoothOpen({grip + P(-6, -9), grip + P(2, -11), grip + P(10, -8)}));

    e.layers << waves << water << jug << arm << hand;
    return e;
}

Emblem pisces()
{
    Emblem e;
    auto fish = [](const QTransform &t) {
        Layer f;
        f.tone = 1.05;
        f.parts << t.map(smoothClosed({P(52, 0), P(42, -11), P(24, -19), P(0, -21), P(-22, -15), P(-38, -6), P(-44, -3),
                                       P(-44, 3), P(-38, 6), P(-22, 15), P(0, 21), P(24, 19), P(42, 11)}));
        f.parts << t.map(
            smoothClosed({P(-40, 0), P(-52, -9), P(-66, -22), P(-60, -4), P(-58, 0), P(-60, 4), P(-66, 22), P(-52, 9)},
                         0.7));
        f.parts << t.map(smoothClosed({P(-12, -18), P(-2, -33), P(18, -29), P(22, -18)}, 0.8));
        f.parts << t.map(smoothClosed({P(-4, 18), P(-16, 30), P(6, 22)}, 0.8));
        f.darks.addPath(t.map(circlePath(P(36, -4), 4)));
        f.lines.addPath(t.map(smoothOpen({P(24, -14), P(28, 0), P(24, 14)})));
        f.lines.addPath(t.map(smoothOpen({P(52, 1), P(46, 3), P(42, 3)})));
        for (int col = 0; col < 4; ++col) {
            for (int row = -1; row <= 1; ++row) {
                const P c(12 - 10 * col, row * 8 + ((col % 2) ? 4 : 0));
                if (std::abs(c.y()) > 14 - col * 1.5)
                    continue;
                QPainterPath s;
                s.arcMoveTo(QRectF(c.x() - 5, c.y() - 4, 10, 8), 90);
                s.arcTo(QRectF(c.x() - 5, c.y() - 4, 10, 8), 90, 180);
                f.lines.addPath(t.map(s));
            }
        }
        for (int k = 0; k < 4; ++k) {
            f.lines.addPath(t.map(line(P(-48, 0), P(-58 - 2 * k, -6 - 4 * k))));
            f.lines.addPath(t.map(line(P(-48, 0), P(-58 - 2 * k, 6 + 4 * k))));
        }
        f.lines.addPath(t.map(line(P(-4, -20), P(2, -29))));
        f.lines.addPath(t.map(line(P(6, -20), P(12, -28))));
        return f;
    };
    QTransform t1;
    t1.translate(102, 60);
    t1.rotate(-8);
    t1.scale(-0.95, 0.95);
    QTransform t2;
    t2.translate(98, 140);
    t2.rotate(-8);
    t2.scale(0.95, 0.95);
    // A cord ties the two tails together in a loose S through the centre.
    Layer cord;
    const P a = t1.map(P(-46, 0));
    const P b = t2.map(P(-46, 0));
    const P c(100, 100);
    cord.parts << taper(smoothOpen({a, a + P(16, 24), c + P(28, 2), c, c - P(28, 2), b - P(16, 24), b}), 2.6, 2.6);
    cord.parts << ellipsePath(c, 5, 4);
    cord.lines.addPath(line(c - P(0, 3), c + P(0, 3)));
    e.layers << cord << fish(t1) << fish(t2);
    return e;
}

} // namespace

Emblem buildEmblem(int index)
{
    switch (index) {
    case 0:
        return aries();
    case 1:
        return taurus();
    case 2:
        return gemini();
    case 3:
        return cancer();
    case 4:
        return leo();
    case 5:
        return virgo();
    case 6:
        return libra();
    case 7:
        return scorpio();
    case 8:
        return sagittarius();
    case 9:
        return capricorn();
    case 10:
        return aquarius();
    case 11:
        return pisces();
    default:
        break;
    }
    throw std::out_of_range("sign index out of range");
}

} // namespace artgen

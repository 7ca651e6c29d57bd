// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "sheet.h"

#include "catalog.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace artgen {

namespace {

double meanAbsDiff(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *px = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *py = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            sum += std::abs(qRed(px[c]) - qRed(py[c])) + std::abs(qGreen(px[c]) - qGreen(py[c]))
                + std::abs(qBlue(px[c]) - qBlue(py[c]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

double lumaSpread(const QImage &img)
{
    double sum = 0, sq = 0;
    const int n = img.width() * img.height();
    for (int r = 0; r < img.height(); ++r) {
        for (int c = 0; c < img.width(); ++c) {
            const double l = qGray(img.pixel(c, r));
            sum += l;
            sq += l * l;
        }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

bool nearBlack(QRgb c)
{
    return qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) < 24;
}

QString checkContent(const OutputFile &f, const QImage &img)
{
    switch (f.kind) {
    case Kind::Sign:
        if (lumaSpread(img) < 20)
            return QStringLiteral("picture is nearly flat");
        break;
    case Kind::Flag: {
        const int w = img.width() - 1, h = img.height() - 1;
        for (const QPoint &p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
            if (!nearBlack(img.pixel(p)))
                return QStringLiteral("background corner is not black");
        }
        // The middle of the cloth must be coloured, not background.
        if (nearBlack(img.pixel(int(img.width() * 0.2), int(img.height() * 0.29))))
            return QStringLiteral("no cloth in the middle");
        break;
    }
    case Kind::Icon:
    case Kind::FileIcon:
        if (!img.hasAlphaChannel())
            return QStringLiteral("icon has no alpha channel");
        if (qAlpha(img.pixel(0, 0)) != 0 || qAlpha(img.pixel(img.width() - 1, img.height() - 1)) != 0)
            return QStringLiteral("icon corners are not transparent");
        if (qAlpha(img.pixel(img.width() / 2, img.height() / 2)) != 255)
            return QStringLiteral("icon centre is not opaque");
        break;
    }
    return {};
}

} // namespace

int verifyOutput(const QString &dir, QTextStream &out)
{
    const QDir root(dir);
    int problems = 0;
    QMap<QString, QImage> loaded;
    const QList<OutputFile> files = outputFiles();
    for (const OutputFile &f : files) {
        const QString path = root.filePath(f.relativePath);
        QImageReader reader(path);
        const QByteArray expectedFormat = f.relativePath.endsWith(QLatin1String(".png")) ? "png" : "jpeg";
        const QByteArray format = reader.format();
        const QImage img = reader.read();
        QString problem;
        if (img.isNull())
            problem = QStringLiteral("cannot read (%1)").arg(reader.errorString());
        else if (format != expectedFormat)
            problem = QStringLiteral("format is %1, expected %2")
                          .arg(QString::fromLatin1(format), QString::fromLatin1(expectedFormat));
        else if (img.size() != f.size)
            problem = QStringLiteral("size %1x%2, expected %3x%4")
                          .arg(img.width())
                          .arg(img.height())
                          .arg(f.size.width())
                          .arg(f.size.height());
        else
            problem = checkContent(f, img);
        if (problem.isEmpty())
            loaded.insert(f.relativePath, img);
        out << f.relativePath << ' ' << img.width() << 'x' << img.height() << ' '
            << (problem.isEmpty() ? QStringLiteral("ok") : QStringLiteral("FAIL: ") + problem) << '\n';
        if (!problem.isEmpty())
            ++problems;
    }
    // The 2x picture must show the same thing as the 1x one.
    for (const OutputFile &f : files) {
        if (f.kind == Kind::Icon || f.kind == Kind::FileIcon || f.scale != 1)
            continue;
        const QString twice = f.kind == Kind::Sign ? signPath(f.index, 2) : flagPath(f.index, 2);
        if (!loaded.contains(f.relativePath) || !loaded.contains(twice))
            continue;
        const QImage small = loaded.value(twice).scaled(f.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double diff = meanAbsDiff(small, loaded.value(f.relativePath));
        if (diff > 10.0) {
            out << twice << " FAIL: differs from " << f.relativePath << " (mean difference " << diff << ")\n";
            ++problems;
        }
    }
    out << (problems == 0 ? QStringLiteral("all %1 files ok").arg(files.size())
                          : QStringLiteral("%1 problem(s)").arg(problems))
        << '\n';
    return problems;
}

bool writeContactSheet(const QString &dir, const QString &outFile, QTextStream &err)
{
    const QDir root(dir);
    constexpr int columns = 6;
    constexpr int cellW = 430;
    constexpr int signCellH = 440;
    constexpr int flagCellH = 384;
    constexpr int iconRowH = 340;
    constexpr int margin = 10;
    const int width = columns * cellW + 2 * margin;
    const int height = 2 * signCellH + 2 * flagCellH + iconRowH + 2 * margin;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(58, 58, 62));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(QColor(235, 235, 235));

    bool ok = true;
    auto load = [&](const QString &rel) {
        QImage img(root.filePath(rel));
        // "@2x" files load with a pixel ratio of 2; the sheet wants raw pixels.
        img.setDevicePixelRatio(1.0);
        if (img.isNull()) {
            err << "missing " << rel << '\n';
            ok = false;
        }
        return img;
    };
    for (int i = 0; i < kSignCount; ++i) {
        const int x = margin + (i % columns) * cellW;
        const int y = margin + (i / columns) * signCellH;
        p.drawImage(x, y + 28, load(signPath(i, 2)));
        p.drawText(x, y + 20, QStringLiteral("%1  (%2)").arg(QLatin1String(kSignKeys[i])).arg(i));
    }
    for (int i = 0; i < kSignCount; ++i) {
        const int x = margin + (i % columns) * cellW;
        const int y = margin + 2 * signCellH + (i / columns) * flagCellH;
        const QImage img = load(flagPath(i, 2));
        p.drawImage(x, y + 28, img);
        p.drawText(x, y + 20,
                   QStringLiteral("%1 flag %2x%3").arg(QLatin1String(kSignKeys[i])).arg(img.width()).arg(img.height()));
    }
    const int iy = margin + 2 * signCellH + 2 * flagCellH;
    int x = margin;
    for (int s : kIconSizes) {
        const QImage icon = load(iconPath(s));
        // Each icon on a light and on a dark tile, as on real desktops.
        p.fillRect(QRect(x, iy + 28, s + 16, s + 16), QColor(236, 236, 236));
        p.drawImage(x + 8, iy + 36, icon);
        p.fillRect(QRect(x + s + 20, iy + 28, s + 16, s + 16), QColor(24, 24, 28));
        p.drawImage(x + s + 28, iy + 36, icon);
        p.drawText(x, iy + 20, QStringLiteral("%1px").arg(s));
        x += std::max(2 * s + 60, 90);
    }
    p.end();
    if (!sheet.save(outFile, "PNG")) {
        err << "cannot write " << outFile << '\n';
        return false;
    }
    return ok;
}

} // namespace artgen

// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// qv-artgen: draws the program's sign pictures, flags and icon.
//
//   qv-artgen <resources-dir>                      write all files
//   qv-artgen --verify <resources-dir>             check sizes and content
//   qv-artgen --contact-sheet <resources-dir> <out.png>

#include "catalog.h"
#include "copper.h"
#include "emblems.h"
#include "flags.h"
#include "icon.h"
#include "sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

bool writeImage(const QImage &img, const QString &path, QTextStream &err)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    QImageWriter writer(path, jpeg ? "jpeg" : "png");
    if (jpeg) {
        writer.setQuality(90);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(img)) {
        err << "cannot write " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

int generate(const QString &dir, QTextStream &out, QTextStream &err)
{
    const QDir root(dir);
    int failures = 0;
    for (const artgen::OutputFile &f : artgen::outputFiles()) {
        QImage img;
        switch (f.kind) {
        case artgen::Kind::Sign:
            img = artgen::renderSign(artgen::buildEmblem(f.index), f.scale);
            break;
        case artgen::Kind::Flag:
            img = artgen::renderFlag(f.index, f.scale);
            break;
        case artgen::Kind::Icon:
            img = artgen::renderIcon(f.index);
            break;
        case artgen::Kind::FileIcon:
            img = artgen::renderFileIcon(f.index);
            break;
        }
        if (writeImage(img, root.filePath(f.relativePath), err))
            out << "wrote " << f.relativePath << '\n';
        else
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

void usage(QTextStream &err)
{
    err << "usage: qv-artgen <resources-dir>\n"
           "       qv-artgen --verify <resources-dir>\n"
           "       qv-artgen --contact-sheet <resources-dir> <out.png>\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and painting must work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return generate(args[0], out, err);
    if (args.size() == 2 && args[0] == QLatin1String("--verify"))
        return artgen::verifyOutput(args[1], out) == 0 ? 0 : 1;
    if (args.size() == 3 && args[0] == QLatin1String("--contact-sheet"))
        return artgen::writeContactSheet(args[1], args[2], err) ? 0 : 1;
    usage(err);
    return 2;
}

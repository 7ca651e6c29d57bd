// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

namespace {
// The program's catalogues: beside the program in a build tree, under
// share/ when installed.
QTranslator &own()
{
    static QTranslator translator;
    static const bool loaded = [] {
        // Read from the process itself: the command line needs it before
        // the application object exists.
        const QString dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        for (const QString &folder : {dir + QStringLiteral("/share/qel-vexora/translations"),
                                      dir + QStringLiteral("/../share/qel-vexora/translations")})
            if (translator.load(QLocale(), QStringLiteral("qel-vexora"), QStringLiteral("_"), folder))
                return true;
        return false;
    }();
    Q_UNUSED(loaded);
    return translator;
}
} // namespace

void install()
{
    QCoreApplication::installTranslator(&own());
    static QTranslator qt;
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

QString text(const char *context, const char *source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    const QString translated = own().translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace Translations

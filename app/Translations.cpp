// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

namespace {
struct Catalogues
{
    QString language;
    QTranslator own;
    QTranslator qt;
    bool qtLoaded = false;
};

// The catalogue file for one of the locale's languages: "pt-BR" tries
// qel-vexora_pt_BR.qm, then qel-vexora_pt.qm.
QString catalogueFor(const QString &uiLanguage, const QStringList &folders, QString *language)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList candidates{name};
    if (const qsizetype cut = name.indexOf(QLatin1Char('_')); cut > 0)
        candidates << name.left(cut);
    for (const QString &candidate : std::as_const(candidates)) {
        for (const QString &folder : folders) {
            const QString path = QStringLiteral("%1/qel-vexora_%2.qm").arg(folder, candidate);
            if (QFileInfo::exists(path)) {
                *language = candidate;
                return path;
            }
        }
    }
    return {};
}

Catalogues &catalogues()
{
    static Catalogues c;
    static const bool searched = [] {
        // Read from the process itself: the command line needs the catalogue
        // before the application object exists. Beside the program in a build
        // tree, under share/ when installed.
        const QString dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        const QStringList folders{dir + QStringLiteral("/share/qel-vexora/translations"),
                                  dir + QStringLiteral("/../share/qel-vexora/translations")};
        for (const QString &uiLanguage : QLocale().uiLanguages()) {
            // English needs no catalogue, and a user who puts it before
            // another language gets it; so does the C locale.
            if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("en")
                || uiLanguage.startsWith(QLatin1String("en-")) || uiLanguage.startsWith(QLatin1String("en_")))
                return false;
            QString language;
            const QString path = catalogueFor(uiLanguage, folders, &language);
            if (path.isEmpty() || !c.own.load(path))
                continue;
            c.language = language;
            // Qt's texts in the same language, or in English with the rest.
            const QString qt =
                QStringLiteral("%1/qtbase_%2.qm").arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath), language);
            c.qtLoaded = QFileInfo::exists(qt) && c.qt.load(qt);
            return true;
        }
        return false;
    }();
    Q_UNUSED(searched);
    return c;
}
} // namespace

void install()
{
    Catalogues &c = catalogues();
    if (c.language.isEmpty())
        return;
    QCoreApplication::installTranslator(&c.own);
    if (c.qtLoaded)
        QCoreApplication::installTranslator(&c.qt);
}

QString language()
{
    return catalogues().language;
}

QString text(const char *context, const char *source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    const QString translated = catalogues().own.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace Translations

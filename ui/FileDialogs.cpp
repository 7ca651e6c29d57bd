// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "FileDialogs.h"

#include "TestSeams.h"
#include "files/SaveName.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace FileDialogs {

namespace {
// A save asks about, refuses and returns the name that will really be
// written: the typed name with its ending added (SaveName). Qt's own
// overwrite question would ask about the typed name, so the dialog asks its
// own. A file that exists but may not be written is refused with a warning,
// and the dialog stays open for another name; a folder's name opens the
// folder, as Qt does.
class ZodFileDialog : public QFileDialog
{
public:
    ZodFileDialog(QWidget *parent, const Request &request)
        : QFileDialog(parent, request.title, QString(), qtFilter(request.filter))
        , m_suffix(request.defaultSuffix)
    {
    }

    // The name a save writes; "" until accepted.
    QString chosen() const { return m_chosen; }

    void accept() override
    {
        const QStringList selected = selectedFiles();
        if (acceptMode() != AcceptSave || selected.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QString typed = selected.first();
        if (QFileInfo(typed).isDir()) {
            QFileDialog::accept(); // opens the folder
            return;
        }
        const QString path = SaveName::withSuffix(typed, m_suffix);
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(path);
            return;
        }
        if (info.exists() && !info.isWritable()) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("FileDialogs",
                                            "%1\nThis file is set to read-only.\nTry again with a different file name.")
                    .arg(info.fileName()));
            return;
        }
        if (info.exists()
            && QMessageBox::warning(this, windowTitle(),
                                    QCoreApplication::translate("FileDialogs",
                                                                "%1 already exists.\nDo you want to replace it?")
                                        .arg(info.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
        m_chosen = path;
        QFileDialog::accept();
    }

private:
    QString m_suffix;
    QString m_chosen;
};
} // namespace

QString qtFilter(const QString &commonDialogFilter)
{
    const QStringList parts = commonDialogFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return filters.join(QLatin1String(";;"));
}

QString ask(QWidget *parent, const Request &request)
{
    if (const TestSeams::FileDialogResponder &responder = TestSeams::fileDialogResponder())
        return responder(request);

    ZodFileDialog dialog(parent, request);
    // Qt's own dialog on every desktop, so the rules above always apply.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The question is asked above, about the name really written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return request.save ? dialog.chosen() : dialog.selectedFiles().value(0);
}

} // namespace FileDialogs

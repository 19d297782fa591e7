#include "platform/folder_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>

namespace corvalen {

QFileDialog* DialogFolderPicker::makeDialog(QWidget* parent, const Request& request) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowTitle(request.message);
    dialog->setLabelText(QFileDialog::Accept, request.prompt);
    // Without a folder to start in, the home folder (the process's working folder means nothing to anyone).
    dialog->setDirectory(request.start.isEmpty() ? QDir::homePath() : request.start);
    return dialog;
}

void DialogFolderPicker::choose(QObject* context, const Request& request,
                                std::function<void(std::optional<QString>)> done) {
    // open(), not exec(): the GUI thread keeps its own event loop while the chooser is up.
    QFileDialog* dialog = makeDialog(QApplication::activeWindow(), request);

    QPointer<QObject> receiver(context);
    QObject::connect(dialog, &QFileDialog::finished, context,
                     [dialog, receiver, done = std::move(done)](int result) {
                         if (!receiver) return;
                         const QStringList files = dialog->selectedFiles();
                         if (result == QDialog::Accepted && !files.isEmpty() && !files.first().isEmpty()) {
                             done(files.first());
                         } else {
                             done(std::nullopt);
                         }
                     });
    dialog->open();
}

}  // namespace corvalen

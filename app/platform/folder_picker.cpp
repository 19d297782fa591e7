#include "platform/folder_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace corvalen {

void DialogFolderPicker::choose(QObject* context, const Request& request,
                                std::function<void(std::optional<QString>)> done) {
    // open(), not exec(): the GUI thread keeps its own event loop while the chooser is up.
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowTitle(request.message);
    dialog->setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.start.isEmpty()) dialog->setDirectory(request.start);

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

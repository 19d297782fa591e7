#include "platform/photo_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

#include "support/texts.h"

namespace corvalen {

void DialogPhotoPicker::choose(QObject* context, std::function<void(std::optional<QUrl>)> done) {
    // open(), not exec(): the GUI thread keeps its own event loop while the chooser is up.
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowTitle(Corvalen::tr("Choose a picture for your profile. It stays on this Mac."));
    dialog->setLabelText(QFileDialog::Accept, Corvalen::tr("Use Photo"));
    QStringList types;
    for (const QByteArray& type : QImageReader::supportedMimeTypes()) types << QString::fromLatin1(type);
    dialog->setMimeTypeFilters(types);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));

    QPointer<QObject> receiver(context);
    QObject::connect(dialog, &QFileDialog::finished, context,
                     [dialog, receiver, done = std::move(done)](int result) {
                         if (!receiver) return;
                         const QList<QUrl> urls = dialog->selectedUrls();
                         if (result == QDialog::Accepted && !urls.isEmpty()) {
                             done(urls.first());
                         } else {
                             done(std::nullopt);
                         }
                     });
    dialog->open();
}

}  // namespace corvalen

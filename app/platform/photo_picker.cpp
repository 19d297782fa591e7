#include "platform/photo_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPointer>

#include "support/photo_formats.h"
#include "support/texts.h"

namespace corvalen {

QStringList DialogPhotoPicker::nameFilters() {
    // Qt's own filters from MIME types have no combined entry, so the first type (BMP) would be the
    // default and hide every photo.
    const QMimeDatabase types;
    QStringList each;
    QStringList patterns;
    for (const QByteArray& name : QImageReader::supportedMimeTypes()) {
        // Only what the profile takes: a picture offered here and then refused would only puzzle.
        if (!isPhotoMimeType(name)) continue;
        const QMimeType type = types.mimeTypeForName(QString::fromLatin1(name));
        if (!type.isValid() || type.globPatterns().isEmpty()) continue;
        each << type.filterString();
        for (const QString& pattern : type.globPatterns())
            if (!patterns.contains(pattern)) patterns << pattern;
    }
    if (patterns.isEmpty()) return each;
    return QStringList{Corvalen::tr("All images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')')} +
           each;
}

QFileDialog* DialogPhotoPicker::makeDialog(QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A title, not the sentence another system's chooser shows inside itself: this one has no such place.
    dialog->setWindowTitle(Corvalen::tr("Choose a Profile Photo"));
    dialog->setLabelText(QFileDialog::Accept, Corvalen::tr("Use Photo"));
    const QStringList filters = nameFilters();
    dialog->setNameFilters(filters);
    if (!filters.isEmpty()) dialog->selectNameFilter(filters.first());
    dialog->setDirectory(QDir::homePath());
    return dialog;
}

void DialogPhotoPicker::choose(QObject* context, std::function<void(std::optional<QUrl>)> done) {
    // open(), not exec(): the GUI thread keeps its own event loop while the chooser is up.
    QFileDialog* dialog = makeDialog(QApplication::activeWindow());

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

// What the Profile page's tests put around the page: a photo picker that answers as the test says, and
// pictures made in a temporary folder.
#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/photo_picker.h"
#include "platform/services.h"

namespace profile_fakes {

// Answers with `answer` (nothing: the user cancelled) after the call returns, as a dialog does.
class FakePhotoPicker final : public corvalen::PhotoPicker {
  public:
    std::optional<QUrl> answer;
    int shown = 0;
    // The answers given so far, each counted once its callback has run.
    std::shared_ptr<int> answered = std::make_shared<int>(0);

    void choose(QObject* context, std::function<void(std::optional<QUrl>)> done) override {
        ++shown;
        QMetaObject::invokeMethod(
            context,
            [done = std::move(done), answer = answer, answered = answered] {
                done(answer);
                ++*answered;
            },
            Qt::QueuedConnection);
    }
};

// Puts the picker in and gives the account's full name, so that nothing reads this machine's own.
inline std::function<void(corvalen::Services&)> profileServices(
    std::shared_ptr<FakePhotoPicker> picker, QString account = QStringLiteral("Ada Lovelace")) {
    return [picker = std::move(picker), account = std::move(account)](corvalen::Services& services) {
        services.photoPicker = picker;
        services.accountFullName = [account] { return account; };
    };
}

// A PNG at `path`: a landscape picture, a warm left half and a cool right half with a circle in the
// middle, so that a photo made from it is easy to tell from the initials.
inline QUrl writePicture(const std::string& path, int width = 320, int height = 240) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 146, 74));
    QPainter painter(&image);
    painter.fillRect(width / 2, 0, width - width / 2, height, QColor(62, 120, 200));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 240, 220));
    painter.setPen(Qt::NoPen);
    const int r = std::min(width, height) / 4;
    painter.drawEllipse(QPoint(width / 2, height / 2), r, r);
    painter.end();
    const QString file = QString::fromStdString(path);
    image.save(file, "png");
    return QUrl::fromLocalFile(file);
}

}  // namespace profile_fakes

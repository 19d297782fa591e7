/*
 * Passes paths and text to the desktop opener and the clipboard, and words the message when a
 * folder could not be opened. reveal() and openFolder() hand the opener a callback from
 * folderNotice(), which gets the outcome and stays silent on success.
 */
#include "services/desktop_actions.h"

#include <QFileInfo>
#include <QPointer>

#include <utility>

#include "notify/format.h"
#include "platform/clipboard.h"
#include "platform/desktop_opener.h"
#include "platform/utf8.h"
#include "support/spoken_name.h"
#include "support/texts.h"

namespace corvalen {

DesktopActions::DesktopActions(std::shared_ptr<DesktopOpener> desktop, std::shared_ptr<Clipboard> clipboard,
                               std::string home, QObject* parent)
    : QObject(parent),
      desktop_(std::move(desktop)),
      clipboard_(std::move(clipboard)),
      home_(std::move(home)) {}

void DesktopActions::copy(const QString& text) {
    if (clipboard_) clipboard_->copy(text);
}

void DesktopActions::copyPath(const std::string& path) {
    // Converting invalid UTF-8 to a QString would replace the bad bytes and lose the real path, so
    // such a path goes through viewKey().
    copy(platform::isValidUtf8(path) ? QString::fromStdString(path) : viewKey(path));
}

void DesktopActions::reveal(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')) || !desktop_) return;
    // The notice names the containing folder, "/a" for "/a/b.txt". The empty function sends a
    // failure to the signal.
    desktop_->reveal(path, folderNotice(QFileInfo(path).absolutePath(), {}));
}

void DesktopActions::revealPath(const std::string& path) {
    if (platform::isValidUtf8(path)) reveal(QString::fromStdString(path));
}

void DesktopActions::openFolder(const QString& folder, std::function<void(const QString&)> failed) {
    if (desktop_) desktop_->openFolder(folder, folderNotice(folder, std::move(failed)));
}

std::function<void(bool)> DesktopActions::folderNotice(const QString& folder,
                                                       std::function<void(const QString&)> failed) {
    // The answer may come after this object is destroyed; the guarded pointer is then null, and
    // neither the signal nor the caller's function is used.
    QPointer<DesktopActions> self(this);
    return [self, folder, failed = std::move(failed)](bool opened) {
        if (opened || !self) return;
        const QString where = QString::fromStdString(Format::shortPath(folder.toStdString(), self->home_));
        const QString text =
            Corvalen::tr("Couldn't open the folder. Open %1 in your file manager.").arg(where);
        if (failed) return failed(text);
        emit self->failed(text);
    };
}

}  // namespace corvalen

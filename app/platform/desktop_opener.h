// Hands things over to the desktop: web addresses go to the user's browser, folders to the file manager.
// Only http and https addresses are opened as addresses; anything else (file:, a custom scheme) is
// refused, so that no outside text can make the desktop run a program. Folders are opened only when the
// path names an existing folder by an absolute path. DesktopOpener is what Corvalen uses;
// SystemDesktopOpener is the real one, tests put in fakes. GUI thread; nothing here waits for the desktop.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace corvalen {

class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // Opens `url` in the browser; false when it was refused or could not be handed over.
    virtual bool openUrl(const QUrl& url) = 0;
    // Shows the folder at `path` in the file manager; false when it is not a folder or could not be
    // handed over. Refuses everything unless overridden.
    virtual bool openFolder(const QString& path);
    // Shows the item at `path` selected in its folder in the file manager (the folder itself when the file
    // manager cannot select it); never opens the item. Refuses everything unless overridden.
    virtual bool reveal(const QString& path);

    // Shows the desktop's Trash, whose folder is `trashFolder`, in the file manager, and calls `done` with
    // whether something was opened: at once, or later on this thread when the desktop answers. Opens
    // nothing and calls `done(false)` unless overridden.
    virtual void openTrash(const QString& trashFolder, std::function<void(bool opened)> done);

    static bool isWebAddress(const QUrl& url);
    // An absolute path of an existing folder (links followed).
    static bool isFolder(const QString& path);
};

class SystemDesktopOpener final : public DesktopOpener {
  public:
    bool openUrl(const QUrl& url) override;
    bool openFolder(const QString& path) override;
    // Through org.freedesktop.FileManager1.ShowItems; when no file manager answers, the containing folder.
    bool reveal(const QString& path) override;
    // The file manager's own view of the Trash ("trash:///" through org.freedesktop.FileManager1's
    // ShowFolders); when no file manager answers, the Trash folder itself.
    void openTrash(const QString& trashFolder, std::function<void(bool opened)> done) override;

    static constexpr const char* kTrashView = "trash:///";
};

}  // namespace corvalen

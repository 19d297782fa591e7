// Hands things over to the desktop: web addresses go to the user's browser, folders to the file manager.
// Only http and https addresses are opened as addresses; anything else (file:, a custom scheme) is
// refused, so that no outside text can make the desktop run a program. Folders are opened only when the
// path names an existing folder by an absolute path, and only through a program the desktop has for
// folders: handing a folder to xdg-open "succeeds" even when nothing opens it, so the answer would be a
// false one. DesktopOpener is what Corvalen uses; SystemDesktopOpener is the real one, tests put in fakes.
// GUI thread; nothing here waits for the desktop, the disk or a child process.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace corvalen {

class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // Opens `url` in the browser; false when it was refused or could not be handed over.
    virtual bool openUrl(const QUrl& url) = 0;
    // Shows the folder at `path` in the file manager and calls `done` with whether something opened it:
    // later, on this thread. False when it is not a folder or nothing on the desktop opens folders.
    // Refuses everything unless overridden.
    virtual void openFolder(const QString& path, std::function<void(bool opened)> done);
    // Shows the item at `path` selected in its folder in the file manager (the folder itself when the file
    // manager cannot select it); never opens the item. `done` as for openFolder. Refuses everything
    // unless overridden.
    virtual void reveal(const QString& path, std::function<void(bool opened)> done);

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
    SystemDesktopOpener();
    ~SystemDesktopOpener() override;

    bool openUrl(const QUrl& url) override;
    // Through the desktop's program for folders; without one, org.freedesktop.FileManager1's ShowFolders.
    void openFolder(const QString& path, std::function<void(bool opened)> done) override;
    // Through org.freedesktop.FileManager1.ShowItems; when no file manager answers, the containing folder.
    void reveal(const QString& path, std::function<void(bool opened)> done) override;
    // The file manager's own view of the Trash ("trash:///" through org.freedesktop.FileManager1's
    // ShowFolders); when no file manager answers, the Trash folder itself.
    void openTrash(const QString& trashFolder, std::function<void(bool opened)> done) override;

    // Whether the desktop names a program for folders (`xdg-mime query default inode/directory`). Where
    // xdg-mime is missing nobody can tell, and Qt's own launcher decides. Blocks: off the GUI thread.
    static bool hasFolderHandler();

    static constexpr const char* kTrashView = "trash:///";

  private:
    // Opens an existing folder with the desktop's program for folders, else the file manager on the bus.
    void openCheckedFolder(const QString& path, std::function<void(bool)> done);

    // Receives the answers of the checks that run in the pool; they are dropped once it is gone.
    std::unique_ptr<QObject> context_;
};

}  // namespace corvalen

// What the pages hand to the desktop by a path: the item shown in its folder in the file manager, a folder
// opened, a path or text put on the clipboard. The file manager takes text, which cannot name a file whose
// path is not UTF-8 (it would name another file, or none): such a file is left alone there, and the
// clipboard gets its path escaped, as the command writes it. When nothing could open a folder, `failed`
// says where to look. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace corvalen {

class Clipboard;
class DesktopOpener;

class DesktopActions final : public QObject {
    Q_OBJECT
  public:
    // `home`: folders under it are named from "~" in the failure's text. Either service may be missing
    // (then its actions do nothing).
    DesktopActions(std::shared_ptr<DesktopOpener> desktop, std::shared_ptr<Clipboard> clipboard,
                   std::string home, QObject* parent = nullptr);

    // Clears the clipboard, then puts `text` on it as plain text.
    void copy(const QString& text);
    // The path's bytes, escaped where they are not UTF-8.
    void copyPath(const std::string& path);
    // Shows the item selected in its folder; only for a path that begins with "/".
    void reveal(const QString& path);
    void revealPath(const std::string& path);
    // Opens `folder`. When nothing could, `failed` gets the text that says where it is (by default it is
    // told by the `failed` signal).
    void openFolder(const QString& folder, std::function<void(const QString&)> failed = {});

  signals:
    // A folder could not be shown; `text` says where to look.
    void failed(const QString& text);

  private:
    // What a folder handed to the desktop calls back: the text with `folder` when nothing opened it.
    std::function<void(bool)> folderNotice(const QString& folder, std::function<void(const QString&)> failed);

    std::shared_ptr<DesktopOpener> desktop_;
    std::shared_ptr<Clipboard> clipboard_;
    std::string home_;
};

}  // namespace corvalen

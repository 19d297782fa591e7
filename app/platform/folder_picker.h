// Asks the user for one folder (the Duplicates page's "Choose Folder…"). FolderPicker is what Corvalen
// uses; DialogFolderPicker is the real one (the desktop's folder chooser), tests put in fakes. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace corvalen {

class FolderPicker {
  public:
    // What the chooser says and where it starts.
    struct Request {
        QString prompt;   // the confirm button's text
        QString message;  // the line that says what the folder is for
        QString start;    // the folder it opens in; empty: the home folder
    };

    virtual ~FolderPicker() = default;
    // Shows the chooser (folders only, one of them) and returns at once; `done` is called later on the GUI
    // thread with the chosen folder's path, or nothing when the user cancelled. Nothing is called once
    // `context` is gone.
    virtual void choose(QObject* context, const Request& request,
                        std::function<void(std::optional<QString>)> done) = 0;
};

// A modal folder chooser over the application's windows. Needs a QApplication when it is shown.
class DialogFolderPicker final : public FolderPicker {
  public:
    void choose(QObject* context, const Request& request,
                std::function<void(std::optional<QString>)> done) override;

    // The chooser as choose() shows it, not yet shown; deletes itself once closed.
    static QFileDialog* makeDialog(QWidget* parent, const Request& request);
};

}  // namespace corvalen

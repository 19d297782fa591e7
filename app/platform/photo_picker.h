// Asks the user for one picture for the profile. PhotoPicker is what Corvalen uses; DialogPhotoPicker is
// the real one (the desktop's file chooser), tests put in fakes. GUI thread.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace corvalen {

class PhotoPicker {
  public:
    virtual ~PhotoPicker() = default;
    // Shows the chooser and returns at once; `done` is called later on the GUI thread with the chosen
    // file's URL, or nothing when the user cancelled. Nothing is called once `context` is gone.
    virtual void choose(QObject* context, std::function<void(std::optional<QUrl>)> done) = 0;
};

// A modal file chooser over the application's windows, for the image types a profile photo may come in
// (support/photo_formats.h): one file, no folders, confirmed with "Use Photo", opening in the home folder.
// Needs a QApplication when it is shown.
class DialogPhotoPicker final : public PhotoPicker {
  public:
    void choose(QObject* context, std::function<void(std::optional<QUrl>)> done) override;

    // The chooser as choose() shows it, not yet shown; deletes itself once closed.
    static QFileDialog* makeDialog(QWidget* parent);
    // Every photo type in one filter first (the one chosen), then each type on its own.
    static QStringList nameFilters();
};

}  // namespace corvalen

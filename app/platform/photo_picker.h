// Asks the user for one picture for the profile. PhotoPicker is what Corvalen uses; DialogPhotoPicker is
// the real one (the desktop's file chooser), tests put in fakes. GUI thread.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace corvalen {

class PhotoPicker {
  public:
    virtual ~PhotoPicker() = default;
    // Shows the chooser and returns at once; `done` is called later on the GUI thread with the chosen
    // file's URL, or nothing when the user cancelled. Nothing is called once `context` is gone.
    virtual void choose(QObject* context, std::function<void(std::optional<QUrl>)> done) = 0;
};

// A modal file chooser over the application's windows, for the image types Qt can read: one file, no
// folders, confirmed with "Use Photo". Needs a QApplication when it is shown.
class DialogPhotoPicker final : public PhotoPicker {
  public:
    void choose(QObject* context, std::function<void(std::optional<QUrl>)> done) override;
};

}  // namespace corvalen

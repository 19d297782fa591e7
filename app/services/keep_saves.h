// The Keep list's changes, saved off the GUI thread one after the other: each answer is the whole list as
// saved, so the last change asked for is the one shown. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <set>
#include <string>

#include "storage/store.h"

namespace corvalen {

class KeepSaves final : public QObject {
    Q_OBJECT
  public:
    explicit KeepSaves(Store store, QObject* parent = nullptr);
    // Waits for the saves under way.
    ~KeepSaves() override;

    // Keeps or no longer keeps `path`, by its bytes.
    void set(const std::string& path, bool kept);

  signals:
    // The list as saved.
    void saved(const std::set<std::string>& keep);
    // A save failed; `text` says so, with the reason.
    void failed(const QString& text);

  private:
    Store store_;
    QThreadPool pool_;
};

}  // namespace corvalen

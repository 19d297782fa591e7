// Bringing the main window forward from outside it (the tray's panel): a minimised window is restored,
// a shown one raised and activated, and when there is none one is made. The window system sits behind a
// small interface so that the rule is tested without a desktop. GUI thread.
#pragma once

#include <QPointer>
#include <QWindow>

#include <optional>

#include "route.h"

namespace corvalen {

class AppModel;

class WindowSystem {
  public:
    enum class MainWindow { none, shown, minimised };

    virtual ~WindowSystem() = default;
    // The state of the first window whose name starts with "main" and that can come forward.
    virtual MainWindow mainWindow() const = 0;
    virtual void restore() = 0;
    virtual void raise() = 0;
    // Makes a main window (there was none to bring forward).
    virtual void open() = 0;
    virtual void activate() = 0;
};

// The application's own windows. `main`: the main window when it is known; otherwise it is looked for by
// its name each time.
class QtWindowSystem final : public WindowSystem {
  public:
    explicit QtWindowSystem(QWindow* main = nullptr) : main_(main) {}

    MainWindow mainWindow() const override;
    void restore() override;
    void raise() override;
    void open() override;
    void activate() override;

  private:
    // The main window, shown or not.
    QWindow* find(bool shownOnly) const;

    QPointer<QWindow> main_;
};

// Sets `route` on the model first when one is given (the same route again notifies nothing), then brings
// the main window forward.
void present(WindowSystem& windows, AppModel* model = nullptr, std::optional<Route> route = std::nullopt);

}  // namespace corvalen

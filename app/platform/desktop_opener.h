// Hands things over to the desktop: web addresses go to the user's browser. Only http and https addresses
// are opened; anything else (file:, a custom scheme) is refused. DesktopOpener is what Corvalen uses;
// SystemDesktopOpener is the real one, tests put in fakes. GUI thread.
#pragma once

#include <QUrl>

namespace corvalen {

class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // Opens `url` in the browser; false when it was refused or could not be handed over.
    virtual bool openUrl(const QUrl& url) = 0;

    static bool isWebAddress(const QUrl& url);
};

class SystemDesktopOpener final : public DesktopOpener {
  public:
    bool openUrl(const QUrl& url) override;
};

}  // namespace corvalen

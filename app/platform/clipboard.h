// The desktop's clipboard, for the views' Copy buttons. Every copy empties the clipboard first and then
// puts the text on it as plain text, so nothing of an earlier copy (another type, a selection) stays
// beside it. Clipboard is what Corvalen uses; SystemClipboard is the real one, tests put in fakes. GUI
// thread.
#pragma once

#include <QString>

namespace corvalen {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;

    // Clears, then sets `text`.
    void copy(const QString& text) {
        clear();
        setText(text);
    }
};

// The application's general clipboard (not the X11 selection). Needs the application object.
class SystemClipboard final : public Clipboard {
  public:
    void clear() override;
    void setText(const QString& text) override;
};

}  // namespace corvalen

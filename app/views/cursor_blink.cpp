#include "views/cursor_blink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace corvalen::CursorBlink {

namespace {

// Lives with the application object: wakes the blink on input, stills it once the input has rested.
class Limiter : public QObject {
  public:
    explicit Limiter(QObject* application) : QObject(application) {
        pace_ = QGuiApplication::styleHints()->cursorFlashTime();
        rest_.setSingleShot(true);
        rest_.setInterval(kTimeoutMs);
        connect(&rest_, &QTimer::timeout, this, [this] { setBlinking(false); });
        rest_.start();
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::FocusIn:
                rest_.start();
                if (!blinking_) setBlinking(true);
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void setBlinking(bool blinking) {
        blinking_ = blinking;
        QGuiApplication::styleHints()->setCursorFlashTime(blinking ? pace_ : 0);
        // A field reads the pace when its cursor is shown: the one with the focus is told at once (its
        // cursor stays on while still).
        QObject* field = QGuiApplication::focusObject();
        if (field && field->property("cursorVisible").toBool()) {
            field->setProperty("cursorVisible", false);
            field->setProperty("cursorVisible", true);
        }
    }

    int pace_ = 0;
    bool blinking_ = true;
    QTimer rest_;
};

}  // namespace

void limit() {
    static bool limited = false;
    auto* application = QCoreApplication::instance();
    if (limited || !application || QGuiApplication::styleHints()->cursorFlashTime() <= 0) return;
    limited = true;
    new Limiter(application);
}

}  // namespace corvalen::CursorBlink

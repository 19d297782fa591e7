// A mark a view puts among its items to make its costly parts (a list's rows) after the window has shown
// the rest of it: `passed` turns true once the window it is in has presented a frame since it came into
// it, or after kFallbackMs without a frame (a window not drawn at all). The frame's signal may come from
// the render thread; it is taken on the GUI thread through a queued call. GUI thread only.
//   AfterFirstFrame { id: shown }
//   ListView { model: shown.passed ? page.rows : null }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>

namespace corvalen {

class AfterFirstFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)

  public:
    static constexpr int kFallbackMs = 400;

    explicit AfterFirstFrame(QQuickItem* parent = nullptr);
    ~AfterFirstFrame() override;

    bool passed() const { return passed_; }

  signals:
    void passedChanged();

  protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

  private:
    void watch(QQuickWindow* window);
    void pass();

    bool passed_ = false;
    QMetaObject::Connection swapped_;
    QTimer fallback_;
};

}  // namespace corvalen

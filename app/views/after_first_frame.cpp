#include "views/after_first_frame.h"

#include <QQuickWindow>

namespace corvalen {

AfterFirstFrame::AfterFirstFrame(QQuickItem* parent) : QQuickItem(parent) {
    fallback_.setSingleShot(true);
    fallback_.setInterval(kFallbackMs);
    connect(&fallback_, &QTimer::timeout, this, &AfterFirstFrame::pass);
    // Made inside a window already: the scene change came before this class's override could see it.
    if (window()) watch(window());
}

AfterFirstFrame::~AfterFirstFrame() {
    disconnect(swapped_);
}

void AfterFirstFrame::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) watch(data.window);
}

void AfterFirstFrame::watch(QQuickWindow* window) {
    disconnect(swapped_);
    if (passed_ || !window) return;
    // Queued: the render thread emits it, and this object may be gone by the time the call would run.
    swapped_ =
        connect(window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::pass, Qt::QueuedConnection);
    fallback_.start();
    window->update();
}

void AfterFirstFrame::pass() {
    if (passed_) return;
    disconnect(swapped_);
    fallback_.stop();
    passed_ = true;
    emit passedChanged();
}

}  // namespace corvalen

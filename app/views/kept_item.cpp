#include "views/kept_item.h"

#include <QtQml/qqml.h>
#include <QHash>
#include <QPair>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace corvalen {

namespace {

using KeptKey = QPair<const QQuickWindow*, QString>;

// The kept items of every window; an entry whose item is gone is made again.
QHash<KeptKey, QPointer<QQuickItem>>& kept() {
    static QHash<KeptKey, QPointer<QQuickItem>> items;
    return items;
}

// Where a kept item waits while no host shows it: the window's content item, unless the whole window is
// being taken down (its content item has left it already).
QQuickItem* stowPlace(const QQuickItem* host) {
    QQuickWindow* win = host->window();
    QQuickItem* content = win ? win->contentItem() : nullptr;
    return content && content->window() == win ? content : nullptr;
}

// How long the window must have drawn nothing before a warm-up starts.
constexpr int kStillMs = 100;

}  // namespace

KeptItem::KeptItem(QQuickItem* parent) : QQuickItem(parent) {
    still_.setSingleShot(true);
    still_.setInterval(kStillMs);
    connect(&still_, &QTimer::timeout, this, [this] {
        disconnect(stillWait_);
        stillWait_ = {};
        // A page may have shown the kept item meanwhile: it is made and drawn then, and stays where it is.
        const QQuickWindow* win = window();
        if (win && kept().value({win, key_}))
            finishWarmUp();
        else
            adopt();
    });
}

KeptItem::~KeptItem() {
    disconnect(frameWait_);
    disconnect(stillWait_);
    disconnect(syncWait_);
    disconnect(drawnWait_);
    // Still in the window here: the kept item leaves with its resources only if nobody takes it back.
    QQuickItem* place = stowPlace(this);
    if (shown_ && shown_->parentItem() == this && place) {
        shown_->setVisible(false);
        shown_->setParentItem(place);
    }
}

void KeptItem::setKey(const QString& key) {
    if (key == key_) return;
    key_ = key;
    emit keyChanged();
}

void KeptItem::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    emit sourceChanged();
}

void KeptItem::setWarmUp(bool warmUp) {
    if (warmUp == warmUp_) return;
    warmUp_ = warmUp;
    emit warmUpChanged();
    schedule();
}

void KeptItem::componentComplete() {
    QQuickItem::componentComplete();
    schedule();
}

void KeptItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window) schedule();
}

void KeptItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (shown_) shown_->setSize(newGeometry.size());
}

void KeptItem::releaseResources() {
    // Called as this host leaves the window, before its children do: the kept item must be elsewhere in
    // the window by then, or it would lose what makes it worth keeping.
    handBack();
    QQuickItem::releaseResources();
}

void KeptItem::schedule() {
    QQuickWindow* win = window();
    if (!win || !isComponentComplete() || shown_ || key_.isEmpty() || source_.isEmpty()) return;
    if (warmUp_ && warmed_) return;
    const QPointer<QQuickItem> existing = kept().value({win, key_});
    if (existing) {
        // Made (and drawn) by a host that showed it already: nothing left to prepare.
        if (warmUp_)
            finishWarmUp();
        else
            adopt();
        return;
    }
    if (frameWait_ || stillWait_) return;
    if (warmUp_) {
        // Not while the window is busy drawing (a scan's progress, a page coming in): after its last frame.
        stillWait_ = connect(
            win, &QQuickWindow::frameSwapped, &still_, [this] { still_.start(); }, Qt::QueuedConnection);
        still_.start();
        return;
    }
    frameWait_ = connect(
        win, &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(frameWait_);
            frameWait_ = {};
            adopt();
        },
        Qt::QueuedConnection);
    win->update();
}

void KeptItem::adopt() {
    QQuickWindow* win = window();
    if (!win || shown_) return;
    QPointer<QQuickItem>& slot = kept()[{win, key_}];
    if (!slot) {
        QQmlEngine* engine = qmlEngine(this);
        if (!engine) return;
        QQmlComponent component(engine, source_, QQmlComponent::PreferSynchronous);
        QObject* object = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item) {
            qWarning("KeptItem: %s: %s", qPrintable(source_.toString()), qPrintable(component.errorString()));
            delete object;
            return;
        }
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        // Owned by the window's content item, so it outlives every host.
        item->setParent(win->contentItem());
        item->setParentItem(this);
        component.completeCreate();
        slot = item;
    }
    QQuickItem* item = slot;
    if (auto* other = qobject_cast<KeptItem*>(item->parentItem()); other && other != this) {
        other->shown_ = nullptr;
        emit other->itemChanged();
    }
    item->setParentItem(this);
    item->setPosition(QPointF(0, 0));
    item->setSize(size());
    item->setVisible(true);
    shown_ = item;
    emit itemChanged();
    if (warmUp_) awaitDrawn();
}

void KeptItem::awaitDrawn() {
    QQuickWindow* win = window();
    if (!win) return;
    // Read on the render thread as each frame swaps: only a frame synchronised after this point carries
    // the item. (A frame synchronised before it can still be drawing now.)
    auto synced = std::make_shared<std::atomic<bool>>(false);
    auto drawn = std::make_shared<std::atomic<bool>>(false);
    syncWait_ = connect(
        win, &QQuickWindow::afterSynchronizing, win, [synced] { synced->store(true); }, Qt::DirectConnection);
    drawnWait_ = connect(
        win, &QQuickWindow::frameSwapped, win,
        [synced, drawn] {
            if (synced->load()) drawn->store(true);
        },
        Qt::DirectConnection);
    const auto queued = std::make_shared<QMetaObject::Connection>();
    *queued = connect(
        win, &QQuickWindow::frameSwapped, this,
        [this, drawn, queued] {
            if (!drawn->load()) return;
            disconnect(*queued);
            finishWarmUp();
        },
        Qt::QueuedConnection);
}

void KeptItem::finishWarmUp() {
    disconnect(syncWait_);
    disconnect(drawnWait_);
    syncWait_ = drawnWait_ = {};
    handBack();
    if (warmed_) return;
    warmed_ = true;
    emit warmedChanged();
}

void KeptItem::handBack() {
    disconnect(frameWait_);
    frameWait_ = {};
    disconnect(stillWait_);
    stillWait_ = {};
    still_.stop();
    if (!shown_) return;
    QQuickItem* item = shown_;
    shown_ = nullptr;
    QQuickItem* place = stowPlace(this);
    if (item->parentItem() == this && place) {
        item->setVisible(false);
        item->setParentItem(place);
    }
    emit itemChanged();
}

}  // namespace corvalen

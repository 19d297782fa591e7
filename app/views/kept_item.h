// An item made once per window and kept while the pages that show it come and go: the host places it over
// itself while the host is in the window, and hands it back to the window, hidden, before the host leaves.
// For parts whose first showing is costly to make again (a 3D scene: its render targets and pipelines live
// as long as the item stays in the window). The kept item is made from `source` in the engine's root
// context, so it binds to nothing of the page: the host gives it what it shows through its properties.
// It is made one frame after the host first shows, so the page around it appears at once.
// A host with `warmUp` set only prepares it: once its window has drawn and then stood still for a moment, it
// makes the kept item (unless one is made already), shows it through one drawn frame and hands it back, so
// the first real showing finds what its first drawing makes (a 3D scene's shaders, pipelines and render
// targets) made already. Such a host is placed out of sight by its page. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace corvalen {

class KeptItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    // Names the kept item within the window; hosts of the same key share one.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // The kept item while this host shows it; null before it is made and after it was handed back.
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_PROPERTY(bool warmUp READ warmUp WRITE setWarmUp NOTIFY warmUpChanged)
    // True once a warm-up host has had the kept item drawn and handed it back (or found it made already).
    Q_PROPERTY(bool warmed READ warmed NOTIFY warmedChanged)

  public:
    explicit KeptItem(QQuickItem* parent = nullptr);
    ~KeptItem() override;

    QString key() const { return key_; }
    void setKey(const QString& key);
    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QQuickItem* item() const { return shown_; }
    bool warmUp() const { return warmUp_; }
    void setWarmUp(bool warmUp);
    bool warmed() const { return warmed_; }

  signals:
    void keyChanged();
    void sourceChanged();
    void itemChanged();
    void warmUpChanged();
    void warmedChanged();

  protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void releaseResources() override;

  private:
    // Asks for the kept item once the window has drawn a frame with this host.
    void schedule();
    void adopt();
    // Gives the kept item back to the window, hidden, while this host is still in it.
    void handBack();
    // A warm-up host: hands the kept item back once a frame synchronised after it was shown has swapped.
    void awaitDrawn();
    void finishWarmUp();

    QString key_;
    QUrl source_;
    QPointer<QQuickItem> shown_;
    QMetaObject::Connection frameWait_;
    bool warmUp_ = false;
    bool warmed_ = false;
    // Restarted by every frame the window swaps: its end is the still moment a warm-up waits for.
    QTimer still_;
    QMetaObject::Connection stillWait_;
    QMetaObject::Connection syncWait_;
    QMetaObject::Connection drawnWait_;
};

}  // namespace corvalen

// Where the keyboard's focus goes in the detail area, so that a screen reader always has something to read
// and Tab goes on from where the user was.
// - enter(): after a change of page the focus goes into the new page: onto the control the page gives the
//   focus itself (Large Files' table), else onto the page's heading (`heading`, the detail area's title).
// - Focus that falls off a control of the page because the control went away (the bottom bar's "Move to
//   Trash" hidden once the move is done, a row removed with what it showed, the rows of a list made anew)
//   is put on a control that stays: in the page's `focusHome` (a property of the page's root item, the
//   list it shows; the page itself without one) the first control at or below where the lost one was,
//   else the last above it; the first one in sight when the lost control was outside the home (the bottom
//   bar); the home itself when it holds none and a screen reader can read it (Large Files' table); else
//   the heading. Focus the user moved elsewhere, and a page that is replaced, are left alone.
//   FocusKeeper { area: pageLoader; heading: title }
// One check per change of the window's focus, queued; nothing per item of the page. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVector>

#include <optional>

namespace corvalen {

class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // What holds the page (a Loader: its `item` is the page).
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(QQuickItem* heading READ heading WRITE setHeading NOTIFY headingChanged)

  public:
    explicit FocusKeeper(QObject* parent = nullptr);

    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);
    QQuickItem* heading() const { return heading_; }
    void setHeading(QQuickItem* heading);

    Q_INVOKABLE void enter();

    // The control below `home` that takes the focus in place of one lost at the scene height `lostTop`
    // (none: the lost one was outside `home`): see above. Null when `home` holds none.
    static QQuickItem* successor(QQuickItem* home, std::optional<double> lostTop);

  signals:
    void areaChanged();
    void headingChanged();

  private slots:
    void followWindow();
    void focusMoved();

  private:
    void settle();
    QQuickItem* page() const;
    QQuickItem* home(QQuickItem* page) const;
    bool fell(QQuickItem* now) const;
    void track(QQuickItem* now);
    void recover();
    bool focusHeading();

    QPointer<QQuickItem> area_;
    QPointer<QQuickItem> heading_;
    QMetaObject::Connection focusConnection_;
    bool queued_ = false;

    // The control of the page that had the focus last, what held it, its page and where it stood.
    bool tracking_ = false;
    QPointer<QQuickItem> last_;
    QVector<QPointer<QQuickItem>> holders_;
    QPointer<QQuickItem> page_;
    std::optional<double> top_;
    // The page the last check met.
    QPointer<QQuickItem> seen_;
};

}  // namespace corvalen

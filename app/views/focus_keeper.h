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
//   Before places, names: each control of the home is known by the object names from it up to the home
//   (with its accessible name and description when it has no object name), and the order the controls
//   stood in at the last check is kept. The lost control made anew under the same names (a row of a list
//   made anew, a copy whose keeper changed) takes the focus back; else the first control that still
//   stands after the first one that went (the row now in the moved row's place; for a lost control outside
//   the home, the first of the home's that went), else the last one before it. A control whose
//   `changesFiles` holds (a move to the Trash, an Undo) is never given the focus for one that went: one
//   key from moving what the user did not choose; nor is a text field, where the keys that follow (Ctrl+Z
//   among them) would edit its text.
//   A control in a row of a list (ListView, GridView: list_rows.h) is known by its row too: a list makes only
//   the rows near its sight, and one made anew starts again from its top. When such a control went and the
//   list changed meanwhile (made anew, rows put in or taken out; a row let go of only because the list was
//   scrolled away from it is the user's doing), the list is asked for the row now in the lost one's place:
//   the lost row itself while it is still listed, else the first listed after it (by the rows' keys as
//   they stood; by place in a list without keys), else the last before it. That row is made and brought
//   into sight, and its control named as the lost one was (its names within the row, the row's key in them
//   read as the other row's; for a lost control outside the home, the lost row's control Tab reaches
//   first) takes the focus; a row without one is passed over for the next, and when none has it, the
//   first control of the row in the place. With none at all, the list goes back to where it was. A control
//   that stands in no row is chosen among the others as above.
// - A control hidden with the focus on it (a bar's button that hides the bar, pressed with Space) counts as
//   gone: Qt Quick leaves the focus on it and tells nothing, so the focused control's visibility is watched.
//   One outside the page (the toolbar's, a banner's) hands the focus into the page as enter() puts it.
//   FocusKeeper { area: pageLoader; heading: title }
// One check per change of the window's focus, queued; nothing per item of the page but, when a list lost a
// control, one read of its rows' keys. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVector>

#include <map>
#include <optional>

#include "views/list_rows.h"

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

    // What a control below `home` is known by across a list made anew: see above. Empty when nothing
    // names it.
    // With `detailed`, its accessible description too (see namesOf).
    static QString nameOf(const QQuickItem* control, const QQuickItem* home, bool detailed = false);
    // The names of `controls`, each told apart by its description where its object names name several.
    static QStringList namesOf(const QList<QQuickItem*>& controls, const QQuickItem* home);

  signals:
    void areaChanged();
    void headingChanged();

  private slots:
    void followWindow();
    void focusMoved();
    void listChanged();

  private:
    void settle();
    QQuickItem* page() const;
    QQuickItem* home(QQuickItem* page) const;
    bool fell(QQuickItem* now) const;
    void track(QQuickItem* now);
    void recover();
    // The control that takes the focus by the names kept (see above), or null.
    // `interim`: put where it was put by its place before, nothing having gone since.
    QQuickItem* byName(QQuickItem* home, bool& interim) const;
    bool focusHeading();
    // Keeps the order of the home's controls (see order_), where they stand in lists' rows, and the keys of
    // the rows around them; `last` the one that has the focus (null: none of them), and watches the lists.
    void remember(QQuickItem* home, QQuickItem* last);
    // The control in the row now in the place of the one order_[from] stood in (see above), or null;
    // `scrolled` when its list was scrolled to look at rows (the controls it made before may be gone);
    // `keys` the lists' keys read so far in this look, shared with it.
    QQuickItem* inRows(qsizetype from, bool& scrolled,
                       std::map<const QQuickItem*, list_rows::Keys>& keys) const;

    QPointer<QQuickItem> area_;
    QPointer<QQuickItem> heading_;
    QMetaObject::Connection focusConnection_;
    // The control with the focus hidden with it (Qt Quick leaves the focus on a control hidden under it, and
    // says nothing): checked as a change of focus.
    QMetaObject::Connection hiddenConnection_;
    bool queued_ = false;

    // The control of the page that had the focus last, what held it, its page and where it stood.
    bool tracking_ = false;
    QPointer<QQuickItem> last_;
    QVector<QPointer<QQuickItem>> holders_;
    QPointer<QQuickItem> page_;
    std::optional<double> top_;
    // The page the last check met.
    QPointer<QQuickItem> seen_;
    // The names of the home's controls in the order they stood at the last check in the page, of the last
    // control (empty outside the home), and where it stood among them (-1: outside the home).
    QStringList order_;
    QPointer<QQuickItem> orderPage_;
    QString lastName_;
    qsizetype lastAt_ = -1;
    // Where each control of order_ stood in a list's rows (no view: in none), with its names within the row.
    // `reach`: where Tab reaches it among the home's controls.
    struct Placed {
        QPointer<QQuickItem> view;
        int row = -1;
        QVariant key;
        QString name;
        qsizetype reach = -1;
    };
    QVector<Placed> places_;
    // The keys of a list's rows from `first` on, around the rows made then: where the rows after and before
    // a lost one are looked for.
    struct Around {
        QPointer<QQuickItem> view;
        int first = 0;
        QVariantList keys;
    };
    QVector<Around> around_;
    // Whether one of those lists was made anew, or had rows put in or taken out, since then.
    QVector<QMetaObject::Connection> listConnections_;
    bool listsChanged_ = false;
    // The control the focus was put on by its place while nothing of the home had gone yet (a bar hidden
    // before the list loses the rows moved), and its name: the order from before is kept meanwhile, so
    // that the rows' going still puts the focus in their place.
    QPointer<QQuickItem> interim_;
    QString interimName_;
};

}  // namespace corvalen

// The keyboard's focus around a dialog or sheet (a Qt Quick Controls Popup), the same for every one of them:
// - as it opens, the focus goes onto its `initial` control (the button Return presses, or what the dialog
//   names), told to a screen reader as a change of focus inside the dialog, which reads the dialog's title
//   and question on the way in; an `initial` shown but disabled for now (a sheet's Move to Trash while its
//   search runs) takes it as it turns usable, unless the user went to another control meanwhile, so the
//   dialog starts on the same control every time; without an `initial` at all, the first control Tab
//   reaches inside it;
// - Tab and Shift+Tab go round the controls inside it while it is open (the popup is a fence of the focus
//   chain);
// - as it closes, the focus goes back to where it was before it opened, when that control is still there
//   and usable and nothing else took the focus meanwhile (a control that went away with what the dialog
//   did is left to the page's FocusKeeper).
//   Dialog { id: dialog; DialogFocus { dialog: dialog; initial: acceptButton } }
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace corvalen {

class DialogFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The popup (a Dialog); its `opened` and `closed` are followed.
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    Q_PROPERTY(QQuickItem* initial READ initial WRITE setInitial NOTIFY initialChanged)

  public:
    explicit DialogFocus(QObject* parent = nullptr);

    QObject* dialog() const { return dialog_; }
    void setDialog(QObject* dialog);
    QQuickItem* initial() const { return initial_; }
    void setInitial(QQuickItem* initial);

    // The control that had the focus before the dialog opened, while it is open.
    QQuickItem* returnTo() const { return returnTo_; }

  signals:
    void dialogChanged();
    void initialChanged();

  private slots:
    void aboutToShow();
    void visibleChanged();
    void closed();

  private:
    QQuickItem* popupItem() const;
    QQuickWindow* window() const;
    void enter();
    void giveBack();

    QPointer<QObject> dialog_;
    QPointer<QQuickItem> initial_;
    QPointer<QQuickItem> returnTo_;
    bool queued_ = false;
    // The initial control was disabled as the dialog opened: it takes the focus as it turns usable.
    QMetaObject::Connection awaited_;
};

}  // namespace corvalen

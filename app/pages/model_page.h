// The base of every object that QML hands the app model (`model: App`): the page objects, their list
// models and the window's views. It holds the model and the connections made to it and its controllers;
// every change of model drops them all, then calls the subclass's attach hook with the new model (null for
// none), which connects again with watch() and refreshes what the object shows. It also asks the tools
// store for a tool page's inventory.
//
// ModelListPage is the same for an object that is itself a list model. Derive with the full name
// (`public corvalen::ModelPage`): Qt's QML type registrar finds a base class only by it, and without the
// base the QML tools know none of the page's inherited properties. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

#include "route.h"

namespace corvalen {

class AppModel;

// What both bases hold: the model, the connections to drop at its next change, and a queued tool load.
class ModelLink {
  public:
    AppModel* model() const;
    // Takes `model` and drops every kept connection; false (and nothing done) when it is the one held.
    bool take(AppModel* model);
    void keep(QMetaObject::Connection connection) { connections_.push_back(std::move(connection)); }
    // Asks the tools store for `route`'s inventory once the running event is over (a reset of the store
    // ends before the new load starts); the requests of one event make one load, and the store skips it
    // when it holds the inventory of the current report. Dropped with `owner`.
    void requestTool(QObject* owner, Route route);

  private:
    QPointer<AppModel> model_;
    std::vector<QMetaObject::Connection> connections_;
    bool toolQueued_ = false;
};

// What both bases add to their Qt class `Self`: the model, the attach hook, watch() and requestTool().
template <class Self>
class ModelLinked {
  public:
    AppModel* model() const { return link_.model(); }

  protected:
    ModelLinked() = default;
    virtual ~ModelLinked() = default;

    // After each change of model, the connections to the old one already gone; before modelChanged.
    virtual void attach(AppModel* model) { (void)model; }

    // Connects until the next change of model.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void watch(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot) {
        link_.keep(QObject::connect(sender, signal, receiver, std::move(slot)));
    }
    template <typename Sender, typename Signal, typename Functor>
    void watch(const Sender* sender, Signal signal, Functor functor) {
        link_.keep(QObject::connect(sender, signal, self(), std::move(functor)));
    }

    void requestTool(Route route) { link_.requestTool(self(), route); }

    // The model's change: false when `model` is the one held; else the hook has run.
    bool relink(AppModel* model) {
        if (!link_.take(model)) return false;
        attach(model);
        return true;
    }

  private:
    Self* self() { return static_cast<Self*>(this); }

    ModelLink link_;
};

class ModelPage : public QObject, public ModelLinked<ModelPage> {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(corvalen::AppModel* model READ model WRITE setModel NOTIFY modelChanged)

  public:
    void setModel(AppModel* model) {
        if (relink(model)) emit modelChanged();
    }

  signals:
    void modelChanged();

  protected:
    explicit ModelPage(QObject* parent = nullptr) : QObject(parent) {}
};

class ModelListPage : public QAbstractListModel, public ModelLinked<ModelListPage> {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(corvalen::AppModel* model READ model WRITE setModel NOTIFY modelChanged)

  public:
    void setModel(AppModel* model) {
        if (relink(model)) emit modelChanged();
    }

  signals:
    void modelChanged();

  protected:
    explicit ModelListPage(QObject* parent = nullptr) : QAbstractListModel(parent) {}
};

}  // namespace corvalen

// A tool page's request for its inventory: made once the running event is over (a reset of the tools store
// ends before the new load starts), and several requests within one event make one load. The store skips
// the load when it has the inventory for the current report already. GUI thread only.
#pragma once

#include <QObject>

#include "route.h"

namespace corvalen {

class AppModel;

class ToolLoad {
  public:
    // `owner` is the page that holds this request; a queued load is dropped with it.
    ToolLoad(QObject* owner, Route route) : owner_(owner), route_(route) {}

    void request(AppModel* model);

  private:
    QObject* owner_;
    Route route_;
    bool queued_ = false;
};

}  // namespace corvalen

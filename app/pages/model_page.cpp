/*
 * Ties a page to one model at a time, dropping its old connections on each change and folding a
 * burst of tool requests into one queued load.
 */
#include "pages/model_page.h"

#include "app_model.h"

namespace corvalen {

AppModel* ModelLink::model() const {
    return model_;
}

bool ModelLink::take(AppModel* model) {
    if (model == model_) return false;
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    connections_.clear();
    model_ = model;
    return true;
}

void ModelLink::requestTool(QObject* owner, Route route) {
    if (toolQueued_) return;
    toolQueued_ = true;
    QMetaObject::invokeMethod(
        owner,
        [this, route] {
            // Cleared first, so a request made during the load queues again.
            toolQueued_ = false;
            if (model_) model_->loadTool(route, false);
        },
        Qt::QueuedConnection);
}

}  // namespace corvalen

/*
 * Puts off a page's loadTool() call until the event loop runs again, folding requests made
 * meanwhile into one.
 */
#include "pages/tool_load.h"

#include <QPointer>

#include "app_model.h"

namespace corvalen {

void ToolLoad::request(AppModel* model) {
    if (queued_ || !model) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        owner_,
        [this, model = QPointer<AppModel>(model)] {
            // Cleared before the load, so a request made during it is queued anew.
            queued_ = false;
            if (model) model->loadTool(route_, false);
        },
        Qt::QueuedConnection);
}

}  // namespace corvalen

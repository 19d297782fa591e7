// The Overview over the page fixture, at the default size and at the smallest.
#include "screens/page_scenes.h"

namespace overview_screens {

using namespace corvalen::testing;

void report(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("overview"))) return;
    shot.save(f, QStringLiteral("report"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("report-small"));
}

CORVALEN_PAGE_SCENE("overview", report)

}  // namespace overview_screens

// The System Data page with every kind of part the engine lists (sizes from a report in which each part
// has one, two local snapshots and swap in use): a command, Cleanup groups, the Disk Map button, hints, parts
// the system frees itself, one without an action; at 1240x820 and 980x640.
#include "pages/system_data_page.h"
#include "pages/system_data_report.h"
#include "screens/page_scenes.h"
#include "tools/system_data_scanner.h"

namespace system_data_screens {

using namespace corvalen;
using namespace corvalen::testing;

SystemDataPage* loaded(PageShot& shot, PageFixture& f) {
    SystemDataPage* page = nullptr;
    shot.waitFor(
        [&] { return (page = f.find<SystemDataPage>(QStringLiteral("systemDataPage"))) && page->hasParts(); },
        QStringLiteral("system data: no parts"));
    return page && page->hasParts() ? page : nullptr;
}

void scrollTo(PageFixture& f, double fraction) {
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.systemData"))) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end * fraction));
    }
}

void mixed(PageShot& shot) {
    PageFixture f;
    f.toolsSeams.systemParts = [report = systemDataReport(f.home)](const ScanReport&, std::optional<int64_t>,
                                                                   std::optional<int64_t>) {
        return SystemDataScanner::parts(report, 2, 2'147'483'648);
    };
    if (!shot.open(f, QStringLiteral("systemData")) || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("parts"));
    scrollTo(f, 1);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("parts-end"));
    f.window->resize(PageShot::kSmallestSize);
    scrollTo(f, 0);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("parts-small"));
    scrollTo(f, 0.5);
    shot.settle(f, 400);
    shot.save(f, QStringLiteral("parts-small-middle"));
}

CORVALEN_PAGE_SCENE("systemData", mixed)

}  // namespace system_data_screens

// The System Data page of a Linux machine with every part (sizes from a report in which each part has one,
// Docker's folder unreadable, a swap file partly in use): commands, the Cleanup group, hints, the part the
// system frees itself, parts without an action; at 1240x820 and 980x640, in the English (Linux) table
// people read.
#include "fixtures/system_data_tree.h"
#include "pages/system_data_page.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"
#include "tools/linux_system_data.h"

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

// The parts of a Linux machine with every part.
void withLinuxParts(PageFixture& f) {
    f.toolsSeams.systemParts = [report = linuxSystemDataReport(f.home)](const ScanReport&,
                                                                        const LinuxSystemData::Figures&) {
        return LinuxSystemData::parts(report, linuxSystemFigures());
    };
}

void scrollTo(PageFixture& f, double fraction) {
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.systemData"))) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end * fraction));
    }
}

void mixed(PageShot& shot) {
    LanguageTables tables(QStringLiteral("en"));
    if (tables.loaded != QStringLiteral("en")) return shot.fail(QStringLiteral("the English table"));
    PageFixture f;
    withLinuxParts(f);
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

// The top of the page at the smallest size in German and Japanese: the title and the header's figure.
void languages(PageShot& shot) {
    if (shot.scheme() != QStringLiteral("light")) return;
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("ja")}) {
        LanguageTables tables(language);
        if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
        PageFixture f;
        withLinuxParts(f);
        if (!shot.open(f, QStringLiteral("systemData"), PageShot::kSmallestSize) || !loaded(shot, f)) return;
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("parts-small-") + language);
    }
}

CORVALEN_PAGE_SCENE("systemData", mixed)
CORVALEN_PAGE_SCENE("systemData-languages", languages)

}  // namespace system_data_screens

// The Overview and Cleanup pages in German and Japanese (light), to look at for cut or overflowing texts,
// at the default size and the smallest; and every page, Settings and the tray's panel in German, to read
// whether the chosen language reaches the dates, sizes and help too.
#include <QQuickItem>

#include "route.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"

namespace languages_screens {

using namespace corvalen;
using namespace corvalen::testing;

void inLanguage(PageShot& shot, const QString& language) {
    if (shot.scheme() != QStringLiteral("light")) return;
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    for (const char* route : {"overview", "cleanup"}) {
        for (const QSize size : {PageShot::kDefaultSize, PageShot::kSmallestSize}) {
            PageFixture f;
            if (!shot.open(f, QString::fromLatin1(route), size)) return;
            shot.settle(f);
            const QString state =
                language + (size == PageShot::kSmallestSize ? QStringLiteral("-smallest") : QString());
            shot.save(f, state);
        }
    }
}

void everyPage(PageShot& shot, const QString& language) {
    if (shot.scheme() != QStringLiteral("light")) return;
    LanguageTables tables(language);
    if (tables.loaded != language) return shot.fail(QStringLiteral("the tables of ") + language);
    PageFixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    if (!shot.open(f, QStringLiteral("overview"))) return;
    for (Route route : Route::allCases()) {
        if (!f.showPage(route.id())) return shot.fail(QStringLiteral("no page ") + route.id());
        // The inventories a page asks for come in.
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("in-") + language);
    }
    if (QQuickWindow* settings = f.openSettings()) {
        PageFixture::waitForFrame(settings);
        shot.save(settings, QStringLiteral("settings"), QStringLiteral("in-") + language);
        settings->close();
    }
    if (QQuickWindow* panel = f.openTrayPanel()) {
        PageFixture::waitForFrame(panel);
        shot.save(panel, QStringLiteral("tray"), QStringLiteral("in-") + language);
        panel->close();
    }
}

CORVALEN_PAGE_SCENE("languages-de", [](PageShot& shot) { inLanguage(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("languages-ja", [](PageShot& shot) { inLanguage(shot, QStringLiteral("ja")); })
CORVALEN_PAGE_SCENE("languages-every-page-de", [](PageShot& shot) { everyPage(shot, QStringLiteral("de")); })

}  // namespace languages_screens

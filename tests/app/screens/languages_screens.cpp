// The Overview and Cleanup pages in German and Japanese (light), to look at for cut or overflowing texts,
// at the default size and the smallest.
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

CORVALEN_PAGE_SCENE("languages-de", [](PageShot& shot) { inLanguage(shot, QStringLiteral("de")); })
CORVALEN_PAGE_SCENE("languages-ja", [](PageShot& shot) { inLanguage(shot, QStringLiteral("ja")); })

}  // namespace languages_screens

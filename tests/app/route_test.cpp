// The pages: their fixed order, raw values, titles and symbols, the two sidebar sections, the glyph table,
// and the sidebar's list model.
#include <QtTest/QtTest>

#include <set>

#include "route.h"
#include "route_list_model.h"
#include "support/app_test.h"
#include "support/symbols.h"
#include "support/test_translator.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace corvalen {
// For QCOMPARE's messages.
char* toString(const Route& route) {
    // QCOMPARE frees the returned buffer with delete[], so this hands on the fresh array from
    // QTest::toString and not a pointer into the id's own storage.
    return QTest::toString(route.id());
}
}  // namespace corvalen

namespace route_test {

class RouteTest : public QObject {
    Q_OBJECT

  private slots:
    void theTableInOrder() {
        struct Row {
            const char* id;
            const char* title;
            const char* symbol;
        };
        // Rows are matched by position with allCases(), so a new or moved page needs its row at
        // the same index here.
        const Row rows[] = {
            {"overview", "Overview", "gauge.with.dots.needle.67percent"},
            {"cleanup", "Cleanup", "sparkles"},
            {"map", "Disk Map", "chart.pie"},
            {"largeFiles", "Large Files", "doc.text.magnifyingglass"},
            {"history", "History", "clock.arrow.circlepath"},
            {"aiModels", "AI Models", "brain"},
            {"projects", "Projects", "folder.badge.gearshape"},
            {"duplicates", "Duplicates", "doc.on.doc"},
            {"apps", "Apps", "xmark.app"},
            {"docker", "Docker", "shippingbox"},
            {"systemData", "System Data", "gearshape.2"},
            {"agents", "AI Agents", "terminal"},
            {"help", "Help", "questionmark.circle"},
            {"whatsNew", "What's New", "megaphone"},
            {"profile", "Profile", "person.crop.circle"},
        };
        const auto& all = Route::allCases();
        // A failed QCOMPARE returns from the test, so with unequal sizes the loop below never
        // reads past the end of rows.
        QCOMPARE(all.size(), std::size(rows));
        for (size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].id(), QString::fromLatin1(rows[i].id));
            QCOMPARE(all[i].title(), QString::fromLatin1(rows[i].title));
            QCOMPARE(all[i].symbol(), QString::fromLatin1(rows[i].symbol));
            QVERIFY(Route::fromRaw(rows[i].id) == all[i]);
            // Every page's symbol has a glyph of the icon font, in its private use area.
            const QString glyph = all[i].glyph();
            // One UTF-16 unit means no surrogate pair, and the check also guards at(0) below
            // against an empty string.
            QCOMPARE(glyph.size(), 1);
            QVERIFY(glyph.at(0).unicode() >= 0xe000);
        }
        QCOMPARE(all.front(), Route(Route::overview));
    }

    void rawValuesAreExact() {
        QVERIFY(Route::fromRaw("map") == Route(Route::map));
        // Near misses of real ids: wrong case, hyphens for camel case, empty, and a space on
        // either side. Parsing neither trims nor folds case.
        for (const char* text : {"Overview", "large-files", "whats-new", "", " map", "map "})
            QVERIFY2(!Route::fromRaw(text), text);
    }

    void theSectionsCoverEveryPageOnce() {
        // The outer parentheses keep the commas in the braced list from being read as extra macro
        // arguments. Vector equality checks the order as well as the members.
        QVERIFY((std::vector<Route>(Route::main().begin(), Route::main().end()) ==
                 std::vector<Route>{Route::overview, Route::cleanup, Route::map, Route::largeFiles,
                                    Route::history}));
        QVERIFY((std::vector<Route>(Route::tools().begin(), Route::tools().end()) ==
                 std::vector<Route>{Route::aiModels, Route::projects, Route::duplicates, Route::apps,
                                    Route::docker, Route::systemData, Route::agents}));
        // A multiset keeps repeats, which a set would hide: 5 main pages, 7 tools and the 3 pages
        // outside both sections make 15.
        std::multiset<Route::Case> seen;
        for (Route route : Route::main()) seen.insert(route.value());
        for (Route route : Route::tools()) seen.insert(route.value());
        for (Route route : {Route::help, Route::whatsNew, Route::profile}) seen.insert(route.value());
        QCOMPARE(seen.size(), Route::kCount);
        // The total alone is not enough: one page listed twice and another left out would still
        // give 15, but their counts would be 2 and 0.
        for (Route route : Route::allCases()) QCOMPARE(seen.count(route.value()), size_t(1));
    }

    void titlesGoThroughTheMainTable() {
        TestTranslator translator;
        translator.add("Corvalen", "Disk Map", {QStringLiteral("Speicherkarte"), {}});
        QCOMPARE(Route(Route::map).title(), QStringLiteral("Speicherkarte"));
        // The id stays the same under translation, so fromRaw can still parse it in every
        // language.
        QCOMPARE(Route(Route::map).id(), QStringLiteral("map"));
        // The translator has no entry for this title, so the English source text comes back.
        QCOMPARE(Route(Route::agents).title(), QStringLiteral("AI Agents"));
    }

    void everyPageHasAGlyph() {
        for (Route route : Route::allCases()) {
            QVERIFY2(hasSymbol(route.symbol()), qPrintable(route.symbol()));
            QCOMPARE(route.glyph(), symbolGlyph(route.symbol()));
        }
        // A fixed code point, because the comparison in the loop would still hold if both lookups
        // changed together.
        QCOMPARE(Route(Route::map).glyph(), QString(QChar(0xe6c4)));
    }

    void theListModel() {
        RouteListModel tools(Route::tools());
        QCOMPARE(tools.rowCount(), 7);
        QCOMPARE(tools.count(), 7);
        // Roles are looked up by name, so the test does not depend on their numbers.
        const QHash<int, QByteArray> roles = tools.roleNames();
        const QModelIndex first = tools.index(0);
        QCOMPARE(tools.data(first, roles.key("routeId")).toString(), QStringLiteral("aiModels"));
        QCOMPARE(tools.data(first, roles.key("title")).toString(), QStringLiteral("AI Models"));
        QCOMPARE(tools.data(first, roles.key("symbol")).toString(), QStringLiteral("brain"));
        QCOMPARE(tools.data(first, roles.key("glyph")).toString(), Route(Route::aiModels).glyph());
        QCOMPARE(tools.data(first, roles.key("route")).value<Route>(), Route(Route::aiModels));
        // Rows run from 0 to 6, so 7 is the first index past the end.
        QVERIFY(!tools.data(tools.index(7), roles.key("title")).isValid());
        QCOMPARE(tools.indexOf(QStringLiteral("agents")), 6);
        // A real page, but from the main section: indexOf searches only the list this model was
        // given.
        QCOMPARE(tools.indexOf(QStringLiteral("map")), -1);
        QCOMPARE(tools.indexOf(QStringLiteral("nonsense")), -1);
        QCOMPARE(tools.routeAt(1), Route(Route::projects));
        // An index out of range falls back to overview, although this list does not contain it.
        QCOMPARE(tools.routeAt(99), Route(Route::overview));

        // Without an argument the model holds all the pages, so the last row is 14.
        RouteListModel all;
        QCOMPARE(all.rowCount(), 15);
        QCOMPARE(all.routeAt(14), Route(Route::profile));
    }
};

CORVALEN_APP_TEST(RouteTest)
}  // namespace route_test

#include "route_test.moc"

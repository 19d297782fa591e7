// The Disk Map's navigation over the page fixture's report: adopting the scan controller's layout, zooming
// with its animation, going up, opening, the rings' pointer, focus requests from other pages (served at
// once, or when the layout comes), a new layout clearing the hover and the selection, a request that waits
// for the newer report's layout, the stored mode, and the header's and the list's actions.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <numbers>

#include "pages/map_navigator.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/settings_folder.h"
#include "support/settings_writer.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_navigator_test {

// A navigator over the fixture's model, its first layout adopted.
bool showing(PageFixture& f, MapNavigator& navigator) {
    if (!f.openModel()) return false;
    navigator.setModel(f.model.get());
    return QTest::qWaitFor([&] { return navigator.hasLayout(); }, kTryTimeout);
}

// Drives this thread's animations by hand while it lives: their time moves only when the test steps it,
// however fast or slow the machine is.
class SteppedAnimations : public QAnimationDriver {
  public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    qint64 elapsed() const override { return now_; }
    // Lets animations started since the last step join first (they do so from the event loop).
    void step(qint64 ms) {
        QCoreApplication::processEvents();
        now_ += ms;
        advance();
    }

  private:
    qint64 now_ = 0;
};

int32_t indexOf(const MapNavigator& navigator, const std::string& path) {
    return navigator.layout()->indexOf(path);
}

// The point in ring `ring` of a 600 x 600 area that shows position `pos` of the circle in the window.
QPointF ringPoint(const MapNavigator& navigator, double pos, int ring) {
    const RingGeometry g = RingGeometry::of(600, 600);
    const RingWindow& w = navigator.window();
    const double angle = (pos - w.x0) / (w.x1 - w.x0) * 2 * std::numbers::pi;
    const double distance = g.hole + g.ring * (ring - 0.5);
    return {300 + distance * std::sin(angle), 300 - distance * std::cos(angle)};
}

// Saves the fixture's report again, scanned `minutes` later, and loads it: a new report for the map.
double rescan(PageFixture& f, double minutes) {
    ScanReport report = f.savedReport();
    report.date += minutes * 60;
    f.store.save(report, Store::File::report);
    f.model->scanner()->load();
    return report.date;
}

class MapNavigatorTest : public QObject {
    Q_OBJECT

  private slots:
    void adoptsTheLayoutOnce() {
        PageFixture f;
        MapNavigator navigator;
        QSignalSpy layouts(&navigator, &MapNavigator::layoutChanged);
        QVERIFY(showing(f, navigator));
        QCOMPARE(navigator.focus(), 0);
        QCOMPARE(navigator.window(), RingWindow());
        QCOMPARE(navigator.shownWindow(), RingWindow());
        QCOMPARE(navigator.shownLayoutDate(), std::optional<double>(PageFixture::kScanned));
        QCOMPARE(layouts.size(), 1);
        QCOMPARE(navigator.layout()->arcs()[0].size, f.savedReport().tree.size);

        // Loading the same report again keeps the page where it is.
        const int32_t home = indexOf(navigator, f.home);
        navigator.zoom(home, false);
        QSignalSpy events(f.model->scanner(), &ScanController::scanEvent);
        f.model->scanner()->load();
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(navigator.focus(), home);
        QCOMPARE(layouts.size(), 1);
    }

    void zoomMovesTheFocusAtOnceAndTheWindowIn500ms() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t home = indexOf(navigator, f.home);
        const auto& arc = navigator.layout()->arcs()[static_cast<size_t>(home)];
        QSignalSpy frames(&navigator, &MapNavigator::shownWindowChanged);

        SteppedAnimations time;
        navigator.zoom(home, true);
        // The focus, the target window, the header and the list follow at once; the drawn window moves.
        QCOMPARE(navigator.focus(), home);
        QCOMPARE(navigator.window(), RingWindow::of(arc));
        QCOMPARE(navigator.title(), QStringLiteral("home"));
        QCOMPARE(navigator.childList()->count(), static_cast<int>(navigator.layout()->children(home).size()));
        QVERIFY(navigator.isAnimating());
        QCOMPARE(navigator.shownWindow(), RingWindow());
        for (int i = 0; i < 5; ++i) time.step(50);
        const RingWindow middle = navigator.shownWindow();
        QVERIFY(middle.depth > 0.2 && middle.depth < arc.depth - 0.2);
        QVERIFY(navigator.isAnimating());
        for (int i = 0; i < 5; ++i) time.step(50);
        QVERIFY(!navigator.isAnimating());
        QCOMPARE(navigator.shownWindow(), RingWindow::of(arc));
        QVERIFY(frames.size() > 3);

        // Without animation the window is there at once.
        navigator.zoom(0, false);
        QVERIFY(!navigator.isAnimating());
        QCOMPARE(navigator.shownWindow(), RingWindow());
    }

    void zoomUpAndOpen() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t documents = indexOf(navigator, f.path("Documents"));
        const int32_t notes = indexOf(navigator, f.path("Documents/notes.txt"));
        QVERIFY(navigator.opens(documents));

        // Every zoom clears the hover and the city's selection.
        navigator.setHoverIndex(documents);
        navigator.select(documents);
        navigator.open(documents);
        QCOMPARE(navigator.focus(), documents);
        QCOMPARE(navigator.hoverIndex(), -1);
        QCOMPARE(navigator.selected(), std::nullopt);
        QVERIFY(navigator.canGoUp());

        // A leaf opens nothing.
        if (notes != documents) {
            navigator.open(notes);
            QCOMPARE(navigator.focus(), documents);
        }
        navigator.goUp();
        QCOMPARE(navigator.focus(), navigator.layout()->arcs()[static_cast<size_t>(documents)].parent);

        // Up at the root zooms to the root again: focus 0, hover cleared.
        navigator.zoom(0, false);
        navigator.setHoverIndex(documents);
        QVERIFY(!navigator.canGoUp());
        navigator.goUp();
        QCOMPARE(navigator.focus(), 0);
        QCOMPARE(navigator.hoverIndex(), -1);
        // Indexes that are no arcs change nothing.
        navigator.zoom(-1, false);
        navigator.zoom(navigator.layout()->count(), false);
        QCOMPARE(navigator.focus(), 0);
    }

    void ringsPointer() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const SunburstLayout& layout = *navigator.layout();
        const int32_t movies = indexOf(navigator, f.path("Movies"));
        navigator.zoom(movies, false);
        // A file arc: hovering names it, a click changes nothing.
        int32_t file = -1;
        for (int32_t child : layout.children(movies))
            if (layout.arcs()[static_cast<size_t>(child)].kind == DiskNode::Kind::file) file = child;
        QVERIFY(file > 0);
        const auto& arc = layout.arcs()[static_cast<size_t>(file)];
        const QPointF onFile = ringPoint(navigator, (arc.x0 + arc.x1) / 2, 1);
        navigator.hoverRings(onFile.x(), onFile.y(), 600, 600);
        QCOMPARE(navigator.hoverIndex(), file);
        QCOMPARE(navigator.centerTitle(), QString::fromStdString(std::string(arc.name)));
        navigator.clickRings(onFile.x(), onFile.y(), 600, 600);
        QCOMPARE(navigator.focus(), movies);
        // Outside the rings and in the hole the hover is cleared; a click outside does nothing.
        navigator.hoverRings(2, 2, 600, 600);
        QCOMPARE(navigator.hoverIndex(), -1);
        navigator.clickRings(2, 2, 600, 600);
        QCOMPARE(navigator.focus(), movies);
        // A click in the hole goes up one level.
        navigator.clickRings(300, 300, 600, 600);
        QCOMPARE(navigator.focus(), layout.arcs()[static_cast<size_t>(movies)].parent);
        // A click on a folder arc opens it.
        const auto& folder = layout.arcs()[static_cast<size_t>(movies)];
        navigator.zoom(folder.parent, false);
        const QPointF onMovies = ringPoint(navigator, (folder.x0 + folder.x1) / 2, 1);
        navigator.clickRings(onMovies.x(), onMovies.y(), 600, 600);
        QCOMPARE(navigator.focus(), movies);
    }

    void requestsFromOtherPages_data() {
        QTest::addColumn<QString>("asked");  // relative to the home; "/Nowhere/else" as it is
        QTest::addColumn<QString>("shown");
        QTest::newRow("a folder") << ".cache"
                                  << ".cache";
        QTest::newRow("a file: its folder") << "Movies/Family Holiday 2024 (4K).mp4"
                                            << "Movies";
        QTest::newRow("a path below what the map knows") << "Music/Albums/Nowhere/deeper"
                                                         << "Music/Albums";
        QTest::newRow("nothing of it") << "/Nowhere/else"
                                       << "/";
    }

    void requestsFromOtherPages() {
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        const auto full = [](PageFixture& f, const QString& relative) {
            return relative.startsWith(QLatin1Char('/')) ? relative : f.qpath(relative.toStdString());
        };
        // Asked while the map is on screen: served at once, animated, and cleared.
        {
            PageFixture f;
            MapNavigator navigator;
            QVERIFY(showing(f, navigator));
            f.model->showOnMap(full(f, asked));
            QCOMPARE(navigator.path(navigator.focus()), full(f, shown));
            QVERIFY(navigator.isAnimating());
            QCOMPARE(f.model->mapFocusRequest(), std::nullopt);
        }
        // Asked before the page came and while its layout was being built: served on adoption, at once.
        {
            PageFixture f;
            QVERIFY(f.openModel());
            f.model->showOnMap(full(f, asked));
            MapNavigator navigator;
            navigator.setModel(f.model.get());
            QVERIFY(!navigator.hasLayout());
            QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(full(f, asked).toStdString()));
            QTRY_VERIFY(navigator.hasLayout());
            QCOMPARE(navigator.path(navigator.focus()), full(f, shown));
            QVERIFY(!navigator.isAnimating());
            QCOMPARE(f.model->mapFocusRequest(), std::nullopt);
        }
    }

    void aNewLayoutClearsTheHoverAndTheSelection() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t library = indexOf(navigator, f.path("Library"));
        navigator.zoom(library, false);
        const int32_t child = navigator.layout()->children(library).front();
        navigator.setHoverIndex(child);
        navigator.select(child);
        QSignalSpy hovers(&navigator, &MapNavigator::hoverChanged);

        const double date = rescan(f, 5);
        QTRY_COMPARE(navigator.shownLayoutDate(), std::optional<double>(date));
        // Back at the root, with nothing hovered or selected: the old indexes are meaningless now.
        QCOMPARE(navigator.focus(), 0);
        QCOMPARE(navigator.hoverIndex(), -1);
        QCOMPARE(navigator.selected(), std::nullopt);
        QCOMPARE(hovers.size(), 1);
        QCOMPARE(navigator.centerTitle(), navigator.volumeName());
        for (int row = 0; row < navigator.childList()->rowCount(); ++row)
            QVERIFY(!navigator.childList()
                         ->data(navigator.childList()->index(row), MapChildModel::HighlightedRole)
                         .toBool());
    }

    void aRequestWaitsForTheNewerReportsLayout() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const QString caches = f.qpath(".cache");
        // The request comes right after the new report, while its layout is still being built: the old
        // layout is on screen, and serving it there would be undone by the adoption a moment later.
        bool asked = false;
        connect(f.model->scanner(), &ScanController::reportChanged, &navigator, [&] {
            if (asked) return;
            asked = true;
            f.model->showOnMap(caches);
            QCOMPARE(navigator.focus(), 0);
            QVERIFY(f.model->mapFocusRequest().has_value());
        });
        const double date = rescan(f, 5);
        QTRY_COMPARE(navigator.shownLayoutDate(), std::optional<double>(date));
        QVERIFY(asked);
        QCOMPARE(navigator.path(navigator.focus()), caches);
        QCOMPARE(f.model->mapFocusRequest(), std::nullopt);
    }

    void deletedDataShowTheBuildingState() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        navigator.setHoverIndex(1);
        f.model->deleteScanData();
        QTRY_VERIFY(!navigator.hasLayout());
        QCOMPARE(navigator.hoverIndex(), -1);
        QCOMPARE(navigator.childList()->rowCount(), 0);
        // Nothing to navigate, and a request waits.
        navigator.goUp();
        navigator.zoom(0, true);
        f.model->showOnMap(f.qpath("Library"));
        QVERIFY(f.model->mapFocusRequest().has_value());
    }

    void modeIsKept() {
        SettingsFolder settings;
        {
            MapNavigator navigator;
            QCOMPARE(navigator.modeText(), QStringLiteral("rings"));
            QSignalSpy changes(&navigator, &MapNavigator::modeChanged);
            navigator.setModeText(QStringLiteral("blocks"));
            navigator.setModeText(QStringLiteral("blocks"));
            navigator.setModeText(QStringLiteral("pie"));
            QCOMPARE(changes.size(), 1);
            QCOMPARE(navigator.modeText(), QStringLiteral("blocks"));
            flushSettings();
            QCOMPARE(Preferences().text(QStringLiteral("map.mode")),
                     std::optional<QString>(QStringLiteral("blocks")));
            MapNavigator next;
            QCOMPARE(next.mode(), MapMode::blocks);
            Preferences().setValue(QStringLiteral("map.mode"), QStringLiteral("treemap"));
            MapNavigator fallback;
            QCOMPARE(fallback.mode(), MapMode::rings);
        }
        // The modes in picker order, with their titles and symbols.
        MapNavigator navigator;
        QStringList ids, titles, symbols;
        for (const QVariant& mode : navigator.modes()) {
            ids << mode.toMap().value(QStringLiteral("id")).toString();
            titles << mode.toMap().value(QStringLiteral("title")).toString();
            symbols << mode.toMap().value(QStringLiteral("symbol")).toString();
        }
        QCOMPARE(ids, (QStringList{"rings", "blocks", "city"}));
        QCOMPARE(titles, (QStringList{"Rings", "Blocks", "3D City"}));
        QCOMPARE(symbols, (QStringList{"chart.pie", "square.grid.3x3.square", "building.2"}));
    }

    void switchingTheModeKeepsTheFocusAndRecoloursTheList() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t home = indexOf(navigator, f.home);
        navigator.zoom(home, false);
        const QColor ringsColour = navigator.childList()->rows().at(1).color;
        navigator.setMode(MapMode::blocks);
        QCOMPARE(navigator.focus(), home);
        QCOMPARE(navigator.window(), RingWindow::of(navigator.layout()->arcs()[static_cast<size_t>(home)]));
        QVERIFY(navigator.childList()->rows().at(1).color != ringsColour);
    }

    void headerAndListActions() {
        PageFixture f;
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t caches = indexOf(navigator, f.path(".cache"));
        navigator.zoom(caches, false);
        QCOMPARE(static_cast<size_t>(navigator.chips().size()), navigator.layout()->ancestors(caches).size());
        QCOMPARE(navigator.chips().front().toMap().value(QStringLiteral("title")).toString(),
                 navigator.volumeName());
        QCOMPARE(navigator.volumeName(), QString::fromStdString(f.savedReport().disk.volumeName));
        QVERIFY(navigator.folderActions());

        navigator.copyPath(caches);
        QCOMPARE(f.clipboard->text, std::optional<QString>(f.qpath(".cache")));
        navigator.reveal(caches);
        QCOMPARE(f.desktop->revealed.back(), f.qpath(".cache"));
        // The preview is for files only.
        navigator.quickLook(caches);
        QVERIFY(f.model->quickLookURL().isEmpty());
        const int32_t movie = indexOf(navigator, f.path("Movies/Family Holiday 2024 (4K).mp4"));
        navigator.quickLook(movie);
        QCOMPARE(f.model->quickLookURL(),
                 QUrl::fromLocalFile(f.qpath("Movies/Family Holiday 2024 (4K).mp4")));

        // A row's hover: leaving a row clears only its own hover.
        navigator.enterRow(5);
        navigator.enterRow(6);
        navigator.leaveRow(5);
        QCOMPARE(navigator.hoverIndex(), 6);
        navigator.leaveRow(6);
        QCOMPARE(navigator.hoverIndex(), -1);
    }

    // Two folders whose names are not UTF-8 show alike (U+FFFD): the header, its chips, the drawing's element
    // and the list read them apart, and the actions name that very folder or file (the clipboard as the
    // command writes it; the file manager and the preview, whose text could not name it, not at all).
    void namesShownAlikeReadApartAndAreActedOnByTheirBytes() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) {
            for (const char* name : {"r\xe9sum\xe9", "r\xe8sum\xe8"})
                f.tree.file(std::string("Alike/") + name + "/clip.mov", 300 * 1024);
        };
        PageFixture f(options);
        MapNavigator navigator;
        QVERIFY(showing(f, navigator));
        const int32_t alike = indexOf(navigator, f.path("Alike"));
        const std::string e9 = f.path("Alike/r\xe9sum\xe9"), e8 = f.path("Alike/r\xe8sum\xe8");
        QVERIFY(alike > 0 && indexOf(navigator, e9) != indexOf(navigator, e8));

        navigator.zoom(alike, false);
        QStringList rows, elements;
        for (const MapChildRow& row : navigator.childList()->rows()) rows << row.accessibleName;
        for (const QVariant& child : navigator.accessibleChildren())
            elements << child.toMap().value("label").toString();
        for (const QStringList& names : {rows, elements}) {
            QVERIFY2(names.size() == 2 && names[0] != names[1], qPrintable(names.join(u'|')));
            for (const QString& name : names)
                QVERIFY2(name.startsWith(QStringLiteral("r\\xe")), qPrintable(name));
        }

        QString shownTitle;
        for (const auto& [path, spoken] : {std::pair{e9, QStringLiteral("r\\xe9sum\\xe9")},
                                           std::pair{e8, QStringLiteral("r\\xe8sum\\xe8")}}) {
            const int32_t folder = indexOf(navigator, path);
            navigator.zoom(folder, false);
            if (shownTitle.isEmpty()) shownTitle = navigator.title();
            QCOMPARE(navigator.title(), shownTitle);
            QCOMPARE(navigator.spokenTitle(), spoken);
            QCOMPARE(navigator.chips().back().toMap().value(QStringLiteral("spokenTitle")).toString(),
                     spoken);
            QVERIFY2(navigator.accessibleLabel().contains(spoken), qPrintable(navigator.accessibleLabel()));

            f.clipboard->text.reset();
            navigator.copyPath(folder);
            QCOMPARE(f.clipboard->text, std::optional<QString>(f.qpath("Alike/") + spoken));
            f.desktop->revealed.clear();
            navigator.reveal(folder);
            QVERIFY(f.desktop->revealed.empty());
            f.model->setQuickLookURL(QUrl());
            navigator.quickLook(indexOf(navigator, path + "/clip.mov"));
            QVERIFY(f.model->quickLookURL().isEmpty());
        }
    }
};

CORVALEN_APP_TEST(MapNavigatorTest)
}  // namespace map_navigator_test

#include "map_navigator_test.moc"

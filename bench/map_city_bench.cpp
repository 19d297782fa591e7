// map_city_bench [--runs N]: the rebuild of the Disk Map's 3D city for a folder of 200 children of sizes
// over five orders of magnitude (so 90 boxes stand), on the calling thread:
//   - the scene: the 90 largest children squarified, their colours, heights and labels;
//   - the view: a View3D whose Repeater3D makes one Model per box with its material, as the city does,
//     switched from one focus's 90 boxes to another's (every old Model destroyed, every new one made).
//     The GPU's drawing is not timed (it depends on the driver, not on us). The rebuild is timed by the
//     wall clock and by the thread's processor time (what it costs where no one else loads the machine).
// Prints one JSON line, then each figure beside its budget. Needs a platform plugin: run with
// `QT_QPA_PLATFORM=offscreen taskset -c 2 build/bench/map_city_bench`.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "pages/map_city.h"

using namespace corvalen;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the calling thread: on a machine others load, the wall clock also counts the time
// spent waiting for a core.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

DiskNode generate(std::mt19937_64& random) {
    std::lognormal_distribution<double> size(16, 2.3);
    std::vector<DiskNode> children;
    int64_t total = 0;
    for (int i = 0; i < 200; ++i) {
        const auto bytes = static_cast<int64_t>(size(random)) + 1;
        total += bytes;
        children.emplace_back("child-folder-with-a-long-name-" + std::to_string(i), bytes, 1, 0,
                              i % 3 ? DiskNode::Kind::folder : DiskNode::Kind::file, std::vector<DiskNode>{});
    }
    return DiskNode("/", total, 0, 0, DiskNode::Kind::folder, std::move(children));
}

QVariantList boxesOf(const CityScene& scene) {
    QVariantList boxes;
    for (const auto& box : scene.boxes)
        boxes.push_back(QVariantMap{{"arcIndex", box.index},
                                    {"boxX", box.x},
                                    {"boxZ", box.z},
                                    {"boxWidth", box.width},
                                    {"boxLength", box.length},
                                    {"boxHeight", box.height},
                                    {"boxColor", box.color}});
    return boxes;
}

const char* kView = R"(
import QtQuick
import QtQuick3D
View3D {
    id: root
    width: 1000; height: 700
    property var boxes: []
    PerspectiveCamera { z: 215 }
    DirectionalLight {}
    Repeater3D {
        objectName: "boxes"
        model: root.boxes
        delegate: Model {
            required property var modelData
            source: "#Cube"
            pickable: true
            position: Qt.vector3d(modelData.boxX * 100, modelData.boxHeight * 50, modelData.boxZ * 100)
            scale: Qt.vector3d(modelData.boxWidth, modelData.boxHeight, modelData.boxLength)
            materials: PrincipledMaterial { baseColor: modelData.boxColor; roughness: 0.5 }
        }
    }
}
)";

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int runs = 50;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

    std::mt19937_64 random(20251215);
    const SunburstLayout first(generate(random));
    const SunburstLayout second(generate(random));

    std::vector<double> scene;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const CityScene built = cityScene(run % 2 ? second : first, 0, run % 4 < 2);
        scene.push_back(millisecondsSince(start));
        if (built.boxes.size() != static_cast<size_t>(kCityBoxLimit)) {
            std::fprintf(stderr, "expected %d boxes, got %zu\n", kCityBoxLimit, built.boxes.size());
            return 1;
        }
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kView, QUrl(QStringLiteral("qrc:/map_city_bench.qml")));
    std::unique_ptr<QObject> view(component.create());
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const QVariantList boxes[2] = {boxesOf(cityScene(first, 0, false)), boxesOf(cityScene(second, 0, false))};
    view->setProperty("boxes", boxes[0]);
    std::vector<double> rebuild;
    std::vector<double> rebuildCpu;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const double cpu = threadMilliseconds();
        const CityScene built = cityScene(run % 2 ? first : second, 0, false);
        view->setProperty("boxes", boxesOf(built));
        rebuildCpu.push_back(threadMilliseconds() - cpu);
        rebuild.push_back(millisecondsSince(start));
    }
    QObject* repeater = view->findChild<QObject*>(QStringLiteral("boxes"));
    const int models = repeater ? repeater->property("count").toInt() : -1;

    std::printf(
        "{\"boxes\":%d,\"runs\":%d,\"scene_ms_median\":%.4f,\"scene_ms_max\":%.4f,"
        "\"rebuild_ms_median\":%.3f,\"rebuild_ms_max\":%.3f,\"rebuild_cpu_ms_median\":%.3f,"
        "\"rebuild_cpu_ms_max\":%.3f,\"models\":%d}\n",
        kCityBoxLimit, runs, median(scene), largest(scene), median(rebuild), largest(rebuild),
        median(rebuildCpu), largest(rebuildCpu), models);
    std::printf("%-34s %10s %10s %10s\n", "figure", "median", "max", "budget");
    std::printf("%-34s %10.4f %10.4f %10s\n", "scene of 90 boxes (ms)", median(scene), largest(scene), "-");
    std::printf("%-34s %10.3f %10.3f %10s\n", "city rebuilt, 90 Models (ms)", median(rebuild),
                largest(rebuild), "30");
    std::printf("%-34s %10.3f %10.3f %10s\n", "  of it on the thread's CPU (ms)", median(rebuildCpu),
                largest(rebuildCpu), "30");
    return 0;
}

// look_gallery OUTPUT_FOLDER: draws every shared view, in its usual and its awkward states (long names,
// empty values, small sizes), in the light and in the dark scheme, and saves each picture as
// gallery-light.png and gallery-dark.png in OUTPUT_FOLDER. Settings and home are temporary folders.
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>

#include "entry.h"
#include "fixtures/temp_dir.h"
#include "views/theme.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

using namespace corvalen;

namespace {

// Lets animations settle and a few frames pass before the picture is taken.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: look_gallery OUTPUT_FOLDER\n");
        return 2;
    }
    testing::TempDir root;
    testing::isolateUserFolders(root.path());
    testing::isolateLocale();

    QGuiApplication app(argc, argv);
    Entry::nameApplication();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    Theme* theme = Theme::instance();
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;

    int failures = 0;
    for (const char* scheme : {"light", "dark"}) {
        theme->setAppearance(QString::fromLatin1(scheme));
        settle(2500);
        const QImage picture = window->grabWindow();
        const QString path = output + QStringLiteral("/gallery-%1.png").arg(QLatin1String(scheme));
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "look_gallery: could not save %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    Theme::flushSettings();
    return failures == 0 ? 0 : 1;
}

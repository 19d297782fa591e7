#include "entry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <cstring>

#include "app_model.h"
#include "platform/process_priority.h"
#include "platform/services.h"
#include "services/background_agent.h"
#include "services/preferences.h"
#include "support/translations.h"
#include "views/theme.h"

namespace corvalen::Entry {

bool isBackgroundScan(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], kBackgroundScan) == 0) return true;
    }
    return false;
}

int main(int argc, char** argv) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(Preferences::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(Preferences::kApplication));
    // Before anything reads a setting, in both lives.
    Preferences().migrateLegacyDefaults();
    if (isBackgroundScan(argc, argv)) return runBackgroundScan(argc, argv);
    return runWindowed(argc, argv);
}

int runBackgroundScan(int argc, char** argv) {
    // First, so that every thread started later inherits the lowered priority.
    platform::lowerProcessPriority();
    // Nothing of Widgets or Quick: no display needed.
    QCoreApplication app(argc, argv);
    installTranslations(interfaceLocale(Preferences().language()));
    BackgroundAgent agent(Services::standard(QCoreApplication::applicationFilePath()));
    QObject::connect(&agent, &BackgroundAgent::finished, &app, [] { QCoreApplication::exit(0); });
    agent.start();
    app.exec();
    return 0;
}

int runWindowed(int argc, char** argv) {
    QApplication app(argc, argv);
    // The palette and the symbol font before the first window; first of all, while the application's
    // palette is still the platform's, which "Automatic" falls back on.
    Theme::instance();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    installTranslations(interfaceLocale(Preferences().language()));
    // Made before the engine and gone after it: QML's `App` is this one model.
    AppModel model(Services::standard(QCoreApplication::applicationFilePath()));
    AppModel::setQmlInstance(&model);
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvalen/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    return app.exec();
}

}  // namespace corvalen::Entry

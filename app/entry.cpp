#include "entry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include "app_delegate.h"
#include "app_model.h"
#include "pages/app_icons.h"
#include "platform/app_launcher.h"
#include "platform/process_priority.h"
#include "platform/quit_signals.h"
#include "platform/relauncher.h"
#include "platform/services.h"
#include "platform/single_instance.h"
#include "services/background_agent.h"
#include "services/notifier.h"
#include "services/quit_gate.h"
#include "shell.h"
#include "support/preferences.h"
#include "support/product.h"
#include "support/texts.h"
#include "support/translations.h"
#include "views/accessible_actions.h"
#include "views/cursor_blink.h"
#include "views/file_icons.h"
#include "views/theme.h"

namespace corvalen::Entry {

bool isBackgroundScan(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], kBackgroundScan) == 0) return true;
    }
    return false;
}

void nameApplication() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(Preferences::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(Preferences::kApplication));
}

void prepareLook() {
    Theme::instance();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

bool loadMainWindow(QQmlApplicationEngine& engine) {
    // Where the module's own files are; Qt 6.4 does not look there by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A screen reader's press on a button clicks it (Qt 6.4 alone does not).
    installAccessibleActions();
    // A still window draws nothing, also with a text field's cursor in it.
    CursorBlink::limit();
    // File-type icons for every list of files; the engine owns the provider.
    if (!engine.imageProvider(QLatin1String(FileIconProvider::kId)))
        engine.addImageProvider(QLatin1String(FileIconProvider::kId), new FileIconProvider);
    if (!engine.imageProvider(QLatin1String(AppIconProvider::kId)))
        engine.addImageProvider(QLatin1String(AppIconProvider::kId), new AppIconProvider);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvalen/qml/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Corvalen shows what fills your disk and helps you get the space back safely."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end.")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and end.")});
    parser.addOption(
        {QString::fromLatin1(kBackgroundScan + 2),
         QStringLiteral("Run one scan of the whole disk without a window, as the scheduled scans "
                        "do, then end.")});
    // For the screenshot and test tools: straight to the window, without the launch splash.
    for (const char* name : {Shell::kSnapshots, Shell::kRoute}) {
        QCommandLineOption option(QString::fromLatin1(name + 2));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

std::optional<QString> informationAsked(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    // Unknown options (Qt's own among them) are looked at later, by the windowed life.
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application object Qt cannot know the program's name and writes a placeholder.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QFileInfo(arguments.value(0)).fileName());
        return text;
    }
    if (parser.isSet(QStringLiteral("version")))
        return QStringLiteral("%1 %2\n").arg(utf8Text(Product::name),
                                             QString::fromStdString(Product::version()));
    return std::nullopt;
}

std::optional<QString> usageError(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    if (parser.parse(arguments)) return std::nullopt;
    return parser.errorText();
}

int main(int argc, char** argv) {
    // Before any thread starts: a request to end the window or the scheduled scan lets a running move to
    // the Trash or Undo write its record first.
    platform::deferQuitDuringChanges();
    nameApplication();
    if (isBackgroundScan(argc, argv)) {
        // Before anything reads a setting, in both lives.
        Preferences().migrateLegacyDefaults();
        return runBackgroundScan(argc, argv);
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    // Answered without an application object: no display, no settings touched.
    if (const std::optional<QString> text = informationAsked(arguments)) {
        std::fputs(text->toLocal8Bit().constData(), stdout);
        return 0;
    }
    Preferences().migrateLegacyDefaults();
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
    const bool skipLaunch = Shell::skipsLaunch(argc, argv);
    QApplication app(argc, argv);
    // Qt has taken out its own options by now; what is left must be ours.
    if (const std::optional<QString> error = usageError(QCoreApplication::arguments())) {
        const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", qPrintable(program),
                     qPrintable(*error), qPrintable(program));
        return kUsageError;
    }
    // One windowed Corvalen per session: a later start brings the first forward and ends.
    SingleInstance instance(QDBusConnection::sessionBus());
    if (instance.claim() == SingleInstance::Role::another) return 0;
    Relauncher::steps().release = [&instance] { instance.release(); };
    prepareLook();
    installTranslations(interfaceLocale(Preferences().language()));
    // Made before the engine and gone after it: QML's `App` is this one model.
    const Services services = Services::standard(QCoreApplication::applicationFilePath());
    AppModel model(services);
    AppModel::setQmlInstance(&model);
    // Every quit stops a scan and waits for a move to the Trash to be journaled.
    QuitGate quitGate(model.scanner(), model.trash());
    quitGate.install();
    Shell* shell = Shell::instance();
    shell->setSkipLaunch(skipLaunch);

    AppDelegate delegate(services.notificationBus, Notifier::standardMemoryFile(), services.desktop);
    delegate.setModel(&model);
    QObject::connect(&instance, &SingleInstance::activateRequested, &delegate, &AppDelegate::activate);
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate,
                     [&delegate](const QString& action) {
                         if (action == QLatin1String(BusAppLauncher::kReviewAction)) {
                             delegate.open(Route::cleanup);
                         } else {
                             delegate.activate();
                         }
                     });
    QObject::connect(&delegate, &AppDelegate::trayClicked, shell, &Shell::panelRequested);
    QObject::connect(shell, &Shell::trashFolderRequested, &delegate, &AppDelegate::openTrashFolder);
    // Each time the main window is made it becomes the delegate's and what Settings opens from.
    QObject::connect(shell, &Shell::mainWindowAppeared, &delegate, [&delegate, &model](QObject* object) {
        auto* window = qobject_cast<QWindow*>(object);
        delegate.setMainWindow(window);
        QPointer<QObject> target(object);
        model.setSettingsOpener([target] {
            if (target) QMetaObject::invokeMethod(target, "openSettings");
        });
    });

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    // The windows the engine made are cleared and closed while it is whole, before it goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &engine,
                     [&engine] { Shell::closeWindows(engine); });
    if (!loadMainWindow(engine)) return 1;
    const int status = app.exec();
    Relauncher::steps().release = nullptr;
    return status;
}

}  // namespace corvalen::Entry

// qml_tests [Qt Quick Test options]: the shared views' Qt Quick tests (tst_*.qml beside this file), run in
// an application whose home, settings and data folders are temporary, with the look's theme in place.
#include <QtQuickTest/quicktest.h>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdlib>

#include "entry.h"
#include "fixtures/temp_dir.h"
#include "support/preferences.h"
#include "support/raw_values.h"
#include "views/theme.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

namespace {

// What the settings file holds, for tests of views that store a choice.
class StoredSettings : public QObject {
    Q_OBJECT

  public:
    Q_INVOKABLE QString appearance() const {
        corvalen::Theme::flushSettings();
        const std::string_view raw = corvalen::rawValue(corvalen::Preferences().appearance());
        return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
    }
};

class Setup : public QObject {
    Q_OBJECT

  public:
    Setup() {
        // Before the application object exists, so that nothing reaches the real folders.
        corvalen::testing::isolateUserFolders(root_.path());
        corvalen::testing::isolateLocale();
    }

  public slots:
    void applicationAvailable() {
        corvalen::Entry::nameApplication();
        corvalen::Theme::instance();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("storedSettings"), &stored_);
    }
    void cleanupTestCase() { corvalen::Theme::flushSettings(); }

  private:
    corvalen::testing::TempDir root_;
    StoredSettings stored_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(corvalen_views, Setup)

#include "qml_test_main.moc"

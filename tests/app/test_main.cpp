// app_tests CLASS [Qt Test options]: runs one registered test class (all of them without CLASS) in a
// QApplication whose home, settings, data, cache and runtime folders are temporary, so nothing a test
// forgets to redirect reaches the real ones, and whose locale is the same on every desktop (C.UTF-8).
#include <sys/stat.h>

#include <QApplication>
#include <QSettings>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fixtures/temp_dir.h"
#include "support/app_test.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

namespace corvalen::testing {

std::map<std::string, AppTestFactory>& appTests() {
    static std::map<std::string, AppTestFactory> tests;
    return tests;
}

}  // namespace corvalen::testing

using namespace corvalen::testing;

int main(int argc, char** argv) {
    TempDir root;
    isolateUserFolders(root.path());
    isolateLocale();
    // Qt Test ends a test function after five minutes; a window test on a machine at load eight times
    // its cores can need longer (ctest's own limit for the class still holds).
    setenv("QTEST_FUNCTION_TIMEOUT", "900000", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::vector<char*> args(argv, argv + argc);
    std::string only;
    if (args.size() > 1 && args[1][0] != '-') {
        only = args[1];
        args.erase(args.begin() + 1);
    }
    int count = static_cast<int>(args.size());

    QApplication app(count, args.data());
    if (!only.empty() && !appTests().count(only)) {
        std::fprintf(stderr, "app_tests: no test class %s\n", only.c_str());
        return 2;
    }
    int failures = 0;
    for (const auto& [name, make] : appTests()) {
        if (!only.empty() && name != only) continue;
        std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), count, args.data());
    }
    return failures == 0 ? 0 : 1;
}

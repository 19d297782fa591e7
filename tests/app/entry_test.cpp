// The process entry: which arguments choose the headless life, the windowed life's window, and the
// places of the installed executables.
#include <sys/stat.h>

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include "entry.h"
#include "fixtures/temp_dir.h"
#include "support/app_paths.h"
#include "support/app_test.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace entry_test {

// Slots ending in _data build a table of rows, and Qt Test runs the slot of the same name without
// that ending once for each row. The argument, window and file checks work inside the test
// process. The help, version and usage checks start the built program as a child, because they
// look at its exit code and output streams.
class EntryTest : public QObject {
    Q_OBJECT

  private slots:
    // The switch counts only as a whole argument in exact letter case, at any position after the
    // program name. The near misses rule out looser matching: a prefix test would accept
    // "--background-scan=1" and "--background-scanner", and a test ignoring case would accept
    // "--Background-Scan".
    void backgroundScanArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("background");
        QTest::addRow("none") << QStringList{} << false;
        QTest::addRow("alone") << QStringList{"--background-scan"} << true;
        QTest::addRow("among others") << QStringList{"-v", "--background-scan", "x"} << true;
        QTest::addRow("with a value appended") << QStringList{"--background-scan=1"} << false;
        QTest::addRow("another case") << QStringList{"--Background-Scan"} << false;
        QTest::addRow("longer") << QStringList{"--background-scanner"} << false;
        QTest::addRow("a prefix") << QStringList{"--background"} << false;
        QTest::addRow("other arguments only") << QStringList{"--route", "--snapshots"} << false;
    }
    void backgroundScanArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, background);
        // The program name takes the first place, as in a real main, so the row without arguments
        // passes a count of 1 and not 0.
        std::vector<QByteArray> storage{QByteArrayLiteral("corvalen-app")};
        for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
        std::vector<char*> argv;
        // The loop goes by reference because data() must point into the buffers that storage owns.
        // A copied QByteArray would detach and free its buffer at the end of the turn, leaving a
        // dangling pointer.
        for (QByteArray& argument : storage) argv.push_back(argument.data());
        // The closing null is part of argv but not of the count. Three arguments give a count of
        // 4, taken from storage, and five pointers.
        argv.push_back(nullptr);
        QCOMPARE(Entry::isBackgroundScan(static_cast<int>(storage.size()), argv.data()), background);
    }

    // The help and the version are printed and the process ends, without an application object (no
    // display is needed) and without touching the settings; an option nobody knows is a usage error. None
    // of them opens a window or reaches the running Corvalen.
    void informationAndUnknownOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a line standard output must hold
        QTest::addColumn<QString>("err");  // the same for standard error
        QTest::addRow("--help") << QStringList{"--help"} << false << 0 << "--background-scan"
                                << "";
        QTest::addRow("--help names the program")
            << QStringList{"--help"} << false << 0 << "Usage: corvalen-app [options]"
            << "";
        // The xcb plugin needs an X server and this row runs without a display, so the help has to
        // be printed before Qt tries to load a platform.
        QTest::addRow("-h, with Qt's own options")
            << QStringList{"-platform", "xcb", "-h"} << false << 0 << "-v, --version"
            << "";
        QTest::addRow("--version") << QStringList{"--version"} << false << 0 << "Corvalen "
                                   << "";
        QTest::addRow("-v") << QStringList{"-v"} << false << 0 << "Corvalen "
                            << "";
        // Both usage errors run with the offscreen platform. Only the rows that end with status 0
        // show that no display is needed.
        QTest::addRow("an unknown option") << QStringList{"--frobnicate"} << true << 64 << ""
                                           << "Unknown option 'frobnicate'";
        QTest::addRow("a value for an option without one") << QStringList{"--snapshots=1"} << true << 64 << ""
                                                           << "--help' for the options";
        // A request for help wins over an unknown option beside it, so the status is 0 although -x
        // alone would be refused.
        QTest::addRow("an unknown option beside the help")
            << QStringList{"-x", "--help"} << false << 0 << "Usage:"
            << "";
    }
    void informationAndUnknownOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Declared before the process, so the process object is destroyed first and the folders
        // outlive it.
        TempDir tmp;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables decide where a program looks for settings, data and its runtime folder,
        // so the child is pointed away from the user's own. Mode 0700 is what the XDG
        // specification asks of the runtime folder.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            makeDirs(tmp / name, 0700);
            env.insert(QString::fromLatin1(name), QString::fromStdString(tmp / name));
        }
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            // Without a display a window could not even be tried.
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            // A test run often has this set to offscreen already. If the child inherited it, a
            // window could open without a display and the row would prove nothing.
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        }
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(CORVALEN_APP_PATH), arguments);
        // This also fails when the program could not be started, so start needs no check of its
        // own.
        QVERIFY(app.waitForFinished(60'000));
        // The exit code means something only after a normal exit, so a crash is ruled out before
        // the code is compared.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        const QString output = QString::fromLocal8Bit(app.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
        QCOMPARE(app.exitCode(), status);
        QVERIFY2(output.contains(out), qPrintable(output));
        QVERIFY2(errors.contains(err), qPrintable(errors));
        if (status == 0) {
            // The settings stay untouched: no migration ran, nothing was written.
            QVERIFY(QDir(QString::fromStdString(tmp / "XDG_CONFIG_HOME")).isEmpty());
        }
    }

    void theWindowedLifeShowsTheMainWindow() {
        QQmlApplicationEngine engine;
        // The path has to be known before load, which resolves the imports of Main.qml.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvalen/qml/Main.qml")));
        // The engine reports a file it could not load by having no root object. Checking the count
        // first keeps front() from being called on an empty list.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Corvalen"));
        QCOMPARE(window->objectName(), QStringLiteral("main"));
        QCOMPARE(window->minimumSize(), QSize(980, 640));
        window->close();
    }

    void executableFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("executable");
        QTest::addRow("missing") << "missing" << false;
        // Folders usually carry execute bits too, where they mean permission to enter. A check of
        // the permission alone would take this one for a program.
        QTest::addRow("a folder") << "folder" << false;
        QTest::addRow("without execute permission") << "plain" << false;
        QTest::addRow("executable") << "executable" << true;
        QTest::addRow("a link to an executable") << "link" << true;
    }
    // The path under test is the same in each row and only what lies there differs. For "missing"
    // none of the branches applies, so nothing is created.
    void executableFiles() {
        QFETCH(QString, kind);
        QFETCH(bool, executable);
        TempDir tmp;
        const std::string path = tmp / "corvalen";
        if (kind == QLatin1String("folder")) makeDirs(path);
        if (kind == QLatin1String("plain") || kind == QLatin1String("executable")) {
            writeFile(path, "#!/bin/sh\n");
            ::chmod(path.c_str(), kind == QLatin1String("plain") ? 0644 : 0755);
        }
        // The target gets the execute permission, since the answer for a link has to come from the
        // file it leads to.
        if (kind == QLatin1String("link")) {
            writeFile(tmp / "real", "#!/bin/sh\n");
            ::chmod((tmp / "real").c_str(), 0755);
            QVERIFY(::symlink((tmp / "real").c_str(), path.c_str()) == 0);
        }
        QCOMPARE(AppPaths::isExecutableFile(QString::fromStdString(path)), executable);
    }
};

CORVALEN_APP_TEST(EntryTest)
}  // namespace entry_test

#include "entry_test.moc"

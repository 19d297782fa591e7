// The real desktop opener against a fake file manager on this test's own session bus and a fake xdg-mime
// on PATH: the Trash view and revealed items go to the file manager; without one, the folder is opened
// instead (caught by a handler of file addresses, so no program is started) when the desktop has a program
// for folders, and the opener says when nothing could be opened.
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QFile>
#include <QtTest/QtTest>

#include <optional>

#include "fixtures/temp_dir.h"
#include "platform/desktop_opener.h"
#include "support/app_test.h"
#include "support/fake_desktop.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace desktop_opener_test {

// Stands in for the desktop's handler of file: addresses while it lives.
class FolderCatcher : public QObject {
    Q_OBJECT
  public:
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList opened;

  public slots:
    void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

// xdg-mime on PATH for as long as it lives, naming `handler` as the program for folders (none when empty).
struct FakeXdgMime {
    ScopedEnv path;
    FakeXdgMime(const TempDir& tmp, const QString& handler)
        : path("PATH", (tmp / "bin:" + std::string(qgetenv("PATH").constData())).c_str()) {
        writeFile(tmp / "bin/xdg-mime",
                  "#!/bin/sh\n[ \"$*\" = \"query default inode/directory\" ] || exit 2\n" +
                      (handler.isEmpty() ? std::string() : "echo " + handler.toStdString() + "\n"));
        QFile::setPermissions(QString::fromStdString(tmp / "bin/xdg-mime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

class DesktopOpenerTest : public QObject {
    Q_OBJECT

  private slots:
    void theTrashAndRevealedItems_data() {
        QTest::addColumn<bool>("fileManager");
        QTest::addColumn<bool>("trashExists");
        QTest::addColumn<QStringList>("trashCall");  // what the file manager was asked, if it was there
        QTest::addColumn<bool>("folderOpened");
        QTest::addColumn<bool>("opened");
        QTest::addRow("the file manager's Trash view")
            << true << true << QStringList{"ShowFolders", "trash:///"} << false << true;
        QTest::addRow("no file manager: the Trash folder") << false << true << QStringList{} << true << true;
        QTest::addRow("no file manager, no Trash folder: nothing")
            << false << false << QStringList{} << false << false;
    }
    void theTrashAndRevealedItems() {
        QFETCH(bool, fileManager);
        QFETCH(bool, trashExists);
        QFETCH(QStringList, trashCall);
        QFETCH(bool, folderOpened);
        QFETCH(bool, opened);
        TempDir tmp;
        const QString trash = QString::fromStdString(tmp / "Trash");
        if (trashExists) makeDirs(trash.toStdString() + "/files", 0700);
        writeFile(tmp / "work/report.pdf", "x");
        const QString item = QString::fromStdString(tmp / "work/report.pdf");

        if (!fileManager) {
            // The bus would start the machine's real file manager in place of the missing one.
            QDBusConnectionInterface* daemon = QDBusConnection::sessionBus().interface();
            if (daemon && daemon->activatableServiceNames().value().contains(
                              QStringLiteral("org.freedesktop.FileManager1")))
                QSKIP("a file manager of this machine can be started on the session bus");
        }
        FakeXdgMime xdgMime(tmp, QStringLiteral("org.example.Files.desktop"));
        PeerBus peer;
        std::optional<FakeFileManager> manager;
        if (fileManager) {
            manager.emplace(peer.connection());
            QVERIFY(manager->registered());
        }
        FolderCatcher catcher;
        SystemDesktopOpener opener;

        std::optional<bool> answer;
        opener.openTrash(trash, [&answer](bool result) { answer = result; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, opened);
        QCOMPARE(catcher.opened, folderOpened ? QStringList{trash} : QStringList{});
        if (manager) QCOMPARE(manager->calls(), QList<QStringList>{trashCall});

        // Revealing an item: the file manager selects it; without one its folder opens, never the item.
        catcher.opened.clear();
        answer.reset();
        opener.reveal(item, [&answer](bool result) { answer = result; });
        QTRY_VERIFY(answer.has_value());
        QVERIFY(*answer);
        if (manager) {
            QTRY_COMPARE(manager->calls().size(), 2);
            QCOMPARE(manager->calls().back(),
                     (QStringList{"ShowItems", QUrl::fromLocalFile(item).toString()}));
            // Opening the folder as well would start with a check of it in the pool, and open once that
            // has answered.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(kTryTimeout));
            QCoreApplication::processEvents();
            QVERIFY(catcher.opened.isEmpty());
        } else {
            QTRY_COMPARE(catcher.opened, QStringList{QString::fromStdString(tmp / "work")});
        }
    }

    // A folder is handed to the desktop only when it names a program for folders; otherwise a file
    // manager on the bus shows it, and with neither nothing is started and the answer is no.
    void foldersOpenOnlyWhereSomethingOpensThem_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("fileManager");
        QTest::addColumn<bool>("handedOver");  // to the desktop's program (the catcher here)
        QTest::addColumn<bool>("opened");
        QTest::addRow("a program for folders") << "org.example.Files.desktop" << false << true << true;
        QTest::addRow("no program, a file manager on the bus") << "" << true << false << true;
        QTest::addRow("neither") << "" << false << false << false;
    }
    void foldersOpenOnlyWhereSomethingOpensThem() {
        QFETCH(QString, handler);
        QFETCH(bool, fileManager);
        QFETCH(bool, handedOver);
        QFETCH(bool, opened);
        TempDir tmp;
        const QString folder = QString::fromStdString(tmp / "data folder");
        const QString trash = QString::fromStdString(tmp / "Trash");
        makeDirs(folder.toStdString());
        makeDirs(trash.toStdString() + "/files", 0700);
        if (!fileManager) {
            QDBusConnectionInterface* daemon = QDBusConnection::sessionBus().interface();
            if (daemon && daemon->activatableServiceNames().value().contains(
                              QStringLiteral("org.freedesktop.FileManager1")))
                QSKIP("a file manager of this machine can be started on the session bus");
        }
        FakeXdgMime xdgMime(tmp, handler);
        PeerBus peer;
        std::optional<FakeFileManager> manager;
        if (fileManager) {
            manager.emplace(peer.connection());
            QVERIFY(manager->registered());
        }
        FolderCatcher catcher;
        SystemDesktopOpener opener;

        std::optional<bool> answer;
        opener.openFolder(folder, [&answer](bool result) { answer = result; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, opened);
        QCOMPARE(catcher.opened, handedOver ? QStringList{folder} : QStringList{});
        if (manager) {
            const QStringList call{QStringLiteral("ShowFolders"),
                                   QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)};
            QCOMPARE(manager->calls(), QList<QStringList>{call});
        }

        if (!fileManager) {
            // The Trash alike, once no file manager took it.
            answer.reset();
            catcher.opened.clear();
            opener.openTrash(trash, [&answer](bool result) { answer = result; });
            QTRY_VERIFY(answer.has_value());
            QCOMPARE(*answer, opened);
            QCOMPARE(catcher.opened, handedOver ? QStringList{trash} : QStringList{});
        }

        // Not a folder: nothing is asked.
        answer.reset();
        catcher.opened.clear();
        opener.openFolder(QString::fromStdString(tmp / "missing"),
                          [&answer](bool result) { answer = result; });
        QTRY_VERIFY(answer.has_value());
        QVERIFY(!*answer);
        QVERIFY(catcher.opened.isEmpty());
    }
};

CORVALEN_APP_TEST(DesktopOpenerTest)
}  // namespace desktop_opener_test

#include "desktop_opener_test.moc"

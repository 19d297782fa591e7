// The What's New page's model over a release-notes folder of its own: the notes newest first with the
// running version's marked, the notes' HTML, What's New marked seen by every showing (with or without
// notes), and the banner following the update controller.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "pages/whats_new_model.h"
#include "support/app_test.h"
#include "support/product.h"
#include "support/settings_writer.h"
#include "support/window_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace whats_new_model_test {

// The app model over a home of nothing, with a feed for the update check and `notes` as the release
// notes' folder.
struct Fixture : WindowFixture {
    // The fake feed is in place before makeModel() runs, so the app model is built around it and a
    // check for updates gets its answer from the test.
    Fixture() : WindowFixture(EmptyHome{}) { updateFeed = std::make_shared<FakeUpdateFeed>(); }
    // The folder has to be set before makeModel(), which builds the app model from the fixture's
    // fields.
    void makeApp(const std::string& notes) {
        releaseNotes = QString::fromStdString(notes);
        makeModel();
    }
    // The file's name is the version the model lists. Without html, a small note with a headline
    // and one item is written, enough for tests that look at the order alone.
    void note(const std::string& folder, const std::string& version, const std::string& html = {}) const {
        writeFile(folder + "/" + version + ".html",
                  html.empty() ? "<h2>Release " + version + "</h2><ul><li>one</li></ul>" : html);
    }
};

// Reads one role from the rows in order, as text. A bool becomes "true" or "false", which lets the
// versions and the current marks be compared as plain string lists.
QStringList column(const WhatsNewModel& model, int role) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row) values.append(model.index(row).data(role).toString());
    return values;
}

class WhatsNewModelTest : public QObject {
    Q_OBJECT

  private slots:
    // The files are created in an order that differs from the expected one, so the sorting has to
    // come from the model. A folder without notes and a missing folder must look the same to the
    // page.
    void listsTheNotesNewestFirstAndMarksSeen_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QStringList>("current");
        // Taken from the product, so the rows keep working when the version changes; 0.0.1 and
        // 99.0.0 are there to lie on either side of it.
        const QString running = QString::fromStdString(Product::version());
        QTest::addRow("the middle of three is the running version")
            << QStringList{QStringLiteral("0.0.1"), QStringLiteral("99.0.0"), running} << true
            << QStringList{QStringLiteral("99.0.0"), running, QStringLiteral("0.0.1")}
            << QStringList{QStringLiteral("false"), QStringLiteral("true"), QStringLiteral("false")};
        QTest::addRow("no note of the running version")
            << QStringList{QStringLiteral("0.0.1"), QStringLiteral("0.0.2")} << true
            << QStringList{QStringLiteral("0.0.2"), QStringLiteral("0.0.1")}
            << QStringList{QStringLiteral("false"), QStringLiteral("false")};
        QTest::addRow("a folder without notes") << QStringList{} << true << QStringList{} << QStringList{};
        QTest::addRow("a missing folder") << QStringList{} << false << QStringList{} << QStringList{};
    }
    void listsTheNotesNewestFirstAndMarksSeen() {
        QFETCH(QStringList, files);
        QFETCH(bool, folder);
        QFETCH(QStringList, versions);
        QFETCH(QStringList, current);
        Fixture f;
        const std::string notes = f.tmp / "release-notes";
        if (folder) makeDirs(notes);
        for (const QString& version : files) f.note(notes, version.toStdString());
        f.makeApp(notes);
        // Still unread with the app model alone; it is the construction of the page's model below
        // that clears it.
        QVERIFY(f.model->whatsNewUnread());

        WhatsNewModel model(f.model.get());
        // Watches the model's signals and indexes while the rows arrive and reports a breach as a
        // test failure. Declared after the model, it is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Every showing marks the running version seen, notes or none.
        QVERIFY(!f.model->whatsNewUnread());
        // Pending settings are written out before a separate Preferences object reads them back.
        flushSettings();
        QCOMPARE(Preferences().whatsNewSeen().value_or(QString()),
                 QString::fromStdString(Product::version()));

        // The notes may arrive after construction, so the rows are compared once loading is
        // reported as done.
        QTRY_VERIFY(model.loaded());
        QCOMPARE(column(model, WhatsNewModel::VersionRole), versions);
        QCOMPARE(column(model, WhatsNewModel::CurrentRole), current);
        QCOMPARE(model.empty(), versions.isEmpty());

        // The notes are read once: the next showing has them at once, whatever the folder holds now.
        if (!folder) return;
        // This note is added after the first reading. Were the folder read again, 98.0.0 would
        // appear in the list and the comparison below would fail.
        f.note(notes, "98.0.0");
        WhatsNewModel again(f.model.get());
        // No waiting here: the second model must be loaded as soon as it is built.
        QVERIFY(again.loaded());
        QCOMPARE(column(again, WhatsNewModel::VersionRole), versions);
    }

    void rendersTheNotesAsEscapedHtml() {
        Fixture f;
        const std::string notes = f.tmp / "release-notes";
        // Mixes tags, entities, link syntax in brackets and characters with a meaning in Markdown,
        // to show which of them survive as markup and which stay text.
        f.note(notes, "2.0.0",
               "<h2>Faster <code>scans</code> &amp; more</h2>\n"
               "<p>Read <b>twice</b> as fast, see [the notes](https://example.org).</p>\n"
               "<ul><li><strong>Bold</strong>, <code>snake_case</code> and a_star*</li>\n"
               "<li>&lt;https://example.org&gt; and &lt;img src=x&gt; &amp; \"quotes\"</li></ul>");
        f.note(notes, "1.0.0", "<li>no headline, no intro</li>");
        f.makeApp(notes);
        WhatsNewModel model(f.model.get());
        QTRY_COMPARE(model.rowCount(), 2);

        const QModelIndex first = model.index(0);
        // The headline is plain text: the code tags are dropped and the ampersand entity is
        // decoded.
        QCOMPARE(first.data(WhatsNewModel::HeadlineRole).toString(), QStringLiteral("Faster scans & more"));
        QCOMPARE(first.data(WhatsNewModel::IntroRole).toString(),
                 QStringLiteral("Read <b>twice</b> as fast, see [the notes](https://example.org)."));
        // The same intro without its tags, for uses that need plain text; the bracketed link stays
        // as written in both forms.
        QCOMPARE(first.data(WhatsNewModel::IntroTextRole).toString(),
                 QStringLiteral("Read twice as fast, see [the notes](https://example.org)."));
        // strong turns into b while code is kept. Escaped angle brackets stay escaped, so the img
        // text cannot become an element, and the bare quotes come out as entities. The underscore
        // and the asterisk are left alone.
        QCOMPARE(first.data(WhatsNewModel::ItemsRole).toStringList(),
                 (QStringList{QStringLiteral("<b>Bold</b>, <code>snake_case</code> and a_star*"),
                              QStringLiteral("&lt;https://example.org&gt; and &lt;img src=x&gt; &amp; "
                                             "&quot;quotes&quot;")}));
        // A note holding a lone list item: the headline falls back to the product's name and
        // version, both intros are empty, and the item is found without a surrounding list.
        const QModelIndex second = model.index(1);
        QCOMPARE(second.data(WhatsNewModel::HeadlineRole).toString(), QStringLiteral("Corvalen 1.0.0"));
        QCOMPARE(second.data(WhatsNewModel::IntroRole).toString(), QString());
        QCOMPARE(second.data(WhatsNewModel::IntroTextRole).toString(), QString());
        QCOMPARE(second.data(WhatsNewModel::ItemsRole).toStringList(),
                 QStringList{QStringLiteral("no headline, no intro")});
    }

    void theBannerFollowsTheUpdateController() {
        Fixture f;
        f.makeApp({});
        UpdateController* updates = f.model->updates();
        // Built before any check has run, so the banner can appear only if the model follows the
        // controller.
        WhatsNewModel model(f.model.get());
        QSignalSpy changed(&model, &WhatsNewModel::updateChanged);
        QVERIFY(!model.updateAvailable());
        QCOMPARE(model.updateText(), QString());

        // The first argument is the version people read, and it is the one in the banner's text;
        // the longer second one does not appear there.
        f.updateFeed->offer("99.1", "99.1.0");
        updates->checkNow();
        QTRY_VERIFY(model.updateAvailable());
        QCOMPARE(model.updateText(), QStringLiteral("Corvalen 99.1 is available"));
        // At least one signal is required, without fixing how many a single check sends.
        QVERIFY(!changed.isEmpty());
        // A page made while a newer release is known shows it at once.
        QCOMPARE(WhatsNewModel(f.model.get()).updateText(), QStringLiteral("Corvalen 99.1 is available"));

        // A check that finds nothing newer takes the banner away.
        QTRY_VERIFY(updates->canCheck());
        // An offer older than the running version counts as nothing newer. The wait above makes
        // sure that the controller can take a second check.
        f.updateFeed->offer("0.0.1", "0.0.1");
        updates->checkNow();
        // The flag and the text go together: once no update is available, the text is empty again.
        QTRY_VERIFY(!model.updateAvailable());
        QCOMPARE(model.updateText(), QString());
    }
};

CORVALEN_APP_TEST(WhatsNewModelTest)
}  // namespace whats_new_model_test

#include "whats_new_model_test.moc"

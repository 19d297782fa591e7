// The Profile page without a window: the name fields' placeholders from the account's full name, the
// header's lines, the initials and the avatar's sizes, the photo buttons with the three photo errors and
// when they clear, dropped files, the version row with and without update checking, and Settings.
#include <unistd.h>

#include <QDir>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>
#include <optional>

#include "app_model.h"
#include "fixtures/temp_dir.h"
#include "pages/profile_fakes.h"
#include "pages/profile_page.h"
#include "platform/account_name.h"
#include "support/app_test.h"
#include "support/product.h"
#include "support/view_texts.h"
#include "support/window_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;
using profile_fakes::FakePhotoPicker;
using profile_fakes::writePicture;

namespace profile_test {

// The tests compare these texts letter by letter with photoError(), so a change of wording on the
// page has to be made here too.
const QString kUnreadable = QStringLiteral("That file isn't an image Corvalen can read.");
const QString kTooLarge = QStringLiteral("That image is too large. Choose one under 40 MB.");
const QString kNotSaved =
    QStringLiteral("Corvalen couldn't save the photo. Check that your disk isn't full, then try again.");

// The app model over an empty home with the account's name and the photo picker put in, and the page
// over it once the stored photo has been read.
struct Fixture : WindowFixture {
    // Read when the changeServices function runs, not when the fixture is constructed, so a test
    // that needs another name sets it before open().
    QString account = QStringLiteral("Ada Lovelace");
    // Shared with the services, so a test can still change the answer and read the counts after
    // the model has been built.
    std::shared_ptr<FakePhotoPicker> picker = std::make_shared<FakePhotoPicker>();
    // The page holds a plain pointer to the model, which belongs to the base class. Members of the
    // derived class are destroyed first, so the page goes before its model.
    std::unique_ptr<ProfilePage> page;

    Fixture() : WindowFixture(EmptyHome{}) {
        // Captures the fixture itself, so that the picker and the account are looked up at the
        // time of the call.
        changeServices = [this](Services& services) {
            profile_fakes::profileServices(picker, account)(services);
        };
    }
    ProfilePage& open() {
        makeModel();
        // A spy sees only signals sent after it was made. If the photo is already loaded, waiting
        // for the signal would use up the whole timeout.
        if (!model->profile()->isPhotoLoaded())
            QSignalSpy(model->profile(), &ProfileStore::photoLoaded).wait(kTryTimeout);
        page = std::make_unique<ProfilePage>();
        page->setModel(model.get());
        return *page;
    }
    // Dereferences the model, so it may be called only once open() has made one.
    ProfileStore& profile() const { return *model->profile(); }
    // Has to match the place where the store keeps the photo: the tests look for this file on disk
    // and also put a folder in its place.
    std::string photoFile() const { return store.directory() + "/profile-photo.png"; }
    // Waits for the store's next `count` photo outcomes.
    bool waitForOutcomes(QSignalSpy& finished, int count) const {
        // The count runs from the making of the spy, so a test with one spy waits for 1, then 2,
        // then 3. More outcomes than asked for pass as well, so a test that must rule out extra
        // ones compares the count afterwards.
        return QTest::qWaitFor([&] { return finished.count() >= count; }, kTryTimeout);
    }
};

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once per row
// of that table, and QFETCH gets the columns by name, so the names and types in both must agree.
// Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class ProfilePageTest : public QObject {
    Q_OBJECT

  private slots:
    // --- The name fields' placeholders ---

    void namePrompts_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addRow("one word") << "Ada"
                                  << "Ada"
                                  << "";
        QTest::addRow("two words") << "Ada Lovelace"
                                   << "Ada"
                                   << "Lovelace";
        // Tabs and runs of blanks part words like a single blank. The first word fills the first
        // field, and the other three are joined with single blanks for the last one.
        QTest::addRow("four words, extra blanks") << "  Augusta\tAda  King   Lovelace "
                                                  << "Augusta"
                                                  << "Ada King Lovelace";
        // Without an account name only the first field gets a general prompt; the other stays
        // empty.
        QTest::addRow("none") << ""
                              << "First name"
                              << "";
        QTest::addRow("only blanks") << "   "
                                     << "First name"
                                     << "";
    }
    void namePrompts() {
        QFETCH(QString, account);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The inner parentheses are needed: the preprocessor would otherwise take the comma inside
        // the braces as the start of another macro argument.
        QCOMPARE(ProfilePage::namePrompt(account), (ProfilePage::NamePrompt{first, last}));
        // The page reads the name the account gave the model, never the machine's own.
        Fixture f;
        // Must come before open(), which builds the model with this name.
        f.account = account;
        ProfilePage& page = f.open();
        QCOMPARE(page.firstNamePrompt(), first);
        QCOMPARE(page.lastNamePrompt(), last);
    }

    void theFullNameIsTheGecosFieldUpToItsFirstComma_data() {
        QTest::addColumn<QByteArray>("gecos");
        QTest::addColumn<QString>("name");
        QTest::addRow("name and office") << QByteArray("Ada Lovelace,Room 12,555-0100,,") << "Ada Lovelace";
        QTest::addRow("name alone") << QByteArray("Ada Lovelace") << "Ada Lovelace";
        // The blank before the comma shows that the ends are trimmed after the cut: "  Ada
        // Lovelace " is what the cut leaves.
        QTest::addRow("blanks around") << QByteArray("  Ada Lovelace ,x") << "Ada Lovelace";
        // An empty first field gives an empty name; the office does not move up into its place.
        QTest::addRow("no name, an office") << QByteArray(",Room 12") << "";
        QTest::addRow("empty") << QByteArray() << "";
        // A hex escape takes in all hex digits that follow it. Here the letters r and l end it; a
        // letter from a to f would need the literal split in two.
        QTest::addRow("UTF-8") << QByteArray("J\xc3\xbcrgen M\xc3\xbcller,,,")
                               << QString::fromUtf8("Jürgen Müller");
    }
    void theFullNameIsTheGecosFieldUpToItsFirstComma() {
        QFETCH(QByteArray, gecos);
        QFETCH(QString, name);
        QCOMPARE(fullNameFromGecos(gecos), name);
    }

    // --- The header ---

    void headerLines_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("showsEmail");
        QTest::addColumn<QString>("emailLine");
        QTest::addColumn<bool>("showsRole");
        QTest::addColumn<QString>("roleLine");
        QTest::addRow("neither") << ""
                                 << "" << false << "" << false << "";
        QTest::addRow("e-mail and role") << "ada@example.org"
                                         << "Analyst" << true << "ada@example.org" << true << "Analyst";
        QTest::addRow("e-mail with blanks around") << "  ada@example.org\t"
                                                   << "" << true << "ada@example.org" << false << "";
        // The two lines treat blanks differently: the e-mail is trimmed before the page decides
        // whether to show it, while the role is tested and shown exactly as typed.
        QTest::addRow("e-mail of blanks: no line") << "   "
                                                   << "Analyst" << false << "" << true << "Analyst";
        QTest::addRow("role of blanks: still a line") << ""
                                                      << "   " << false << "" << true << "   ";
    }
    void headerLines() {
        QFETCH(QString, email);
        QFETCH(QString, role);
        QFETCH(bool, showsEmail);
        QFETCH(QString, emailLine);
        QFETCH(bool, showsRole);
        QFETCH(QString, roleLine);
        Fixture f;
        ProfilePage& page = f.open();
        // Made after open(), so that signals from setting up the page are not counted.
        QSignalSpy changed(&page, &ProfilePage::headerChanged);
        f.profile().setDetails({QStringLiteral("Grace"), QStringLiteral("Hopper"), email, role});
        // Four details set in one call must give one signal, not one per field.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.name(), QStringLiteral("Grace Hopper"));
        QCOMPARE(page.showsEmail(), showsEmail);
        QCOMPARE(page.email(), emailLine);
        QCOMPARE(page.showsRole(), showsRole);
        QCOMPARE(page.role(), roleLine);
    }

    void theNameFallsBackToTheAccountThenYou() {
        Fixture f;
        ProfilePage& page = f.open();
        QCOMPARE(page.name(), QStringLiteral("Ada Lovelace"));
        f.profile().setFirstName(QStringLiteral("Grace"));
        // A first name alone replaces the whole account name; the account's last name is not added
        // to it.
        QCOMPARE(page.name(), QStringLiteral("Grace"));

        Fixture nameless;
        nameless.account.clear();
        QCOMPARE(nameless.open().name(), QStringLiteral("You"));
        // The initials come from the name shown, so the fallback "You" gives a single letter.
        QCOMPARE(nameless.model->profileInitials(), QStringLiteral("Y"));
    }

    void initials_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("initials");
        QTest::addRow("two words") << "Ada Lovelace"
                                   << ""
                                   << "AL";
        // The letters come from the first two words, not from the first and the last, which would
        // give "AL".
        QTest::addRow("three words in lower case") << "anna maria lopez"
                                                   << ""
                                                   << "AM";
        // The dot parts words here, so john and doe give the two letters.
        QTest::addRow("an e-mail address") << "john.doe@x.org"
                                           << ""
                                           << "JD";
        QTest::addRow("no name at all") << ""
                                        << ""
                                        << "Y";
        QTest::addRow("the account's name") << ""
                                            << "Grace Hopper"
                                            << "GH";
        // Upper case of "ß" is two letters.
        QTest::addRow("a name starting with sharp s") << QString::fromUtf8("ßara Öztürk") << ""
                                                      << "SSÖ";
        // This letter takes two UTF-16 units, so initials made from the first unit alone would
        // hold half a character.
        QTest::addRow("a letter outside the BMP")
            << QString::fromUtf8("𝒜da Lovelace") << "" << QString::fromUtf8("𝒜L");
    }
    void initials() {
        QFETCH(QString, first);
        QFETCH(QString, account);
        QFETCH(QString, initials);
        Fixture f;
        f.account = account;
        f.open();
        f.profile().setFirstName(first);
        QCOMPARE(f.model->profileInitials(), initials);
    }

    void avatarSizes_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("rim");
        QTest::addColumn<double>("initials");
        // The rim is a fortieth of the size but at least 1: 20 / 40 = 0.5 is raised to 1, while 96
        // / 40 = 2.4 stays. The initials are 0.4 of the size without a minimum: 20 gives 8 and 96
        // gives 38.4.
        QTest::addRow("20: the rim's minimum") << 20.0 << 1.0 << 8.0;
        QTest::addRow("40: exactly one point") << 40.0 << 1.0 << 16.0;
        QTest::addRow("43: the sidebar's card") << 43.0 << 1.075 << 17.2;
        QTest::addRow("96: the Profile page") << 96.0 << 2.4 << 38.4;
    }
    void avatarSizes() {
        QFETCH(double, size);
        QFETCH(double, rim);
        QFETCH(double, initials);
        // QCOMPARE compares doubles with a small relative tolerance, so values such as 1.075 need
        // not match to the last bit.
        QCOMPARE(avatarRim(size), rim);
        QCOMPARE(avatarInitialsSize(size), initials);
    }

    // --- The photo ---

    void choosingAPhotoChangesTheButtons() {
        Fixture f;
        ProfilePage& page = f.open();
        QVERIFY(!page.hasPhoto());
        QCOMPARE(page.choosePhotoText(), QStringLiteral("Choose Photo…"));

        // A cancelled chooser changes nothing, and starts nothing: the photo chosen next is the only
        // outcome the store reports.
        QSignalSpy finished(&f.profile(), &ProfileStore::photoFinished);
        page.choosePhoto();
        QCOMPARE(f.picker->shown, 1);
        // The answer comes through the event loop, and the picker counts it only after the
        // callback has returned. At 1 the page has therefore finished with the cancelled choice,
        // and the checks below do not run too early.
        QTRY_COMPARE(*f.picker->answered, 1);
        QVERIFY(!page.hasPhoto());
        QCOMPARE(page.photoError(), QString());

        // The picker copies its answer when it is shown, so this has to be set before
        // choosePhoto().
        f.picker->answer = writePicture(f.tmp / "ada.png");
        QSignalSpy photo(&page, &ProfilePage::photoChanged);
        page.choosePhoto();
        QVERIFY(f.waitForOutcomes(finished, 1));
        // The wait would also accept a second outcome; the exact count shows that the cancelled
        // choice reported none.
        QCOMPARE(finished.count(), 1);
        QVERIFY(page.hasPhoto());
        QVERIFY(!photo.isEmpty());
        QCOMPARE(page.choosePhotoText(), QStringLiteral("Change Photo…"));
        QCOMPARE(page.photoError(), QString());
        QVERIFY(exists(f.photoFile()));

        // The page drops the photo at once, but the file is deleted later. The spy is made before
        // the removal so that the signal cannot be missed, and the file is checked only after it.
        QSignalSpy removed(&f.profile(), &ProfileStore::photoRemoved);
        page.removePhoto();
        QVERIFY(!page.hasPhoto());
        QCOMPARE(page.choosePhotoText(), QStringLiteral("Choose Photo…"));
        QVERIFY(removed.wait(kTryTimeout));
        QVERIFY(!exists(f.photoFile()));
    }

    void photoErrors_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("a text file") << "text" << kUnreadable;
        QTest::addRow("a picture over 40 MiB") << "large" << kTooLarge;
        QTest::addRow("a photo that cannot be saved") << "unsaved" << kNotSaved;
    }
    void photoErrors() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        Fixture f;
        ProfilePage& page = f.open();
        QSignalSpy finished(&f.profile(), &ProfileStore::photoFinished);
        page.setPhoto(writePicture(f.tmp / "first.png"));
        QVERIFY(f.waitForOutcomes(finished, 1));
        // The key stays the same as long as the image is the same, so comparing it later proves
        // that this very photo was kept and not merely that there is one.
        const qint64 photo = f.profile().photo().cacheKey();

        QUrl picture;
        if (kind == "text") {
            // The name ends in .png although the content is text, so a check of the extension
            // alone would not find the error.
            writeFile(f.tmp / "notes.png", "no picture in here\n");
            picture = QUrl::fromLocalFile(QString::fromStdString(f.tmp / "notes.png"));
        } else if (kind == "large") {
            // One byte over the limit: 40 × 1024 × 1024 = 41'943'040.
            writeSparseFile(f.tmp / "huge.png", 41'943'041);
            picture = QUrl::fromLocalFile(QString::fromStdString(f.tmp / "huge.png"));
        } else {
            // A good picture, so that reading it succeeds and only the saving can fail.
            picture = writePicture(f.tmp / "second.png");
            // The photo's name taken by a folder: the photo cannot be put in its place.
            QVERIFY(::unlink(f.photoFile().c_str()) == 0);
            makeDirs(f.photoFile());
        }
        // Made after the first photo, so it counts just the change caused by the failing one.
        QSignalSpy error(&page, &ProfilePage::photoErrorChanged);
        page.setPhoto(picture);
        QVERIFY(f.waitForOutcomes(finished, 2));
        QCOMPARE(page.photoError(), text);
        QCOMPARE(error.count(), 1);
        // The earlier photo stays.
        QCOMPARE(f.profile().photo().cacheKey(), photo);

        // Editing a field and removing the photo leave the message.
        f.profile().setFirstName(QStringLiteral("Grace"));
        page.removePhoto();
        QVERIFY(!page.hasPhoto());
        QCOMPARE(page.photoError(), text);

        // The next photo that works takes it away.
        if (kind == "unsaved") QVERIFY(QDir(QString::fromStdString(f.photoFile())).removeRecursively());
        page.setPhoto(writePicture(f.tmp / "third.png"));
        QVERIFY(f.waitForOutcomes(finished, 3));
        QCOMPARE(page.photoError(), QString());
        QVERIFY(page.hasPhoto());
    }

    void aDropUsesOnlyTheFirstFile() {
        Fixture f;
        ProfilePage& page = f.open();
        QSignalSpy finished(&f.profile(), &ProfileStore::photoFinished);
        // An empty drop is refused.
        QVERIFY(!page.drop({}));

        writeFile(f.tmp / "notes.txt", "no picture\n");
        const QUrl text = QUrl::fromLocalFile(QString::fromStdString(f.tmp / "notes.txt"));
        // Text files follow the picture, so that using either of them would add an outcome.
        QVERIFY(page.drop({writePicture(f.tmp / "a.png"), text, text}));
        // The store works one picture after the other: a second or third file of the drop would come
        // before this one, and be counted.
        bool second = false;
        f.profile().setPhotoFrom(writePicture(f.tmp / "b.png"), [&second](auto) { second = true; });
        // Waits for this picture's own callback instead of a count of 2, which an outcome from a
        // dropped text file could also reach.
        QTRY_VERIFY(second);
        // One outcome for a.png and one for b.png.
        QCOMPARE(finished.count(), 2);
        QCOMPARE(page.photoError(), QString());

        // A dropped text file shows the message and keeps the photo.
        const qint64 photo = f.profile().photo().cacheKey();
        // The result only tells that a file was taken up; that it cannot be read comes later, as
        // an outcome.
        QVERIFY(page.drop({text}));
        QVERIFY(f.waitForOutcomes(finished, 3));
        QCOMPARE(page.photoError(), kUnreadable);
        QCOMPARE(f.profile().photo().cacheKey(), photo);
    }

    void aPhotoThatArrivesAfterThePageIsGone() {
        Fixture f;
        f.open();
        QSignalSpy finished(&f.profile(), &ProfileStore::photoFinished);
        writeFile(f.tmp / "notes.png", "no picture\n");
        // One file that fails and one that works, so that both kinds of outcome come in without a
        // page.
        f.page->setPhoto(QUrl::fromLocalFile(QString::fromStdString(f.tmp / "notes.png")));
        f.page->setPhoto(writePicture(f.tmp / "a.png"));
        // Destroyed before the test waits for the outcomes.
        f.page.reset();
        QVERIFY(f.waitForOutcomes(finished, 2));
        // The store still takes the photo; no page is there to tell.
        QVERIFY(f.profile().hasPhoto());
    }

    // --- Version and Settings ---

    void withoutUpdateCheckingTheVersionStandsAlone() {
        Fixture f;
        ProfilePage& page = f.open();
        QCOMPARE(page.versionTitle(),
                 QStringLiteral("Corvalen ") + QString::fromStdString(Product::version()));
        QVERIFY(!page.showsUpdateButton());
        QCOMPARE(page.versionCaption(), QString());
        QVERIFY(!page.updateAvailable());
    }

    void theVersionRowFollowsTheUpdateCheck() {
        Fixture f;
        // Has to be in place before open(), which builds the model. The test above leaves it unset
        // and gets no update button.
        f.updateFeed = std::make_shared<FakeUpdateFeed>();
        ProfilePage& page = f.open();
        UpdateController* updates = f.model->updates();
        QVERIFY(page.showsUpdateButton());
        QVERIFY(page.canCheck());
        QCOMPARE(page.versionCaption(), QStringLiteral("Updates are free for life and install in a click."));
        QCOMPARE(page.updateButtonText(), QStringLiteral("Check for Updates"));

        QSignalSpy changed(&page, &ProfilePage::updatesChanged);
        f.updateFeed->offer("99.1", "99.1.0");
        page.checkForUpdates();
        // The fetch starts within the call itself, so no wait is needed.
        QCOMPARE(f.updateFeed->fetches, 1);
        // While the check runs, there is nothing to press.
        QVERIFY(!page.canCheck());
        QTRY_VERIFY(page.updateAvailable());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(page.versionCaption(),
                 QStringLiteral("Version 99.1 is available — free, like every update."));
        QCOMPARE(page.updateButtonText(), QStringLiteral("Update Now"));
        // Waited for separately, so the test does not depend on the button being ready at the
        // moment the update is announced.
        QTRY_VERIFY(page.canCheck());
        QCOMPARE(updates->availableText(), QStringLiteral("99.1"));
    }

    void openSettingsAsksTheWindowAndComesForward() {
        Fixture f;
        ProfilePage& page = f.open();
        QSignalSpy forward(f.model.get(), &AppModel::activationRequested);
        // Before the window has set its opener, only the application comes forward.
        page.openSettings();
        QCOMPARE(forward.count(), 1);
        int opened = 0;
        f.model->setSettingsOpener([&opened] { ++opened; });
        page.openSettings();
        QCOMPARE(opened, 1);
        // The opener adds to coming forward and does not replace it, so both counts go up.
        QCOMPARE(forward.count(), 2);
    }

    void theThemeOptionsAreTheThreeAppearances() {
        Fixture f;
        const QVariantList options = f.open().themeOptions();
        QStringList keys, titles;
        for (const QVariant& option : options) {
            keys << option.toMap().value(QStringLiteral("key")).toString();
            titles << option.toMap().value(QStringLiteral("title")).toString();
        }
        // Compares whole lists, so the order of the options counts as well as their keys.
        QCOMPARE(keys, (QStringList{"system", "light", "dark"}));
        QCOMPARE(titles, (QStringList{"Automatic", "Light", "Dark"}));
    }
};

CORVALEN_APP_TEST(ProfilePageTest)
}  // namespace profile_test

#include "profile_test.moc"

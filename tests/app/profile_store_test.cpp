// The profile: details cleaned and stored in the settings, the names and initials shown, and the photo:
// made from a chosen picture (centre square, orientation, limits), written 0600, refused with its texts,
// and read at the start only from a plain file of the user's own.
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <future>
#include <memory>
#include <optional>

#include "fixtures/temp_dir.h"
#include "services/profile_store.h"
#include "support/app_test.h"
#include "support/metatypes.h"
#include "support/settings_folder.h"
#include "support/settings_writer.h"

using namespace corvalen;
using namespace corvalen::testing;

using Details = ProfileStore::Details;
using PhotoError = ProfileStore::PhotoError;

namespace profile_store_test {

// Stands in for the system's picture dialog. It answers inside choose() itself, so a test needs no
// event loop turn for the choice. While answer is empty, as it is at first, the call counts as a
// cancelled choice.
class FakePhotoPicker final : public PhotoPicker {
  public:
    void choose(QObject*, std::function<void(std::optional<QUrl>)> done) override {
        ++shown;
        done(answer);
    }
    int shown = 0;
    std::optional<QUrl> answer;
};

// A data folder, the settings in a folder of their own, and a store over both.
struct Fixture {
    SettingsFolder settings;
    TempDir tmp;
    // Members are built in the order they are declared, so tmp has to stay above store, whose path
    // is made from it. They go in reverse order, which keeps the settings folder until everything
    // else here is gone.
    Store store{tmp / "data"};
    QString accountName;
    std::shared_ptr<FakePhotoPicker> picker = std::make_shared<FakePhotoPicker>();

    // The path at which the tests expect the photo. They also plant files here before a
    // ProfileStore exists, to see what its first read makes of them.
    std::string photoFile() const { return store.directory() + "/profile-photo.png"; }

    Services services() const {
        Services services;
        // The name is copied into the lambda, so accountName has to be set before make(); a later
        // change does not reach a store already built. The picker is shared instead, so its answer
        // can still be changed afterwards.
        services.accountFullName = [name = accountName] { return name; };
        services.photoPicker = picker;
        return services;
    }
    // A store whose start-up read of the photo has come back.
    std::unique_ptr<ProfileStore> make() const {
        auto profile = std::make_unique<ProfileStore>(store, services());
        // Asking first matters: a signal sent before the spy existed would never be counted, and
        // the wait would run through its whole timeout. The result of the wait is not looked at,
        // so a test that cares checks isPhotoLoaded() itself.
        if (!profile->isPhotoLoaded()) {
            QSignalSpy loaded(profile.get(), &ProfileStore::photoLoaded);
            // Reading the 40 MiB picture of the limit takes a while on a busy machine.
            loaded.wait(kTryTimeout);
        }
        return profile;
    }
    // What the settings file holds once the writes queued so far are in it.
    QVariant stored() const {
        flushSettings();
        QSettings file(settings.appFile(), QSettings::IniFormat);
        return file.value(QStringLiteral("profile.details"));
    }
    // Written over what the settings writer has queued so far.
    void storeRaw(const QByteArray& json) const {
        // Flushing first keeps a queued write from landing later on top of the raw value. The
        // QSettings object writes its change out when it is destroyed, so the file holds the value
        // once this call returns.
        flushSettings();
        QSettings file(settings.appFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("profile.details"), json);
    }
};

// Waits for the outcome of one setPhotoFrom().
std::optional<PhotoError> setPhoto(ProfileStore& profile, const QUrl& picture) {
    // A flag of its own is needed because an empty outcome means success and could not be told
    // from a callback that has not come yet.
    bool finished = false;
    std::optional<PhotoError> outcome;
    profile.setPhotoFrom(picture, [&](std::optional<PhotoError> error) {
        finished = true;
        outcome = error;
    });
    // Ends the whole run instead of returning: the callback holds references to the two locals
    // above, and one that came after this function had returned would write to variables that no
    // longer exist.
    if (!QTest::qWaitFor([&] { return finished; }, kTryTimeout)) qFatal("setPhotoFrom never finished");
    return outcome;
}

QUrl fileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A quality of 95 keeps the JPEG loss small enough for the tolerance of near(). PNG loses
    // nothing at any quality.
    image.save(&buffer, format, 95);
    return bytes;
}

void writeImage(const std::string& path, const QImage& image, const char* format) {
    const QByteArray bytes = encoded(image, format);
    writeFile(path, bytes.toStdString());
}

// A picture whose centre square is split into four coloured quarters and whose sides are red.
QImage quarters(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // For 3000 x 2000 the side is 2000, x is 500 and y is 0, so columns 0 to 499 and 2500 to 2999
    // stay red. A square picture has no red left at all.
    const int side = std::min(width, height);
    const int x = (width - side) / 2;
    const int y = (height - side) / 2;
    QPainter painter(&image);
    painter.fillRect(x, y, side / 2, side / 2, Qt::blue);
    // The right and lower quarters take side - side / 2, so that an odd side leaves no red line: a
    // side of 81 is split into 40 and 41.
    painter.fillRect(x + side / 2, y, side - side / 2, side / 2, Qt::yellow);
    painter.fillRect(x, y + side / 2, side / 2, side - side / 2, Qt::white);
    painter.fillRect(x + side / 2, y + side / 2, side - side / 2, side - side / 2, Qt::black);
    return image;
}

// Whether `actual` is `expected` give or take what JPEG and scaling do to a colour.
bool near(QRgb actual, QColor expected) {
    // Each channel may be off by at most 39. The colours the tests compare differ by 255 in at
    // least one channel, so blue seen as (30, 30, 230) passes while a red pixel can never pass for
    // blue, yellow, white or black.
    return std::abs(qRed(actual) - expected.red()) < 40 && std::abs(qGreen(actual) - expected.green()) < 40 &&
           std::abs(qBlue(actual) - expected.blue()) < 40;
}

QString describe(QRgb pixel) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// The CRC-32 of PNG chunks.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte of 0xEA would otherwise widen to
        // 0xFFFFFFEA and flip the upper 24 bits of the sum as well.
        crc ^= quint8(byte);
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero when it is not, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A JPEG of `image` whose EXIF orientation says to turn it 90° clockwise for display.
QByteArray turnedJpeg(const QImage& image) {
    // The segment's length field, 0x0022, is 34 and counts itself: 2 bytes of length, 6 of "Exif"
    // with its two zeros, 8 of TIFF header, 2 of entry count, 12 of entry and 4 for "no further
    // IFD". Any change to the bytes has to change it too. The literal is split after \x22 because
    // a hex escape takes in every hex digit that follows, and the E of "Exif" is one.
    QByteArray jpeg = encoded(image, "jpg");
    // APP1 "Exif": a big-endian TIFF header and one IFD entry, Orientation (0x0112) = 6.
    const char exif[] =
        "\xFF\xE1\x00\x22"
        "Exif\x00\x00"
        "MM\x00\x2A\x00\x00\x00\x08"
        "\x00\x01"
        "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
        "\x00\x00\x00\x00";
    // Goes in right behind the two bytes of the start marker, ahead of the encoder's own segments.
    // The length is given because the bytes contain zeros, at which a plain C string would end;
    // the 1 taken off is the literal's closing zero.
    jpeg.insert(2, QByteArray(exif, sizeof exif - 1));
    return jpeg;
}

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name. That test then runs once per row and fetches the columns by the names
// given here, so a renamed column has to be renamed in both places.
class ProfileStoreTest : public QObject {
    Q_OBJECT

  private slots:
    // --- Details ---

    void cleaning_data() {
        QTest::addColumn<Details>("assigned");
        QTest::addColumn<Details>("kept");
        const QString letters61(61, QLatin1Char('a'));
        QTest::addRow("61 letters of a first name keep 60")
            << Details{letters61, letters61, {}, {}}
            << Details{letters61.left(60), letters61.left(60), {}, {}};
        QTest::addRow("a role of 81 letters keeps 80") << Details{{}, {}, {}, QString(81, QLatin1Char('r'))}
                                                       << Details{{}, {}, {}, QString(80, QLatin1Char('r'))};
        QTest::addRow("an email of 255 characters keeps 254")
            << Details{{}, {}, QString(255, QLatin1Char('e')), {}}
            << Details{{}, {}, QString(254, QLatin1Char('e')), {}};
        // Control characters go wherever they stand, the bell in the role included, but the outer
        // spaces of both names are kept in the record. They are trimmed only when a name is put
        // together for display, which names() checks.
        QTest::addRow("tabs and line breaks go, spaces stay")
            << Details{QStringLiteral(" Ada\t"),
                       QStringLiteral("Love\nlace\r "),
                       {},
                       QStringLiteral("ML\u0007 engineer")}
            << Details{
                   QStringLiteral(" Ada"), QStringLiteral("Lovelace "), {}, QStringLiteral("ML engineer")};
        // 👩‍💻: woman, zero-width joiner, laptop.
        QTest::addRow("an emoji sequence loses its joiners")
            << Details{QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"), {}, {}, {}}
            << Details{QString::fromUtf8("\xF0\x9F\x91\xA9\xF0\x9F\x92\xBB"), {}, {}, {}};
        // Limits count code points: 60 letters outside the BMP are 120 UTF-16 units.
        const QString wide = QString::fromUtf8("\xF0\x9D\x90\x80").repeated(61);
        // Each of the 61 letters takes two UTF-16 units, 122 in all, and the 60 kept take 120. A
        // limit that counted units would stop at 60 of them and leave 30 letters.
        QTest::addRow("the limit counts code points")
            << Details{wide, {}, {}, {}} << Details{wide.left(120), {}, {}, {}};
        QTest::addRow("a clean record stays as it is")
            << Details{QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.org"),
                       QStringLiteral("iOS developer")}
            << Details{QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.org"),
                       QStringLiteral("iOS developer")};
    }
    void cleaning() {
        QFETCH(Details, assigned);
        QFETCH(Details, kept);
        Fixture f;
        auto profile = f.make();
        profile->setDetails(assigned);
        QCOMPARE(profile->details(), kept);
        // Only the cleaned record is stored, and a new store reads it back.
        QCOMPARE(ProfileStore::decode(f.stored().toByteArray()), std::optional<Details>(kept));
        // The second store reads the settings while the first is still alive. This works because
        // stored() in the check above has already flushed the queued write into the file.
        QCOMPARE(f.make()->details(), kept);
    }

    void assigningTheSameDetailsSavesNothing() {
        Fixture f;
        auto profile = f.make();
        QSignalSpy changed(profile.get(), &ProfileStore::detailsChanged);
        profile->setFirstName(QStringLiteral("Ada"));
        QCOMPARE(changed.count(), 1);
        // The marker is no valid record, so a save of any kind would replace it. That it is still
        // there later shows that nothing was written, not merely that the same values were written
        // again.
        f.storeRaw("marker");
        profile->setDetails(profile->details());
        profile->setFirstName(QStringLiteral("Ada"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.stored().toByteArray(), QByteArray("marker"));

        // A value that cleans to the one held is not stored either, but an editor showing it is told to
        // take the held value back.
        profile->setFirstName(QStringLiteral("A\tda"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(profile->firstName(), QStringLiteral("Ada"));
        QCOMPARE(f.stored().toByteArray(), QByteArray("marker"));
    }

    void detailsAreSavedOnTheSettingsWriter() {
        Fixture f;
        auto profile = f.make();
        // The writer is busy: a change of the details is held, and lands after what was queued before it.
        struct Hold {
            std::promise<void> promise;
            bool released = false;
            void release() {
                // The test releases by hand and the destructor releases again. Without the flag
                // the second set_value() would throw, and an exception leaving a destructor ends
                // the program.
                if (!released) promise.set_value();
                released = true;
            }
            // A failed QCOMPARE returns from the test early, and without this the writer would
            // wait for good. As hold is declared after the fixture and the store, it is destroyed
            // before both, so the writer is free again by the time they are torn down.
            ~Hold() { release(); }
        } hold;
        // This job blocks the writer until release(), so whatever is queued after it has to wait.
        // The future is shared because a plain one can only be moved, and a lambda holding it
        // could not be copied.
        writeSettings([held = hold.promise.get_future().share()](Preferences&) { held.wait(); });
        profile->setFirstName(QStringLiteral("Ada"));
        // The new name can be read at once, while its save is still waiting behind the held job.
        QCOMPARE(profile->firstName(), QStringLiteral("Ada"));
        // Reads the file directly and not through stored(): that would flush first, and the flush
        // would wait for a writer that is only released on the next line.
        QCOMPARE(QSettings(f.settings.appFile(), QSettings::IniFormat).value("profile.details"), QVariant());
        hold.release();
        QCOMPARE(ProfileStore::decode(f.stored().toByteArray()),
                 std::optional<Details>(Details{QStringLiteral("Ada"), {}, {}, {}}));
    }

    void storedDetails_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Details>("details");
        QTest::addRow("all four keys")
            << QByteArray(R"({"firstName":"Ada","lastName":"Lovelace","email":"a@b.c","role":"Analyst"})")
            << Details{"Ada", "Lovelace", "a@b.c", "Analyst"};
        // In the raw string \t is two characters, a JSON escape. The parser turns it into a real
        // tab, and only then does the cleaning take it out.
        QTest::addRow("cleaned on reading")
            << QByteArray(R"({"firstName":"A\tda","lastName":"","email":"","role":""})")
            << Details{"Ada", "", "", ""};
        QTest::addRow("unknown keys are ignored")
            << QByteArray(R"({"firstName":"Ada","lastName":"","email":"","role":"","age":3})")
            << Details{"Ada", "", "", ""};
        // A record is taken whole or not at all: with "role" missing, the perfectly good first
        // name is dropped too. A key of the wrong type, in the next row, has the same effect.
        QTest::addRow("one key missing")
            << QByteArray(R"({"firstName":"Ada","lastName":"","email":""})") << Details{};
        QTest::addRow("a key of the wrong type")
            << QByteArray(R"({"firstName":1,"lastName":"","email":"","role":""})") << Details{};
        QTest::addRow("not JSON") << QByteArray("{nope") << Details{};
        QTest::addRow("not an object") << QByteArray("[]") << Details{};
    }
    void storedDetails() {
        QFETCH(QByteArray, json);
        QFETCH(Details, details);
        Fixture f;
        // The raw value has to be in place before make(), since the record under test is the one a
        // new store finds when it starts.
        f.storeRaw(json);
        auto profile = f.make();
        QCOMPARE(profile->details(), details);
        // Reading never writes back: what was there stays until the next change.
        QCOMPARE(f.stored().toByteArray(), json);
    }

    void encodingHasTheFourKeys() {
        const QByteArray json =
            ProfileStore::encode(Details{"Ada", "Lovelace", "a@b.c", QString::fromUtf8("Ärztin")});
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about
        // the order in which encode() adds them.
        QCOMPARE(object.keys(), (QStringList{"email", "firstName", "lastName", "role"}));
        QCOMPARE(object.value("role").toString(), QString::fromUtf8("Ärztin"));
    }

    void names_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("fullName");  // empty: none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // The account has a name here as well, and the name the user typed wins over it.
        QTest::addRow("first and last") << "Ada"
                                        << "Lovelace"
                                        << "Grace Hopper"
                                        << "Ada Lovelace"
                                        << "Ada Lovelace"
                                        << "AL";
        QTest::addRow("spaces are trimmed") << "  Ada "
                                            << " Lovelace  "
                                            << ""
                                            << "Ada Lovelace"
                                            << "Ada Lovelace"
                                            << "AL";
        QTest::addRow("only a first name") << "Ada"
                                           << ""
                                           << ""
                                           << "Ada"
                                           << "Ada"
                                           << "A";
        QTest::addRow("only a last name") << ""
                                          << "Lovelace"
                                          << ""
                                          << "Lovelace"
                                          << "Lovelace"
                                          << "L";
        // The initials come from the first two words of the full name, in capitals, and not from
        // one word of each field: that would give AL here.
        QTest::addRow("three words give two initials") << "ada maria"
                                                       << "lovelace"
                                                       << ""
                                                       << "ada maria lovelace"
                                                       << "ada maria lovelace"
                                                       << "AM";
        // There is no space in this name, yet it gives two initials, so for initials the dot parts
        // words too: "ada" and "lovelace" come first. The name itself is shown unchanged.
        QTest::addRow("an address typed as a name") << "ada.lovelace@example.org"
                                                    << ""
                                                    << ""
                                                    << "ada.lovelace@example.org"
                                                    << "ada.lovelace@example.org"
                                                    << "AL";
        // Fields that hold only spaces count as empty: there is no full name, and the name and
        // initials shown fall back to the account's.
        QTest::addRow("only spaces: the account's name") << "   "
                                                         << "  "
                                                         << "Grace Hopper"
                                                         << ""
                                                         << "Grace Hopper"
                                                         << "GH";
        QTest::addRow("no name anywhere") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "You"
                                          << "Y";
    }
    void names() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, account);
        QFETCH(QString, fullName);
        QFETCH(QString, name);
        QFETCH(QString, initials);
        Fixture f;
        // Has to come before make(), because services() copies the name at that moment.
        f.accountName = account;
        auto profile = f.make();
        profile->setDetails(Details{first, last, {}, {}});
        // The table writes "none" as an empty string. fullName() must then be empty as an
        // optional, while fullNameText() must give the empty string itself.
        QCOMPARE(profile->fullName(), fullName.isEmpty() ? std::nullopt : std::optional<QString>(fullName));
        QCOMPARE(profile->fullNameText(), fullName);
        QCOMPARE(profile->profileName(), name);
        QCOMPARE(profile->profileInitials(), initials);
        // Reads the name once more through Qt's property system, by its string name. A property
        // that had been renamed or dropped would give an empty string here and fail, though the
        // C++ getter still worked.
        QCOMPARE(profile->property("profileName").toString(), name);
    }

    void email_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");  // empty: none
        QTest::addRow("none") << ""
                              << "";
        QTest::addRow("only blanks") << "   "
                                     << "";
        QTest::addRow("blanks around") << "  ada@example.org  "
                                       << "ada@example.org";
        QTest::addRow("as typed") << "ada@example.org"
                                  << "ada@example.org";
    }
    void email() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Fixture f;
        auto profile = f.make();
        profile->setEmail(stored);
        // The record keeps the address exactly as typed, blanks included. Only the two getters
        // meant for display trim it, and they treat blanks alone as no address.
        QCOMPARE(profile->email(), stored);
        QCOMPARE(profile->profileEmail(), shown.isEmpty() ? std::nullopt : std::optional<QString>(shown));
        QCOMPARE(profile->profileEmailText(), shown);
    }

    // --- Making the photo ---

    void squarePhotos_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("side");
        QTest::addRow("3000 x 2000 PNG") << 3000 << 2000 << QByteArray("png") << 512;
        QTest::addRow("3000 x 2000 JPEG") << 3000 << 2000 << QByteArray("jpg") << 512;
        QTest::addRow("2000 x 3000 PNG") << 2000 << 3000 << QByteArray("png") << 512;
        // The side is the smaller of 512 and the picture's shorter edge: 3000 x 2000 gives 512,
        // while 100 x 80 gives 80.
        QTest::addRow("100 x 80, never enlarged") << 100 << 80 << QByteArray("png") << 80;
        QTest::addRow("600 x 600") << 600 << 600 << QByteArray("png") << 512;
    }
    void squarePhotos() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, format);
        QFETCH(int, side);
        Fixture f;
        const std::string picture = f.tmp / ("picture." + format.toStdString());
        writeImage(picture, quarters(width, height), format.constData());
        auto profile = f.make();
        QSignalSpy changed(profile.get(), &ProfileStore::photoChanged);
        QSignalSpy finished(profile.get(), &ProfileStore::photoFinished);
        QCOMPARE(setPhoto(*profile, fileUrl(picture)), std::nullopt);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toString(), QString());

        QImageReader reader(QString::fromStdString(f.photoFile()));
        // Also holds for the row that starts from a JPEG: whatever was chosen, the stored photo is
        // a PNG.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage written = reader.read();
        QCOMPARE(written.size(), QSize(side, side));
        QCOMPARE(written.colorSpace(), QColorSpace(QColorSpace::SRgb));
        // The mask drops the file type from the mode but keeps the set-user, set-group and sticky
        // bits, so a stray one of those would fail the check as well.
        QCOMPARE(modeOf(f.photoFile()) & 07777, mode_t(0600));
        QCOMPARE(profile->photo().size(), QSize(side, side));
        QVERIFY(profile->hasPhoto());

        // The centre square's quarters, and nothing of the red sides even at the edges.
        const int q = side / 4;
        // With a side of 512, q is 128 and the first four probes sit in the middle of each
        // quarter, at 128 and 384, clear of the borders that scaling blurs. The other four lie at
        // 2 and 509. For the 3000 x 2000 picture one stored pixel covers about 4 of the original,
        // so column 2 shows columns 8 to 12 of the square, and a crop shifted left by more than 12
        // would turn it red.
        const struct {
            int x, y;
            QColor colour;
        } probes[] = {
            {q, q, Qt::blue},          {3 * q, q, Qt::yellow},          {q, 3 * q, Qt::white},
            {3 * q, 3 * q, Qt::black}, {2, side / 4, Qt::blue},         {side - 3, side / 4, Qt::yellow},
            {side / 4, 2, Qt::blue},   {side / 4, side - 3, Qt::white},
        };
        for (const auto& probe : probes) {
            const QRgb pixel = written.pixel(probe.x, probe.y);
            QVERIFY2(
                near(pixel, probe.colour),
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(probe.x).arg(probe.y).arg(describe(pixel))));
        }
    }

    void aTurnedPhotoIsStoredUpright() {
        Fixture f;
        // Stored 300 x 200 with a red top and a blue bottom; shown turned clockwise, 200 x 300 with the red
        // on the right.
        QImage stored(300, 200, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        // The painter is a temporary and is gone at the end of this statement, so it no longer
        // holds the image when the image is encoded below.
        QPainter(&stored).fillRect(0, 0, 300, 100, Qt::red);
        const std::string picture = f.tmp / "turned.jpg";
        writeFile(picture, turnedJpeg(stored).toStdString());
        auto profile = f.make();
        QCOMPARE(setPhoto(*profile, fileUrl(picture)), std::nullopt);
        const QImage written(QString::fromStdString(f.photoFile()));
        QCOMPARE(written.size(), QSize(200, 200));
        // Turned upright the picture is 200 x 300, and its centre square keeps all 200 columns,
        // blue in the left half and red in the right. With the orientation ignored, the pixel at
        // (180, 100) would be blue; turned the wrong way, the two colours would change places.
        QVERIFY2(near(written.pixel(20, 100), Qt::blue), qPrintable(describe(written.pixel(20, 100))));
        QVERIFY2(near(written.pixel(180, 100), Qt::red), qPrintable(describe(written.pixel(180, 100))));
    }

    void aPictureInAnotherColourSpaceBecomesSRgb() {
        Fixture f;
        QImage wide(40, 40, QImage::Format_RGB32);
        wide.fill(QColor(0, 200, 0));
        wide.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        const std::string picture = f.tmp / "p3.png";
        writeImage(picture, wide, "png");
        // Makes sure the file on disk really carries the P3 profile. Without it there would be
        // nothing to convert, and the checks below would be about something else.
        QVERIFY(QImage(QString::fromStdString(picture)).colorSpace() == QColorSpace(QColorSpace::DisplayP3));
        auto profile = f.make();
        QCOMPARE(setPhoto(*profile, fileUrl(picture)), std::nullopt);
        const QImage written(QString::fromStdString(f.photoFile()));
        QCOMPARE(written.colorSpace(), QColorSpace(QColorSpace::SRgb));
        // P3's green lies outside sRGB: converted, its red channel goes negative and clamps to 0 while the
        // green grows.
        const QRgb pixel = written.pixel(20, 20);
        // Without a conversion, with the picture merely labelled as sRGB, the green would still be
        // exactly 200. That is why the comparison is strict.
        QVERIFY2(qGreen(pixel) > 200, qPrintable(describe(pixel)));
    }

    void theSizeLimit_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<std::optional<PhotoError>>("outcome");
        // The limit is 40 x 1024 x 1024 = 41,943,040 bytes and is itself still allowed.
        QTest::addRow("exactly 40 MiB") << qint64(41'943'040) << std::optional<PhotoError>();
        QTest::addRow("one byte more")
            << qint64(41'943'041) << std::optional<PhotoError>(PhotoError::tooLarge);
    }
    void theSizeLimit() {
        QFETCH(qint64, length);
        QFETCH(std::optional<PhotoError>, outcome);
        Fixture f;
        // A real PNG padded after its end: readers stop at the end, the size counts the padding.
        const std::string picture = f.tmp / "big.png";
        writeImage(picture, quarters(64, 64), "png");
        // The tiny PNG is far shorter than this, so truncate() makes the file longer and fills it
        // up with zeros.
        QCOMPARE(::truncate(picture.c_str(), length), 0);
        auto profile = f.make();
        QCOMPARE(setPhoto(*profile, fileUrl(picture)), outcome);
        QCOMPARE(exists(f.photoFile()), !outcome.has_value());
    }

    void refusedPictures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QString unreadable = QStringLiteral("That file isn't an image Corvalen can read.");
        const QString tooLarge = QStringLiteral("That image is too large. Choose one under 40 MB.");
        const QString notSaved = QStringLiteral(
            "Corvalen couldn't save the photo. Check that your disk isn't full, then try again.");
        QTest::addRow("a text file") << "text" << unreadable;
        QTest::addRow("a truncated PNG") << "truncated" << unreadable;
        QTest::addRow("a folder") << "folder" << unreadable;
        QTest::addRow("a missing file") << "missing" << unreadable;
        QTest::addRow("a web address") << "web" << unreadable;
        QTest::addRow("a FIFO") << "fifo" << unreadable;
        QTest::addRow("an oversized file") << "oversized" << tooLarge;
        QTest::addRow("an image too big to decode") << "bomb" << unreadable;
        QTest::addRow("a photo that cannot be written") << "unwritable" << notSaved;
        // Vector pictures name other files: the reader would read them (or block on a FIFO for good).
        QTest::addRow("an SVG naming another picture") << "svg" << unreadable;
        QTest::addRow("an SVG naming a FIFO") << "svgfifo" << unreadable;
    }
    void refusedPictures() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        Fixture f;
        // An earlier photo, which must stay.
        const std::string earlier = f.tmp / "earlier.png";
        writeImage(earlier, quarters(50, 50), "png");
        auto profile = f.make();
        QCOMPARE(setPhoto(*profile, fileUrl(earlier)), std::nullopt);
        const std::string before = readFile(f.photoFile());
        // The cache key of a QImage changes when the image is replaced or altered, so an equal key
        // at the end shows that the photo held is still the very same one.
        const qint64 photoKey = profile->photo().cacheKey();

        // For the "missing" kind none of the branches below applies, and the path simply stays
        // without a file.
        std::string picture = f.tmp / "picture";
        QUrl url = fileUrl(picture);
        if (kind == "text") writeFile(picture, "hello, this is no image\n");
        // The first 200 bytes still hold the signature and the header, so this is recognised as a
        // PNG and even has a size. Only its pixel data breaks off.
        if (kind == "truncated")
            writeFile(picture, encoded(quarters(300, 300), "png").left(200).toStdString());
        if (kind == "folder") makeDirs(picture);
        if (kind == "web") url = QUrl(QStringLiteral("https://example.org/picture.png"));
        // Nobody ever opens the other end, so a plain blocking open for reading would never
        // return, and setPhoto() would end the run at its timeout.
        if (kind == "fifo") QCOMPARE(::mkfifo(picture.c_str(), 0600), 0);
        // The file contains no picture either, yet the text expected is the one about size. The
        // size therefore has to be checked before any decoding is tried.
        if (kind == "oversized") writeSparseFile(picture, 41'943'041);
        if (kind == "bomb") {
            // A PNG header that claims 60000 x 60000 pixels: far past the allocation limit.
            QImage small(10, 10, QImage::Format_RGB32);
            small.fill(Qt::green);
            QByteArray png = encoded(small, "png");
            // IHDR's width and height sit at bytes 16..23, its CRC (over type and data) at 29..32.
            const char size[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
            // 0xEA60 is 60000, written big-endian as PNG requires. At four bytes a pixel, 60000 x
            // 60000 would need 14.4 billion bytes.
            png.replace(16, 8, QByteArray(size, 8));
            // The 17 bytes from 12 on are the 4 of the chunk type and the 13 of its data. With the
            // old checksum left in place, the file would be refused as damaged and the claimed
            // size would never be put to the test.
            const quint32 crc = crc32(png.mid(12, 17));
            for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
            writeFile(picture, png.toStdString());
        }
        if (kind == "svg" || kind == "svgfifo") {
            // The plain "svg" kind names a picture that exists and can be read, so the refusal
            // cannot come from a broken reference.
            const std::string named = kind == "svg" ? earlier : f.tmp / "pipe";
            if (kind == "svgfifo") QCOMPARE(::mkfifo(named.c_str(), 0600), 0);
            picture += ".svg";
            // The address was built from the path before it got its ending, so it has to be built
            // again.
            url = fileUrl(picture);
            writeFile(picture,
                      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                      "width='64' height='64'><image width='64' height='64' xlink:href='file://" +
                          named + "'/></svg>");
        }
        if (kind == "unwritable") {
            // The picture itself is fine, which leaves the saving as the only step that can fail.
            writeImage(picture, quarters(30, 30), "png");
            // The photo's name taken by a folder: the rename over it fails.
            QCOMPARE(::unlink(f.photoFile().c_str()), 0);
            makeDirs(f.photoFile());
        }

        // Created only after the earlier photo was set, so the counts below cover the refused
        // picture alone.
        QSignalSpy changed(profile.get(), &ProfileStore::photoChanged);
        QSignalSpy finished(profile.get(), &ProfileStore::photoFinished);
        const std::optional<PhotoError> outcome = setPhoto(*profile, url);
        QVERIFY(outcome.has_value());
        QCOMPARE(ProfileStore::description(*outcome), text);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toString(), text);
        QCOMPARE(changed.count(), 0);
        // Holds for "unwritable" too: the old photo is still shown although its file has been
        // removed. Only the file comparison below has to leave that kind out, since a folder now
        // stands at the path.
        QCOMPARE(profile->photo().cacheKey(), photoKey);
        if (kind != "unwritable") QCOMPARE(readFile(f.photoFile()), before);
    }

    // --- The photo file at the start ---

    void storedPhoto_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addRow("a photo") << "plain" << true;
        QTest::addRow("exactly 40 MiB") << "limit" << true;
        QTest::addRow("larger than 40 MiB") << "oversized" << false;
        QTest::addRow("a link to a photo") << "link" << false;
        QTest::addRow("another owner's") << "foreign" << false;
        QTest::addRow("undecodable") << "garbage" << false;
        QTest::addRow("a folder") << "folder" << false;
        QTest::addRow("none") << "none" << false;
    }
    void storedPhoto() {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        Fixture f;
        const std::string real = f.tmp / "real.png";
        writeImage(real, quarters(64, 64), "png");
        const std::string file = f.photoFile();
        if (kind == "plain" || kind == "limit" || kind == "oversized" || kind == "foreign")
            writeImage(file, quarters(64, 64), "png");
        if (kind == "limit") QCOMPARE(::truncate(file.c_str(), 41'943'040), 0);
        if (kind == "oversized") QCOMPARE(::truncate(file.c_str(), 41'943'041), 0);
        // The link leads to a good picture of the user's own, so being a link is the only ground
        // for not showing it.
        if (kind == "link") QCOMPARE(::symlink(real.c_str(), file.c_str()), 0);
        if (kind == "garbage") writeFile(file, "not a picture");
        if (kind == "folder") makeDirs(file);
        if (kind == "foreign") {
            // Only root may give a file to another user. The test is skipped before a store is
            // made, so other users see it as skipped and not as passed.
            if (getuid() != 0) QSKIP("needs root to give the file away");
            QCOMPARE(::chown(file.c_str(), 65534, 65534), 0);
        }
        auto profile = f.make();
        // A file that is turned down must still end the start-up read. make() would go on silently
        // after a timeout, so this is where a read that never reported back shows up.
        QVERIFY(profile->isPhotoLoaded());
        QCOMPARE(profile->hasPhoto(), shown);
        if (shown) QCOMPARE(profile->photo().size(), QSize(64, 64));
    }

    // A data folder that is a link, or is not the user's own, is no place for the photo: the one there is
    // not shown, and a new one is not written.
    void anUntrustedDataFolderIsNeitherReadNorWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("a link") << "link";
        QTest::addRow("another owner's") << "foreign";
    }
    void anUntrustedDataFolderIsNeitherReadNorWritten() {
        QFETCH(QString, kind);
        Fixture f;
        const std::string real = f.tmp / "elsewhere";
        writeImage(real + "/profile-photo.png", quarters(64, 64), "png");
        const std::string before = readFile(real + "/profile-photo.png");
        std::string folder = real;
        // The folder behind the link is the user's own and holds a good photo. The store has only
        // the link itself to object to.
        if (kind == "link") {
            folder = f.tmp / "linked-data";
            QCOMPARE(::symlink(real.c_str(), folder.c_str()), 0);
        } else {
            if (getuid() != 0) QSKIP("needs root to give the folder away");
            QCOMPARE(::chown(real.c_str(), 65534, 65534), 0);
        }
        // Built directly, since make() would use the fixture's own data folder.
        ProfileStore profile(Store(folder), f.services());
        if (!profile.isPhotoLoaded()) QSignalSpy(&profile, &ProfileStore::photoLoaded).wait(kTryTimeout);
        QVERIFY(profile.isPhotoLoaded());
        QVERIFY(!profile.hasPhoto());

        const std::string picture = f.tmp / "picture.png";
        writeImage(picture, quarters(80, 80), "png");
        // The picture is good, so the error has to be about saving and not about reading. After
        // it, no photo may be shown that was not stored.
        QCOMPARE(setPhoto(profile, fileUrl(picture)), std::optional<PhotoError>(PhotoError::notSaved));
        QVERIFY(!profile.hasPhoto());
        QCOMPARE(readFile(real + "/profile-photo.png"), before);

        // Removing the photo deletes nothing there either.
        QSignalSpy removed(&profile, &ProfileStore::photoRemoved);
        profile.removePhoto();
        // The removal reports its end even though it leaves the file in that folder alone.
        QVERIFY(removed.wait(kTryTimeout));
        QCOMPARE(readFile(real + "/profile-photo.png"), before);
    }

    void aPhotoSetBeforeTheStartReadEndsIsKept() {
        Fixture f;
        writeImage(f.photoFile(), quarters(64, 64), "png");
        // make() is avoided here because it waits for the start-up read, and the photo has to be
        // set before that read has come back.
        ProfileStore profile(f.store, f.services());
        QImage mine(8, 8, QImage::Format_ARGB32_Premultiplied);
        mine.fill(Qt::green);
        profile.setPhoto(mine);
        QSignalSpy loaded(&profile, &ProfileStore::photoLoaded);
        QVERIFY(profile.isPhotoLoaded() || loaded.wait(kTryTimeout));
        // The two photos are told apart by size: 64 x 64 would mean that the late result of the
        // read had replaced the one just set.
        QCOMPARE(profile.photo().size(), QSize(8, 8));
    }

    // --- Removing and choosing ---

    void removingThePhoto() {
        Fixture f;
        writeImage(f.photoFile(), quarters(64, 64), "png");
        auto profile = f.make();
        QVERIFY(profile->hasPhoto());
        QSignalSpy changed(profile.get(), &ProfileStore::photoChanged);
        QSignalSpy removed(profile.get(), &ProfileStore::photoRemoved);
        profile->removePhoto();
        // The photo shown goes within the call. The file goes afterwards, and photoRemoved tells
        // when, so the check for the file has to wait for that signal.
        QVERIFY(!profile->hasPhoto());
        QCOMPARE(changed.count(), 1);
        QVERIFY(removed.wait(kTryTimeout));
        QVERIFY(!exists(f.photoFile()));

        // Without a file or a photo it succeeds silently.
        profile->removePhoto();
        // wait() only notices a signal that arrives while it runs, so this relies on photoRemoved
        // coming through the event loop after removePhoto() has returned. The count of changes
        // stays at 1 because there was no photo left to take away.
        QVERIFY(removed.wait(kTryTimeout));
        QCOMPARE(changed.count(), 1);

        // A file deleted behind the store's back: the photo shown still goes.
        QImage shown(4, 4, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::red);
        profile->setPhoto(shown);
        profile->removePhoto();
        QVERIFY(!profile->hasPhoto());
    }

    void aRemovalWhileAPhotoIsMadeWins() {
        Fixture f;
        const std::string picture = f.tmp / "picture.png";
        writeImage(picture, quarters(2000, 1500), "png");
        auto profile = f.make();
        bool finished = false;
        // Starts out as an error, so that the empty outcome checked below can only have been set
        // by the callback.
        std::optional<PhotoError> outcome = PhotoError::notSaved;
        profile->setPhotoFrom(fileUrl(picture), [&](std::optional<PhotoError> error) {
            finished = true;
            outcome = error;
        });
        QSignalSpy removed(profile.get(), &ProfileStore::photoRemoved);
        // Follows setPhotoFrom() without a turn of the event loop in between, so the removal is
        // asked for before the new photo can have been reported.
        profile->removePhoto();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
        // The photo that lost to the removal is not reported as a failure: its callback gets the
        // empty outcome.
        QCOMPARE(outcome, std::nullopt);
        // The signal may already have arrived while the loop above was waiting for the callback,
        // and a bare wait() would then miss it and time out. The count is therefore looked at
        // first.
        QVERIFY(removed.count() > 0 || removed.wait(kTryTimeout));
        QVERIFY(!profile->hasPhoto());
        QVERIFY(!exists(f.photoFile()));
    }

    void choosingAPhoto() {
        Fixture f;
        const std::string picture = f.tmp / "picture.png";
        writeImage(picture, quarters(100, 100), "png");
        auto profile = f.make();
        QSignalSpy finished(profile.get(), &ProfileStore::photoFinished);

        // Cancelled (the picker answers within the call): nothing happens, and nothing starts. The store
        // works one picture after the other and reports each outcome, so the photo chosen next is the only
        // outcome it reports.
        profile->choosePhoto();
        QCOMPARE(f.picker->shown, 1);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!profile->hasPhoto());

        f.picker->answer = fileUrl(picture);
        // Calls the method by name, as the meta-object system does. A name it does not know only
        // makes the call return false, and the wait below would then fail.
        QMetaObject::invokeMethod(profile.get(), "choosePhoto");
        QTRY_VERIFY(profile->hasPhoto());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toString(), QString());
        // Both edges are 100, below the limit of 512, so the picture is neither cut nor scaled.
        QCOMPARE(profile->photo().size(), QSize(100, 100));
    }
};

CORVALEN_APP_TEST(ProfileStoreTest)
}  // namespace profile_store_test

#include "profile_store_test.moc"

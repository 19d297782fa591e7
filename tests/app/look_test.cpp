// The look's rules without a window: the size text (also where "," is the decimal separator), the colours
// of categories, file kinds and buckets, readable folder names, initials, the scan progress texts and
// stacked-bar widths and segment outlines, the symbol table against the embedded font, the theme's scheme
// (setting, portal, stored choice) and the outcome toast's choice and waits.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFontDatabase>
#include <QRawFont>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <limits>

#include "services/trash_outcome_value.h"
#include "support/app_test.h"
#include "support/metatypes.h"
#include "support/named_colors.h"
#include "support/preferences.h"
#include "support/settings_folder.h"
#include "support/size_text.h"
#include "support/symbols.h"
#include "support/view_texts.h"
#include "views/bar_shape.h"
#include "views/theme.h"
#include "views/toast_state.h"
#include "views/view_format.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace look_test {

// A stand-in for the desktop portal's settings: answers Read for the colour scheme and can announce a
// change.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

  public:
    // The object is registered before the bus name is claimed, so whoever sees the name appear can
    // already call Read on it. ExportAllSlots is what makes Read callable, under the interface
    // named in the class info.
    explicit FakePortal(const QDBusConnection& bus, uint scheme) : bus_(bus), scheme_(scheme) {
        bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // Undone in the reverse order of the constructor: the name goes first, so nobody finds it on
    // the bus without an object behind it.
    ~FakePortal() override {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }

    // The new value is stored before it is announced, so a Read prompted by the signal gets the
    // same value as the signal carried.
    void change(uint scheme) {
        scheme_ = scheme;
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), scheme);
    }
    // A setting of no one's, after whatever was announced before it.
    void mark() { announce(QString::fromLatin1(kMarker), QStringLiteral("mark"), 0); }
    // Group name shared by mark() and PortalListener::heard. It differs from the appearance group,
    // so a listener that filters on the group does not take a marker for a scheme.
    static constexpr const char* kMarker = "org.example.marker";

  public slots:
    // The older form of the answer: a variant inside a variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        // Just this one pair of group and key yields a value; any other pair gets a
        // default-constructed variant.
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return {};
        // The scheme sits two variants deep, so a caller has to unwrap twice to reach the unsigned
        // number. Announcements wrap it once only, and a reader of both has to cope with either
        // depth.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

  private:
    // The signal is built by hand because the class declares none of its own. Path, interface and
    // member must match what listeners subscribe to, and the arguments go in the order group, key,
    // value.
    void announce(const QString& group, const QString& key, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(signal);
    }

    // A handle to the connection that the constructor was given; the registration, its undoing and
    // the signals all go through it, so they share one sender on the bus.
    QDBusConnection bus_;
    // What Read answers for the colour scheme; change() keeps it in step with the announcements.
    uint scheme_;
};

// Follows the portal's announcements on one connection, as the theme does, and counts the markers.
class PortalListener : public QObject {
    Q_OBJECT
  public:
    // Taking the whole QDBusMessage in the slot lets it receive the signal whatever its arguments
    // are. The SLOT text is matched by name at run time, so renaming heard or changing its
    // parameter breaks the subscription without a compile error.
    explicit PortalListener(QDBusConnection bus) {
        bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"),
                    QStringLiteral("/org/freedesktop/portal/desktop"),
                    QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"), this,
                    SLOT(heard(QDBusMessage)));
    }
    int markers = 0;

  public slots:
    // value(0) gives an empty variant when a message has no arguments, so such a message simply
    // does not count. Other settings pass through here uncounted.
    void heard(const QDBusMessage& message) {
        if (message.arguments().value(0).toString() == QLatin1String(FakePortal::kMarker)) ++markers;
    }
};

// Returns once what `portal` announced so far has been handed to whatever follows it on `bus`: the bus keeps
// one sender's messages in order and the connection hands them over in that order, so a marker announced
// after them comes after them.
bool announcementsDelivered(FakePortal& portal, const QDBusConnection& bus) {
    // The listener has to subscribe before the marker is sent, or the marker could pass unheard.
    // It is new on each call, so a marker from an earlier call cannot satisfy this one.
    PortalListener listener(bus);
    portal.mark();
    // Waiting runs the event loop, which is what delivers the signal. The result is false if the
    // time runs out, so callers must check it before relying on the delivery.
    return QTest::qWaitFor([&listener] { return listener.markers > 0; }, kTryTimeout);
}

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and supplies the rows that QFETCH reads, one run per row; slots without such a partner
// run once. Column names and types must therefore match between the two.
class LookTest : public QObject {
    Q_OBJECT

  private slots:
    // The rows sit on both sides of each change of form. Sizes show three figures, and a unit
    // gives way when rounding would reach 1000: 999499 is 999.499 thousand and stays "999 KB",
    // while 999500 would round to 1000 KB and so becomes "1.00 MB".
    void bytesText_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("comma");
        // The largest count shows that TB is the last unit: 9223372036854775807 divided by 10^12
        // is about 9223372.04, written whole and without group separators.
        const qint64 max = std::numeric_limits<qint64>::max();
        // The smallest count has no positive counterpart in 64 bits, so code that negated it would
        // overflow; like any negative count it has to read "0 B".
        const qint64 min = std::numeric_limits<qint64>::min();
        const struct {
            qint64 count;
            const char* dot;
            const char* comma;
        } rows[] = {
            {0, "0 B", "0 B"},
            {-5, "0 B", "0 B"},
            {min, "0 B", "0 B"},
            {1, "1 B", "1 B"},
            {999, "999 B", "999 B"},
            {1000, "1.00 KB", "1,00 KB"},
            {1500, "1.50 KB", "1,50 KB"},
            {12345, "12.3 KB", "12,3 KB"},
            {123456, "123 KB", "123 KB"},
            {999499, "999 KB", "999 KB"},
            {999500, "1.00 MB", "1,00 MB"},
            {1500000, "1.50 MB", "1,50 MB"},
            {999499999, "999 MB", "999 MB"},
            {999500000, "1.00 GB", "1,00 GB"},
            {1234567890, "1.23 GB", "1,23 GB"},
            {15000000000, "15.0 GB", "15,0 GB"},
            {999499999999, "999 GB", "999 GB"},
            {999500000000, "1.00 TB", "1,00 TB"},
            {2000000000000, "2.00 TB", "2,00 TB"},
            {999400000000000, "999 TB", "999 TB"},
            {5000000000000000, "5000 TB", "5000 TB"},
            {max, "9223372 TB", "9223372 TB"},
        };
        // Each row is named after its count, so a failure shows the number that went wrong.
        for (const auto& row : rows) QTest::addRow("%lld", row.count) << row.count << row.dot << row.comma;
    }
    void bytesText() {
        QFETCH(qint64, count);
        QFETCH(QString, dot);
        QFETCH(QString, comma);
        // Both locales are given outright, so the outcome does not depend on the machine's
        // settings.
        QCOMPARE(bytes(count, QLocale(QLocale::English, QLocale::UnitedStates)), dot);
        QCOMPARE(bytes(count, QLocale(QLocale::German, QLocale::Germany)), comma);
    }

    // Byte counts stay ASCII; sizes take the locale's digits.
    void bytesInLocaleDigits() {
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        QCOMPARE(bytes(512, arabic), QStringLiteral("512 B"));
        // The expected digits come from the same locale instead of being spelled out, so the check
        // holds whichever digits Qt's locale data gives for it.
        QCOMPARE(bytes(1500000, arabic), arabic.toString(1.5, 'f', 2) + QStringLiteral(" MB"));
        // The default follows the process's locale as it changes.
        const QLocale before;
        // The default locale belongs to the whole process. The copy taken above is put back
        // afterwards, because later tests format with the default too.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(bytes(1500000), QStringLiteral("1,50 MB"));
        QLocale::setDefault(before);
    }

    // Numbers reach this method as doubles, so it must cope with values that no 64-bit count can
    // hold.
    void fromQmlNumbers() {
        ViewFormat format;
        // The expected text takes the decimal separator of the current default locale, so the test
        // passes in any locale with ordinary digits.
        QCOMPARE(format.bytes(1500000), QStringLiteral("1.50 MB").replace('.', QLocale().decimalPoint()));
        QCOMPARE(format.bytes(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0 B"));
        // Converting a double outside the range of qint64 is undefined in C++, so the value has to
        // be limited before the conversion: too large becomes the maximum, NaN and negative values
        // become zero.
        QCOMPARE(format.bytes(1e300), bytes(std::numeric_limits<qint64>::max()));
        QCOMPARE(format.bytes(-1e300), QStringLiteral("0 B"));
        // Fractions are cut off, not rounded: rounding 999.9 up to 1000 would give "1.00 KB"
        // instead.
        QCOMPARE(format.bytes(999.9), QStringLiteral("999 B"));
    }

    // Logs and other share gray, so unlike the file kinds this table makes no claim that colours
    // are distinct.
    void categoryColors() {
        const std::pair<CleanupCategory, NamedColor> rows[] = {
            {CleanupCategory::xcode, NamedColor::blue},
            {CleanupCategory::simulators, NamedColor::indigo},
            {CleanupCategory::javascript, NamedColor::yellow},
            {CleanupCategory::python, NamedColor::teal},
            {CleanupCategory::aiModels, NamedColor::pink},
            {CleanupCategory::containers, NamedColor::cyan},
            {CleanupCategory::agents, NamedColor::purple},
            {CleanupCategory::packageCaches, NamedColor::orange},
            {CleanupCategory::buildOutput, NamedColor::brown},
            {CleanupCategory::appCaches, NamedColor::mint},
            {CleanupCategory::logs, NamedColor::gray},
            {CleanupCategory::downloads, NamedColor::green},
            {CleanupCategory::other, NamedColor::gray},
        };
        // Names are compared instead of enum values, so a failure prints which colour was found.
        for (const auto& [category, expected] : rows) QCOMPARE(name(color(category)), name(expected));
        // A theme fixed to dark makes the expected shade known, hence the true passed to shade()
        // below.
        Theme theme(Preferences::Appearance::dark, QDBusConnection(QString()), false);
        QCOMPARE(theme.categoryColor(QStringLiteral("aiModels")), shade(NamedColor::pink, true));
        // An unknown key falls back to gray, still in the shade of the theme's own scheme.
        QCOMPARE(theme.categoryColor(QStringLiteral("no such category")), shade(NamedColor::gray, true));
    }

    // Checks the mapping row by row, then that it is one-to-one, first by colour name and then by
    // the actual RGB value.
    void fileKindColors() {
        const std::pair<FileKind, NamedColor> rows[] = {
            {FileKind::other, NamedColor::gray},        {FileKind::video, NamedColor::red},
            {FileKind::images, NamedColor::green},      {FileKind::audio, NamedColor::mint},
            {FileKind::archives, NamedColor::cyan},     {FileKind::diskImages, NamedColor::teal},
            {FileKind::models, NamedColor::pink},       {FileKind::documents, NamedColor::brown},
            {FileKind::databases, NamedColor::yellow},  {FileKind::dev, NamedColor::purple},
            {FileKind::apps, NamedColor::blue},         {FileKind::caches, NamedColor::orange},
            {FileKind::simulators, NamedColor::indigo},
        };
        QSet<QString> seen;
        for (const auto& [kind, expected] : rows) {
            QCOMPARE(name(color(kind)), name(expected));
            // A set drops duplicates, so its final size equals the number of rows only if no
            // colour name came up twice.
            seen.insert(name(color(kind)));
        }
        // No two kinds share a colour, in either scheme.
        QCOMPARE(seen.size(), qsizetype(std::size(rows)));
        // Two differently named colours could still have the same RGB value in one scheme, so the
        // shades are compared as well. This loop runs over kAllFileKinds, not the table, so a kind
        // added there is covered even before it gets a row.
        for (bool dark : {false, true}) {
            QSet<QRgb> shades;
            for (FileKind kind : kAllFileKinds) shades.insert(shade(color(kind), dark).rgb());
            QCOMPARE(shades.size(), qsizetype(kAllFileKinds.size()));
        }
        Theme theme(Preferences::Appearance::light, QDBusConnection(QString()), false);
        // The kind arrives as a plain number: 6 gives pink, the colour of models, which is row 6
        // of the table counted from 0. A number outside the range, such as 99, gives gray.
        QCOMPARE(theme.kindColor(6), shade(NamedColor::pink, false));
        QCOMPARE(theme.kindColor(99), shade(NamedColor::gray, false));
    }

    void bucketColors() {
        const std::pair<const char*, NamedColor> rows[] = {
            {"projects", NamedColor::orange},
            {"ai", NamedColor::pink},
            {"xcode", NamedColor::indigo},
            {"apps", NamedColor::blue},
            {"appdata", NamedColor::teal},
            {"pkg", NamedColor::yellow},
            {"vms", NamedColor::cyan},
            {"caches", NamedColor::mint},
            {"docs", NamedColor::green},
            {"downloads", NamedColor::purple},
            {"media", NamedColor::red},
            {"trash", NamedColor::gray},
            {"home", NamedColor::brown},
            {"system", NamedColor::bucketGray},
            {"", NamedColor::bucketGray},
            {"Projects", NamedColor::bucketGray},
            {"projects ", NamedColor::bucketGray},
        };
        // Keys match exactly: a capital letter, a trailing blank or an empty key all end at the
        // fallback colour, the same one that "system" has.
        for (const auto& [key, expected] : rows)
            QCOMPARE(name(bucketColor(QString::fromLatin1(key))), name(expected));
        // The fallback grey is white level 0.45 in both schemes.
        for (bool dark : {false, true}) {
            const QColor grey = shade(NamedColor::bucketGray, dark);
            // The tolerance leaves room for rounding to 8 bits: 0.45 of 255 is 114.75, and 115/255
            // is about 0.451.
            QVERIFY(qAbs(grey.redF() - 0.45) < 0.003);
            QCOMPARE(grey.red(), grey.green());
            QCOMPARE(grey.green(), grey.blue());
            QCOMPARE(grey.alpha(), 255);
        }
    }

    // Names are found by the end of the path, with case respected. The rows cover both what must
    // match and near misses that must not.
    void friendlyNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");  // empty: none
        QTest::newRow("lm studio") << "/home/a/.lmstudio/models"
                                   << "LM Studio models";
        QTest::newRow("ollama blobs") << "/home/a/.ollama/models/blobs"
                                      << "Ollama models";
        QTest::newRow("ollama") << "/home/a/.ollama/models"
                                << "Ollama models";
        // The ending has to be the very end of the text, so a trailing slash is enough to miss;
        // callers must pass paths without one.
        QTest::newRow("trailing slash") << "/home/a/.ollama/models/"
                                        << "";
        QTest::newRow("simulators") << "/x/CoreSimulator/Devices"
                                    << "iOS Simulator devices";
        QTest::newRow("hugging face") << "/h/.cache/huggingface/hub"
                                      << "Hugging Face models";
        QTest::newRow("derived data") << "/L/Developer/Xcode/DerivedData"
                                      << "Xcode DerivedData";
        QTest::newRow("device support") << "/L/Xcode/iOS DeviceSupport"
                                        << "iOS Device Support";
        QTest::newRow("archives") << "/L/Xcode/Archives"
                                  << "Xcode Archives";
        QTest::newRow("npm") << "/h/.npm/_cacache"
                             << "npm cache";
        QTest::newRow("caches") << "/h/Library/Caches"
                                << "App caches";
        QTest::newRow("caches upper") << "/h/LIBRARY/CACHES"
                                      << "";
        QTest::newRow("colima") << "/h/.colima"
                                << "Colima Docker VM";
        QTest::newRow("avd") << "/h/.android/avd"
                             << "Android emulators";
        // The runtime endings need not begin at a path separator: here the text before the ending
        // is "com.apple.", and in the next row a single letter.
        QTest::newRow("runtime, no slash") << "/Library/Developer/com.apple.iOSSimulatorRuntime"
                                           << "iOS Simulator runtimes";
        QTest::newRow("watch runtime") << "xwatchOSSimulatorRuntime"
                                       << "watchOS Simulator runtimes";
        QTest::newRow("gradle") << "/h/.gradle"
                                << "Gradle caches";
        QTest::newRow("node_modules") << "/src/app/node_modules"
                                      << "node_modules";
        // A known folder name in the middle of a path does not count, so contents of node_modules
        // are not labelled as the folder itself.
        QTest::newRow("not a suffix") << "/src/node_modules/left-pad"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void friendlyNames() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // value_or turns a missing name into an empty text, so this line alone could not tell
        // "none" from an empty name; the has_value check that follows does.
        QCOMPARE(friendlyName(path).value_or(QString()), expected);
        QCOMPARE(friendlyName(path).has_value(), !expected.isEmpty());
    }

    void labels() {
        QCOMPARE(label(Safety::safe), QStringLiteral("Safe"));
        QCOMPARE(label(Safety::review), QStringLiteral("Review"));
        ViewFormat format;
        QCOMPARE(format.healthLabel(QStringLiteral("getting-full")), QStringLiteral("Getting full"));
        QCOMPARE(format.healthDetail(QStringLiteral("critical")),
                 QString::fromUtf8("Less than 10% free \u2014 updates and apps may start failing."));
        // An unknown health key gives an empty text, not the wording of some other state.
        QCOMPARE(format.healthDetail(QStringLiteral("nonsense")), QString());
    }

    void initialsOfNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two words") << "ada lovelace"
                                   << "AL";
        QTest::newRow("three words") << "Jean Luc Picard"
                                     << "JL";
        QTest::newRow("one word") << "ada"
                                  << "A";
        QTest::newRow("e-mail") << "first.last@example.com"
                                << "FL";
        QTest::newRow("blanks around") << "  ada   lovelace "
                                       << "AL";
        QTest::newRow("only separators") << " .@ "
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        // One letter can become two in upper case, so the single word here yields two letters.
        // Upper-casing one QChar at a time would miss this.
        QTest::newRow("sharp s grows") << QString::fromUtf8("\u00dfo") << "SS";
        // The first character takes two UTF-16 units, so taking only the first QChar would leave
        // half a character; the result is two characters in three units.
        QTest::newRow("outside the BMP")
            << QString::fromUtf8("\U0001D49C x") << QString::fromUtf8("\U0001D49CX");
    }
    void initialsOfNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(initials(name), expected);
    }

    // The scanning rows fit 3% plus 90% of done/total: 1 of 2 gives 3 + 45 = 48, and 7 of 7 gives
    // 93. Planning at 2%, analyzing at 95% and done at 100% lie outside that span, so the figure
    // does not fall back from one phase to the next.
    void scanProgressTexts_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("hero");
        QTest::addColumn<QString>("toolbar");
        QTest::newRow("planning") << "planning" << 0 << 0 << 2 << QString::fromUtf8("Planning…")
                                  << QString::fromUtf8("Planning…");
        // With a total of 0 there is nothing to divide by; the result is the start of the scanning
        // span.
        QTest::newRow("scanning, total 0")
            << "scanning" << 0 << 0 << 3 << QString::fromUtf8("Measuring your disk…") << "Scanning 3%";
        QTest::newRow("scanning, 1 of 2")
            << "scanning" << 1 << 2 << 48 << QString::fromUtf8("Measuring your disk…") << "Scanning 48%";
        // Percentages are cut off, not rounded: 3 + 89.91 is 92.91 and reads 92.
        QTest::newRow("scanning, 999 of 1000")
            << "scanning" << 999 << 1000 << 92 << QString::fromUtf8("Measuring your disk…") << "Scanning 92%";
        QTest::newRow("scanning, all")
            << "scanning" << 7 << 7 << 93 << QString::fromUtf8("Measuring your disk…") << "Scanning 93%";
        // More done than planned overshoots: 3 + 270 is held at 100.
        QTest::newRow("scanning, more done than planned")
            << "scanning" << 9 << 3 << 100 << QString::fromUtf8("Measuring your disk…") << "Scanning 100%";
        QTest::newRow("analyzing") << "analyzing" << 0 << 0 << 95 << QString::fromUtf8("Analyzing…")
                                   << QString::fromUtf8("Analyzing…");
        QTest::newRow("done") << "done" << 0 << 0 << 100 << QString::fromUtf8("Done…") << "Done";
    }
    void scanProgressTexts() {
        QFETCH(QString, phase);
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, percent);
        QFETCH(QString, hero);
        QFETCH(QString, toolbar);
        ViewFormat format;
        // The fraction computed here feeds the percentage, the toolbar and the banner below, so
        // all three have to show the same figure. The hero title depends on the phase alone.
        const ScanProgressValue progress = format.scanProgress(phase, done, total, QString());
        QCOMPARE(progress.phase(), phase);
        QCOMPARE(format.percent(progress.fraction()), percent);
        QCOMPARE(format.heroTitle(phase), hero);
        QCOMPARE(format.toolbarText(phase, progress.fraction()), toolbar);
        QCOMPARE(format.bannerTitle(progress.fraction()),
                 QString::fromUtf8("Scanning your disk · %1%").arg(percent));
    }

    // Covers values that arise from dividing by zero or from a clock running backwards. NaN fails
    // every ordered comparison, so a plain limit to a range may let it through; it has to end at
    // the lower bound.
    void figuresOfBadInput() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(percent(nan), 0);
        QCOMPARE(percent(-1), 0);
        QCOMPARE(percent(inf), 100);
        // The arc is kept between 0.02 and 1, so an empty ring still shows a mark and a share of 7
        // is drawn as one full turn.
        QCOMPARE(ringArc(0), 0.02);
        QCOMPARE(ringArc(nan), 0.02);
        QCOMPARE(ringArc(0.5), 0.5);
        QCOMPARE(ringArc(7), 1.0);
        // The strip's lower bound is 0.01: half a percent is raised to it, while 0.4 passes
        // unchanged.
        QCOMPARE(stripShare(0.005), 0.01);
        QCOMPARE(stripShare(nan), 0.01);
        QCOMPARE(stripShare(0.4), 0.4);
        QCOMPARE(elapsedText(-3), QString::fromUtf8("0 s · only sizes and dates are read"));
        QCOMPARE(elapsedText(12), QString::fromUtf8("12 s · only sizes and dates are read"));
    }

    void shortPaths() {
        ViewFormat format;
        const QString home = QDir::homePath();
        QCOMPARE(format.shortPath(home + QStringLiteral("/src/app")), QStringLiteral("~/src/app"));
        QCOMPARE(format.shortPath(home), QStringLiteral("~"));
        // A sibling folder whose name merely begins with the home folder's name must stay whole.
        // The home path counts only when it is the entire path or a slash follows it.
        QCOMPARE(format.shortPath(home + QStringLiteral("er/x")), home + QStringLiteral("er/x"));
        QCOMPARE(format.shortPath(QString()), QString());
    }

    void segmentWidthTable() {
        // Share of the width, at least 2 points; total below 1 counts as 1; gaps are not subtracted.
        QCOMPARE(segmentWidths({500, 250, 250}, 1000, 400), (QList<double>{200, 100, 100}));
        // 1 of 1000 over 400 points is 0.4, raised to 2; zero and negative sizes get the same
        // minimum, so each segment stays visible.
        QCOMPARE(segmentWidths({1, 0, -7}, 1000, 400), (QList<double>{2, 2, 2}));
        QCOMPARE(segmentWidths({0, 0}, 0, 300), (QList<double>{2, 2}));
        // With the total taken as 1, 5 × 300 gives 1500, wider than the bar. Widths are not
        // limited here; BarShape::segment cuts at the bar's end.
        QCOMPARE(segmentWidths({5}, -10, 300), (QList<double>{1500}));
        QCOMPARE(segmentWidths({}, 10, 300), QList<double>{});
        // Multiplying the largest count by the width in 64-bit integers would overflow, so the
        // share has to be worked out in floating point.
        QCOMPARE(segmentWidths({std::numeric_limits<qint64>::max()}, std::numeric_limits<qint64>::max(), 300),
                 QList<double>{300});
        // A width that is not a number must give the minimum, not pass NaN on to the drawing.
        QCOMPARE(segmentWidths({10}, 10, std::numeric_limits<double>::quiet_NaN()), QList<double>{2});
    }

    // Every symbol the views name has a glyph in the embedded font.
    // A segment's outline stays inside the bar's round ends and stops at its right end.
    void segmentOutlines_data() {
        // The points are relative to the segment's own left edge, not the bar's. The last segment
        // starts at 170 in a bar of 200, so it ends at 30 in its own terms: 29 is inside and 31
        // outside, although 40 was asked for.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<QPointF>>("inside");
        QTest::addColumn<QList<QPointF>>("outside");
        // A bar 200 by 22: its round ends have a radius of 6.
        QTest::addRow("the first segment follows the left end")
            << 0.0 << 50.0 << QList<QPointF>{{6, 11}, {1, 11}, {45, 1}}
            << QList<QPointF>{{0.6, 0.6}, {0.6, 21.4}};
        // The point (1.5, 1.5) shows that the corners are small: with a radius of 6 it would be
        // about 6.4 from the corner's centre at (6, 6), thus outside.
        QTest::addRow("a middle segment keeps its own small corners")
            << 60.0 << 40.0 << QList<QPointF>{{20, 11}, {1.5, 1.5}}
            << QList<QPointF>{{0.2, 0.2}, {39.8, 21.8}};
        QTest::addRow("the last one overruns the end: cut at it, round")
            << 170.0 << 40.0 << QList<QPointF>{{20, 11}, {29, 11}}
            << QList<QPointF>{{29.6, 0.6}, {29.6, 21.4}, {31, 11}, {39, 11}};
        QTest::addRow("wholly past the end: nothing")
            << 205.0 << 10.0 << QList<QPointF>{} << QList<QPointF>{{5, 11}};
    }
    void segmentOutlines() {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(QList<QPointF>, inside);
        QFETCH(QList<QPointF>, outside);
        // The bar's size must match the one the rows were worked out for.
        const QPainterPath path = BarShape::segment(x, width, 200, 22);
        for (const QPointF& p : inside)
            QVERIFY2(path.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPointF& p : outside)
            QVERIFY2(!path.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The SVG text QML draws it from says the same.
        const QString svg = BarShape::svg(path);
        // An empty path must give an empty text, which is the case for the row wholly past the
        // end; otherwise the text must start with a move and end by closing the outline.
        QCOMPARE(svg.isEmpty(), path.isEmpty());
        if (!svg.isEmpty()) QVERIFY(svg.startsWith(QLatin1String("M ")) && svg.endsWith(QLatin1Char('Z')));
    }

    void symbolsHaveGlyphs() {
        // The returned theme is not needed; the call makes sure it exists before the family is
        // looked up at the end.
        Theme::instance();
        // The font is read straight from its resource, not looked up by family, so no installed or
        // substitute font can supply a glyph that the embedded one lacks.
        const QRawFont font(QString::fromLatin1(kSymbolFontResource), 16);
        QVERIFY(font.isValid());
        QCOMPARE(font.familyName(), QString::fromLatin1(kSymbolFontFamily));
        for (const QString& name : symbolNames()) {
            const QString glyph = symbolGlyph(name);
            // at(0) requires a glyph text that is not empty, and only its first UTF-16 unit is
            // checked.
            QVERIFY2(font.supportsCharacter(glyph.at(0)), qPrintable(name));
        }
        QVERIFY(!hasSymbol(QStringLiteral("no.such.symbol")));
        // An unknown name still draws something: it gets the question mark's glyph, while
        // hasSymbol tells the two cases apart.
        QCOMPARE(symbolGlyph(QStringLiteral("no.such.symbol")),
                 symbolGlyph(QStringLiteral("questionmark.circle")));
        QVERIFY(QFontDatabase::families().contains(QString::fromLatin1(kSymbolFontFamily)));
    }

    void schemeFollowsTheSetting() {
        // Declared before the theme, so it is destroyed after it.
        SettingsFolder folder;
        Theme theme(Preferences::Appearance::light, QDBusConnection(QString()), false);
        QVERIFY(!theme.dark());
        QSignalSpy scheme(&theme, &Theme::schemeChanged);
        QSignalSpy appearance(&theme, &Theme::appearanceChanged);
        theme.setAppearance(QStringLiteral("dark"));
        QVERIFY(theme.dark());
        QCOMPARE(scheme.count(), 1);
        QCOMPARE(theme.primary().lightnessF() > 0.5, true);
        // The choice is flushed before a separate Preferences object reads it back, so the check
        // does not depend on when the theme writes.
        Theme::flushSettings();
        QCOMPARE(Preferences().appearance(), Preferences::Appearance::dark);
        // The same choice again is stored again but changes nothing.
        Preferences().setAppearance(Preferences::Appearance::light);
        theme.setAppearance(QStringLiteral("dark"));
        // Still the one signal from the first change to dark; storing the same choice again
        // announces nothing.
        QCOMPARE(appearance.count(), 1);
        Theme::flushSettings();
        QCOMPARE(Preferences().appearance(), Preferences::Appearance::dark);
        // Any other text reads as the first case.
        theme.setAppearance(QStringLiteral("sepia"));
        QCOMPARE(theme.appearance(), QStringLiteral("system"));
        Theme::flushSettings();
    }

    void automaticFollowsThePortal() {
        PeerBus peer;
        QVERIFY(peer.connection().isConnected());
        // The portal has to be up before the theme is built, so that the theme's first question
        // finds an answer. Scheme 1 asks for dark and 2 for light.
        FakePortal portal(peer.connection(), 1);
        // A connection of its own: the shared session connection holds signals back until the
        // application's event loop runs, which a test never starts.
        PeerBus themeBus;
        Theme theme(Preferences::Appearance::system, themeBus.connection(), false);
        // The answer travels over the bus, so the scheme is polled for while the event loop runs,
        // not checked at once.
        QTRY_VERIFY(theme.dark());
        portal.change(2);
        QTRY_VERIFY(!theme.dark());
        portal.change(1);
        QTRY_VERIFY(theme.dark());
        // A fixed choice wins over the portal.
        theme.setAppearance(Preferences::Appearance::light);
        QVERIFY(!theme.dark());
        // The value is 1 already, but change() announces regardless, so the theme does get a
        // request for dark to ignore.
        portal.change(1);
        // The next check expects nothing to happen, and it would also pass if the signal were
        // still on its way. Waiting for the marker rules that out.
        QVERIFY(announcementsDelivered(portal, themeBus.connection()));
        QVERIFY(!theme.dark());
        Theme::flushSettings();
    }

    void paletteOfTheProcess() {
        SettingsFolder folder;
        // The last argument is true here alone: this theme is to set the application's palette,
        // which the other tests leave out.
        Theme theme(Preferences::Appearance::dark, QDBusConnection(QString()), true);
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.3);
        // The palette has to follow a later change as well, not just the scheme the theme began
        // with.
        theme.setAppearance(Preferences::Appearance::light);
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightnessF() > 0.7);
        Theme::flushSettings();
    }

    // Builds the plain outcome and checks its condensed form: counts of both lists, the first
    // failure's reason only, and the sum of the moved sizes, 1000000 + 500000. A default-made
    // value is invalid, which the toast treats as no outcome.
    void outcomeValue() {
        TrashOutcome outcome;
        outcome.batch = "b-1";
        JournalEntry first;
        first.path = "/a";
        first.size = 1000000;
        JournalEntry second;
        second.path = "/b";
        second.size = 500000;
        outcome.moved = {first, second};
        outcome.failed = {{"/c", "Not allowed"}, {"/d", "Second reason"}};
        const TrashOutcomeValue value(outcome);
        QVERIFY(value.valid());
        QCOMPARE(value.batch(), QStringLiteral("b-1"));
        QCOMPARE(value.movedCount(), 2);
        QCOMPARE(value.failedCount(), 2);
        QCOMPARE(value.firstFailure(), QStringLiteral("Not allowed"));
        QCOMPARE(value.freedBytes(), 1500000);
        QVERIFY(!TrashOutcomeValue().valid());
    }

    void toastChoice() {
        ToastState toast;
        QCOMPARE(toast.kind(), QString());
        QCOMPARE(toast.duration(), 0);

        toast.setNotice(QStringLiteral("Saved"));
        toast.setNoticeIsSuccess(true);
        QCOMPARE(toast.kind(), QStringLiteral("notice"));
        QCOMPARE(toast.title(), QStringLiteral("Saved"));
        QVERIFY(toast.success());
        QCOMPARE(toast.duration(), ToastState::kNoticeMs);

        // An outcome wins over the notice.
        toast.setOutcome(QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b1"), 3, 1500000, 0, {})));
        QCOMPARE(toast.kind(), QStringLiteral("outcome"));
        // The size is formatted by bytes() here too, so the check follows the default locale's
        // decimal separator.
        QCOMPARE(toast.title(), QString::fromUtf8("Moved 3 items to the Trash · ") + bytes(1500000));
        QCOMPARE(toast.subtitle(), QStringLiteral("Empty the Trash to get the space back."));
        QVERIFY(toast.success());
        QVERIFY(toast.undoable());
        QCOMPARE(toast.duration(), ToastState::kOutcomeMs);

        toast.setOutcome(
            QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b2"), 2, 10, 1, QStringLiteral("Locked"))));
        // A failure's reason takes the place of the hint about emptying the Trash, and even one
        // failure among three items means no success and a different waiting time.
        QCOMPARE(toast.subtitle(), QStringLiteral("1 not moved: Locked"));
        QVERIFY(!toast.success());
        QCOMPARE(toast.duration(), ToastState::kFailedOutcomeMs);

        toast.setOutcome(QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b3"), 0, 0, 0, {})));
        QCOMPARE(toast.title(), QStringLiteral("Nothing was moved"));
        // With nothing moved there is nothing to undo, yet the outcome still counts as one and
        // keeps the notice hidden.
        QVERIFY(!toast.undoable());

        // Null and the empty value both mean none.
        toast.setOutcome(QVariant());
        // The notice set at the start comes back, as an outcome only hides it and does not clear
        // it.
        QCOMPARE(toast.kind(), QStringLiteral("notice"));
        toast.setOutcome(QVariant::fromValue(TrashOutcomeValue()));
        QCOMPARE(toast.kind(), QStringLiteral("notice"));
        toast.setNotice(QVariant());
        QCOMPARE(toast.kind(), QString());
    }

    // Waits are keyed on the batch or the notice's text; a finished wait dismisses only what it waited for.
    // The test reads the running wait and ends it itself, so a busy machine's pace changes nothing.
    void toastWaits() {
        ToastState toast;
        // The scale applies to every duration, so the full times are 10 s, 20 s and 12 s. The
        // three halves differ, which lets the interval tell which wait is running.
        toast.setDurationScale(0.5);  // 5 s, 10 s, 6 s
        // The timer is a child of the toast and is found by its object name, so renaming it breaks
        // the test at the next line.
        auto* wait = toast.findChild<QTimer*>(QStringLiteral("toastWait"));
        QVERIFY(wait);
        QSignalSpy outcomes(&toast, &ToastState::dismissOutcome);
        QSignalSpy notices(&toast, &ToastState::dismissNotice);
        // Looks at the timer's set interval, not the time left, so it holds however late the test
        // gets to ask.
        const auto waitFor = [&](int ms) { return wait->isActive() && wait->interval() == ms; };

        toast.setOutcome(QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b1"), 1, 1, 0, {})));
        QCOMPARE(toast.duration(), 5000);
        QTRY_VERIFY(waitFor(5000));
        // A newer batch restarts the wait (the older one had 5 s at most left); the older one, cut short,
        // finds another batch and asks nothing.
        toast.setOutcome(
            QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b2"), 1, 1, 1, QStringLiteral("x"))));
        QTRY_VERIFY(waitFor(10'000));
        // The old wait had no more than 5000 ms left, so anything above that proves a fresh start.
        QVERIFY(wait->remainingTime() > 5000);
        // Lets any dismissal already queued arrive first; otherwise the count of zero would prove
        // little.
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.count(), 0);
        // Starting with 0 fires on the next pass of the event loop, so the end of the wait is
        // tested without sitting through it.
        wait->start(0);  // its time is up
        QTRY_COMPARE(outcomes.count(), 1);
        // The signal carries the batch it waited for, so the receiver can tell whether that is
        // still the one showing.
        QCOMPARE(outcomes.first().first().toString(), QStringLiteral("b2"));
        // The toast merely asks to be dismissed; clearing the outcome is up to whoever set it,
        // here the test.
        toast.setOutcome(QVariant());

        // The same notice text set again keeps the running wait.
        toast.setNotice(QStringLiteral("Hello"));
        QTRY_VERIFY(waitFor(6000));
        // Once it has run down a little, setting the text again does not wind it back up.
        QTRY_VERIFY(wait->remainingTime() <= 6000 - 40);
        // At most 5960 ms are left at this point. A restart would bring the timer back to about
        // 6000, above this value, so the comparison below would catch it.
        const int left = wait->remainingTime();
        toast.setNotice(QStringLiteral("Hello"));
        // Gives a restart that was put off to the event loop the chance to happen before the timer
        // is read.
        QCoreApplication::processEvents();
        QVERIFY(wait->isActive());
        QVERIFY2(wait->remainingTime() <= left, qPrintable(QString::number(wait->remainingTime())));
        wait->start(0);
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.first().first().toString(), QStringLiteral("Hello"));
        toast.setNotice(QVariant());

        // A notice set while an outcome shows waits unseen; its time counts from when it shows.
        notices.clear();
        // Both spies start again from zero, so the counts and first entries below belong to this
        // part alone.
        outcomes.clear();
        toast.setOutcome(QVariant::fromValue(TrashOutcomeValue(QStringLiteral("b3"), 1, 1, 0, {})));
        toast.setNotice(QStringLiteral("Later"));
        // The interval is the outcome's 5 s, not the notice's 6 s, although the notice was set
        // last.
        QTRY_VERIFY(waitFor(5000));
        toast.setOutcome(QVariant());  // dismissed by hand
        QCOMPARE(toast.kind(), QStringLiteral("notice"));
        QTRY_VERIFY(waitFor(6000));
        // A nearly full interval shows that the time spent hidden was not taken off the notice's
        // wait.
        QVERIFY(wait->remainingTime() > 5000);
        QCoreApplication::processEvents();
        QCOMPARE(notices.count(), 0);
        wait->start(0);
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.first().first().toString(), QStringLiteral("Later"));
        // The outcome was cleared before its wait ended, so its timer must never have asked for a
        // dismissal.
        QCOMPARE(outcomes.count(), 0);
    }
};

// Placed inside the namespace, so LookTest needs no qualification. The moc output is included
// after the classes because Q_OBJECT classes defined in a source file need it there to link.
CORVALEN_APP_TEST(LookTest)

}  // namespace look_test

#include "look_test.moc"

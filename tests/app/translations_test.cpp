// The two string tables: lookups with the English key as fallback, "%lld" keys with their count, the
// engine texts of the "Kit" table, and the compiled tables chosen by language.
#include <QtTest/QtTest>

#include "rules/cleanup_item.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/metatypes.h"
#include "support/preferences.h"
#include "support/test_translator.h"
#include "support/texts.h"
#include "support/translations.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace translations_test {

struct Entry {
    QString context;
    QString source;
    bool unfinished = false;
    QStringList forms;  // the translation, or each plural form
    bool numerus = false;
};

// The entries of a .ts file as lupdate writes it.
QList<Entry> readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            const bool numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            Entry entry{context, {}, false, {}, numerus};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    entry.unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
                    if (!numerus) {
                        entry.forms << xml.readElementText();
                        continue;
                    }
                    while (xml.readNextStartElement()) {
                        if (xml.name() == u"numerusform")
                            entry.forms << xml.readElementText();
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries << entry;
        }
    }
    if (xml.hasError()) qWarning() << path << xml.errorString();
    return entries;
}

// The placeholders of a text, in order of their numbers: %1 .. %99, "%lld" and "%n".
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|lld|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void lookupsFallBackToTheEnglishKey() {
        TestTranslator translator;
        translator.add("Kit", "Logs", {QStringLiteral("Protokolle"), {}});
        translator.add("Corvalen", "Review cleanup", {QStringLiteral("Aufräumen prüfen"), {}});
        QCOMPARE(kitText("Logs"), QStringLiteral("Protokolle"));
        // Engine texts without an entry, such as those with figures, stay as they are.
        QCOMPARE(kitText("Only 3.2 GB free on your Mac"), QStringLiteral("Only 3.2 GB free on your Mac"));
        QCOMPARE(kitText(""), QString());
        QCOMPARE(Corvalen::tr("Review cleanup"), QStringLiteral("Aufräumen prüfen"));
        // Each table has its own entries.
        QCOMPARE(Corvalen::tr("Logs"), QStringLiteral("Logs"));
        QCOMPARE(kitText("Review cleanup"), QStringLiteral("Review cleanup"));
    }

    void enginePatternsAreTranslatedWithTheirFigures() {
        const Phrase title{"Only %1 free on your Mac", {{"3.2 GB"}}};
        const Phrase body{"Mostly %1 (%2). Caches and build output that rebuild themselves.",
                          {{"Logs", true}, {"12 GB"}}};
        const Phrase change{"Used space grew by %1 since the last scan. Biggest change: %2 (+%3).",
                            {{"1 GB"}, {"Logs %1"}, {"5 B"}}};
        // Without a table: the English text, exactly as the engine fills it.
        QCOMPARE(kitText(title), QString::fromStdString(title.filled()));
        QCOMPARE(kitText(change), QString::fromStdString(change.filled()));
        TestTranslator translator;
        translator.add("Kit", "Only %1 free on your Mac", {QStringLiteral("Nur %1 frei"), {}});
        translator.add("Kit", "Logs", {QStringLiteral("Protokolle"), {}});
        translator.add("Kit", "Mostly %1 (%2). Caches and build output that rebuild themselves.",
                       {QStringLiteral("%2 davon: %1."), {}});
        translator.add("Kit", "Used space grew by %1 since the last scan. Biggest change: %2 (+%3).",
                       {QStringLiteral("+%1; %2 (+%3)"), {}});
        QCOMPARE(kitText(title), QStringLiteral("Nur 3.2 GB frei"));
        // A label is translated and may move; a folder's name is put in as it is, "%1" and all.
        QCOMPARE(kitText(body), QStringLiteral("12 GB davon: Protokolle."));
        QCOMPARE(kitText(change), QStringLiteral("+1 GB; Logs %1 (+5 B)"));
    }

    void countKeysFillInTheirNumber() {
        const char* key = "Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.";
        QCOMPARE(
            countText(key, 3),
            QStringLiteral("Moved 3 old cache and build folders to the Trash. Undo any time in Corvalen."));
        // English has no table of forms: one item still reads "1 ... folders".
        QCOMPARE(
            countText(key, 1),
            QStringLiteral("Moved 1 old cache and build folders to the Trash. Undo any time in Corvalen."));
        TestTranslator translator;
        translator.add("Corvalen", key,
                       {QStringLiteral("%lld alte Ordner verschoben."),
                        QStringLiteral("%lld alten Ordner verschoben.")});
        QCOMPARE(countText(key, 1), QStringLiteral("1 alten Ordner verschoben."));
        QCOMPARE(countText(key, 12), QStringLiteral("12 alte Ordner verschoben."));
        QCOMPARE(countText(key, 5'000'000'000), QStringLiteral("5000000000 alte Ordner verschoben."));
        QCOMPARE(withCount(QStringLiteral("%lld of %lld"), -2), QStringLiteral("-2 of -2"));
    }

    void kitTableHoldsTheEngineLabels() {
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        for (CleanupCategory category : allCases<CleanupCategory>()) {
            const std::string_view text = label(category);
            QVERIFY2(keys.contains(QString::fromUtf8(text.data(), text.size())), text.data());
        }
        QVERIFY(keys.contains(QStringLiteral("Caches and build output that rebuild themselves.")));
        QCOMPARE(keys.removeDuplicates(), 0);
    }

    // Every entry of every table translated, with the placeholders and product names of its English text;
    // the English table words nothing after another system.
    void tablesAreCompleteAndKeepTheirPlaceholders() {
        const QStringList tables = QDir(QStringLiteral(CORVALEN_TABLES_DIR))
                                       .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QCOMPARE(tables.size(), 5);
        const QStringList products = {QStringLiteral("Corvalen"), QStringLiteral("Zadiridur"),
                                      QStringLiteral("Docker"), QStringLiteral("Ollama")};
        static const QRegularExpression otherSystem(
            QStringLiteral("\\bMac\\b|Macintosh|macOS|Finder|Quick Look|⌘|⌥|Full Disk Access"));
        QStringList faults;
        for (const QString& table : tables) {
            const QList<Entry> entries = readTable(QStringLiteral(CORVALEN_TABLES_DIR "/") + table);
            QVERIFY2(entries.size() > 100, qPrintable(table));
            for (const Entry& entry : entries) {
                const QString where =
                    table + QLatin1Char(' ') + entry.context + QStringLiteral(": ") + entry.source;
                if (entry.unfinished || entry.forms.isEmpty())
                    faults << QStringLiteral("unfinished ") + where;
                // A count's text is looked up with the count, so that a translation can pick its plural form.
                if (entry.source.contains(QStringLiteral("%lld")) && !entry.numerus)
                    faults << QStringLiteral("no plural forms for ") + where;
                for (const QString& form : entry.forms) {
                    if (form.isEmpty())
                        faults << QStringLiteral("empty ") + where;
                    else if (placeholders(form) != placeholders(entry.source))
                        faults << QStringLiteral("placeholders of ") + where + QStringLiteral(" → ") + form;
                    for (const QString& product : products)
                        if (entry.source.contains(product) && !form.contains(product))
                            faults << product + QStringLiteral(" translated in ") + where;
                    if (table == QStringLiteral("corvalen_en.ts") && otherSystem.match(form).hasMatch())
                        faults << QStringLiteral("another system named in ") + where;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void compiledTablesByLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("found");
        QTest::addRow("de") << "de" << true;
        QTest::addRow("de-CH falls back to de") << "de-CH" << true;
        QTest::addRow("zh-Hans") << "zh-Hans" << true;
        QTest::addRow("ja") << "ja" << true;
        QTest::addRow("tr") << "tr" << true;
        QTest::addRow("en") << "en" << true;
        QTest::addRow("fr has none") << "fr" << false;
    }
    void compiledTablesByLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, found);
        QTranslator translator;
        QCOMPARE(translator.load(QLocale(locale), QStringLiteral("corvalen"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n")),
                 found);
    }

    void tablesLoadedForALanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<bool>("qt");
        QTest::addRow("de") << "de_DE"
                            << "de" << true;
        QTest::addRow("zh-Hans") << "zh_CN"
                                 << "zh_Hans" << true;
        QTest::addRow("ja") << "ja_JP"
                            << "ja" << true;
        QTest::addRow("tr") << "tr_TR"
                            << "tr" << true;
        QTest::addRow("en has no Qt table") << "en_GB"
                                            << "en" << false;
        QTest::addRow("fr falls back to English") << "fr_FR"
                                                  << "en" << false;
    }
    void tablesLoadedForALanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, ours);
        QFETCH(bool, qt);
        QTranslator ourTable;
        QTranslator qtTable;
        QCOMPARE(loadTables(ourTable, qtTable, QLocale(locale),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 ours);
        QCOMPARE(!qtTable.isEmpty(), qt);
        if (qt) QVERIFY2(qtTable.language().startsWith(ours.left(2)), qPrintable(qtTable.language()));
    }

    void datesFollowTheLanguageOfTheTable_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::addRow("German on an English desktop") << "de"
                                                      << "en_US"
                                                      << "de_DE";
        QTest::addRow("German on a Swiss German desktop keeps its region") << "de"
                                                                           << "de_CH"
                                                                           << "de_CH";
        QTest::addRow("no table for French: English") << "en"
                                                      << "fr_FR"
                                                      << "en_US";
        QTest::addRow("English on a British desktop") << "en"
                                                      << "en_GB"
                                                      << "en_GB";
        QTest::addRow("Simplified over Traditional Chinese") << "zh_Hans"
                                                             << "zh_TW"
                                                             << "zh_CN";
        QTest::addRow("nothing loaded") << ""
                                        << "tr_TR"
                                        << "tr_TR";
    }
    void datesFollowTheLanguageOfTheTable() {
        QFETCH(QString, loaded);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        QCOMPARE(localeForTables(loaded, QLocale(current)).name(), expected);
    }

    void theStoredLanguageChoosesTheLocale_data() {
        QTest::addColumn<Preferences::Language>("language");
        QTest::addColumn<QLocale::Language>("expected");
        QTest::addRow("de") << Preferences::Language::de << QLocale::German;
        QTest::addRow("zh-Hans") << Preferences::Language::zhHans << QLocale::Chinese;
        QTest::addRow("ja") << Preferences::Language::ja << QLocale::Japanese;
        QTest::addRow("tr") << Preferences::Language::tr << QLocale::Turkish;
        QTest::addRow("en") << Preferences::Language::en << QLocale::English;
        QTest::addRow("system") << Preferences::Language::system << QLocale::system().language();
    }
    void theStoredLanguageChoosesTheLocale() {
        QFETCH(Preferences::Language, language);
        QFETCH(QLocale::Language, expected);
        const QLocale locale = interfaceLocale(language);
        QCOMPARE(locale.language(), expected);
        if (language == Preferences::Language::zhHans)
            QCOMPARE(locale.script(), QLocale::SimplifiedHanScript);
    }
};

CORVALEN_APP_TEST(TranslationsTest)
}  // namespace translations_test

#include "translations_test.moc"

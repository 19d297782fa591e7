// The two string tables: lookups with the English key as fallback, "%lld" keys with their count, the
// engine texts of the "Kit" table, and the compiled tables chosen by language.
#include <QtTest/QtTest>

#include "rules/cleanup_item.h"
#include "services/preferences.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/metatypes.h"
#include "support/test_translator.h"
#include "support/texts.h"
#include "support/translations.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace translations_test {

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

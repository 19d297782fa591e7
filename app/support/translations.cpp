#include "support/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "support/raw_values.h"

namespace corvalen {

namespace {

const QString kEnglish = QStringLiteral("en");

// Written once at start, before any other thread reads it.
QString& installed() {
    static QString language;
    return language;
}

// Owned by the application object, which uses it for the rest of the process.
bool install(QTranslator* translator) {
    translator->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

QLocale interfaceLocale(Preferences::Language language) {
    if (language == Preferences::Language::system) return QLocale::system();
    const std::string_view code = rawValue(language);
    return QLocale(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

QString loadTables(QTranslator& ours, QTranslator& qt, const QLocale& locale, const QString& qtFolder) {
    const QString folder = QStringLiteral(":/i18n");
    const QString prefix = QStringLiteral("_");
    // A language without a table of ours shows English, the Linux wording of the English table included.
    if (!ours.load(locale, QStringLiteral("corvalen"), prefix, folder) &&
        !ours.load(QStringLiteral("corvalen_en"), folder))
        return {};
    const QString language = ours.language();
    // Qt's own texts (standard buttons, file dialogs) in the same language as ours, never in another one;
    // without Qt's table they stay English (`qt` stays empty).
    if (!language.startsWith(kEnglish))
        static_cast<void>(qt.load(QLocale(language), QStringLiteral("qt"), prefix, qtFolder));
    return language;
}

QLocale localeForTables(const QString& loaded, const QLocale& current) {
    if (loaded.isEmpty()) return current;
    const QLocale table(loaded);
    const bool same = table.language() == current.language() &&
                      (table.language() != QLocale::Chinese || table.script() == current.script());
    return same ? current : table;
}

QString installTranslations(const QLocale& locale) {
    auto* ours = new QTranslator;
    auto* qt = new QTranslator;
    const QString language =
        loadTables(*ours, *qt, locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last is asked first: ours before Qt's.
    if (!qt->isEmpty())
        install(qt);
    else
        delete qt;
    if (!language.isEmpty())
        install(ours);
    else
        delete ours;
    // Dates, sizes and numbers read in the language of the words around them ("vor 21 Minuten", "38,9 GB"),
    // also where the desktop speaks another one; every formatter made after this follows it.
    QLocale::setDefault(localeForTables(language, QLocale()));
    installed() = language;
    return language;
}

QString installedLanguage() {
    return installed();
}

}  // namespace corvalen

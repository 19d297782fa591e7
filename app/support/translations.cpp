#include "support/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "support/raw_values.h"

namespace corvalen {

QLocale interfaceLocale(Preferences::Language language) {
    if (language == Preferences::Language::system) return QLocale::system();
    const std::string_view code = rawValue(language);
    return QLocale(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

bool installTranslations(const QLocale& locale) {
    // Owned by the application object, which uses it for the rest of the process.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("corvalen"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace corvalen

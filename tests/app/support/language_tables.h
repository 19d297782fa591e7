// A language's string tables installed while the object lives, as Corvalen installs them at its start (ours
// and Qt's own, and dates in that language). Made before the window, so that the window's texts are looked up
// in them.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "support/translations.h"

namespace corvalen::testing {

class LanguageTables {
  public:
    explicit LanguageTables(const QString& language) {
        loaded =
            loadTables(ours_, qt_, QLocale(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&qt_);
        QCoreApplication::installTranslator(&ours_);
        QLocale::setDefault(localeForTables(loaded, before_));
    }
    ~LanguageTables() {
        QLocale::setDefault(before_);
        QCoreApplication::removeTranslator(&ours_);
        QCoreApplication::removeTranslator(&qt_);
    }
    LanguageTables(const LanguageTables&) = delete;
    LanguageTables& operator=(const LanguageTables&) = delete;

    // The language of the table installed ("de", "zh_Hans", "en"); empty when none could be loaded.
    QString loaded;

    // Our table's own entry for a key of `context`; empty when it has none.
    QString entry(const char* context, const QString& key) const {
        return ours_.translate(context, key.toUtf8().constData());
    }

  private:
    QLocale before_;
    QTranslator ours_;
    QTranslator qt_;
};

}  // namespace corvalen::testing

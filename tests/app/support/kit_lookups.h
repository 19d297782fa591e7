// The engine texts the application looks up, as they reach the "Kit" table: a translator asked before the
// language's own tables (installed after them) that answers nothing and remembers each key. Checked
// against a language's table, it tells which engine text shown has no entry there.
#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QTranslator>
#include <QtTest/QtTest>

#include "support/language_tables.h"

namespace corvalen::testing {

class KitLookups final : public QTranslator {
  public:
    KitLookups() { QCoreApplication::installTranslator(this); }
    ~KitLookups() override { QCoreApplication::removeTranslator(this); }
    KitLookups(const KitLookups&) = delete;
    KitLookups& operator=(const KitLookups&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Kit") == 0 && source && *source) {
            QMutexLocker lock(&mutex_);
            keys_.insert(QString::fromUtf8(source));
        }
        return {};
    }

    // The keys looked up so far that `tables` has no entry for, sorted.
    QStringList withoutEntry(const LanguageTables& tables) const {
        QMutexLocker lock(&mutex_);
        QStringList missing;
        for (const QString& key : keys_)
            if (tables.entry("Kit", key).isEmpty()) missing << key;
        missing.sort();
        return missing;
    }

    QSet<QString> keys() const {
        QMutexLocker lock(&mutex_);
        return keys_;
    }

  private:
    mutable QMutex mutex_;
    mutable QSet<QString> keys_;
};

// The rows of a test that runs once per language Corvalen translates into, in the column "language".
inline void translatedLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "zh_Hans", "ja", "tr"}) QTest::addRow("%s", language) << language;
}

}  // namespace corvalen::testing

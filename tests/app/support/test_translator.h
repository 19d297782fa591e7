// A translator for tests: answers only the (context, key) pairs it is given, with an optional singular
// form for a count of one, as a compiled table with plural forms would.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <utility>

namespace corvalen::testing {

class TestTranslator final : public QTranslator {
  public:
    struct Entry {
        QString text;
        QString one;  // used for n == 1 when not empty
    };
    TestTranslator() { QCoreApplication::installTranslator(this); }
    ~TestTranslator() override { QCoreApplication::removeTranslator(this); }

    void add(const char* context, const char* key, Entry entry) {
        entries_[{context, key}] = std::move(entry);
    }

    bool isEmpty() const override { return entries_.empty(); }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        auto it = entries_.find({QByteArray(context), QByteArray(source)});
        if (it == entries_.end()) return {};
        return n == 1 && !it->second.one.isEmpty() ? it->second.one : it->second.text;
    }

  private:
    std::map<std::pair<QByteArray, QByteArray>, Entry> entries_;
};

}  // namespace corvalen::testing

// Texts and dates of the tests read in American English whatever the machine's language, while the object
// lives (a member of the test class).
#pragma once

#include <QLocale>

namespace corvalen::testing {

class EnglishTexts {
  public:
    EnglishTexts() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishTexts() { QLocale::setDefault(before_); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

  private:
    QLocale before_;
};

}  // namespace corvalen::testing

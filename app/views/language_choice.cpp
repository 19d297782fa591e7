#include "views/language_choice.h"

#include <vector>

#include "platform/relauncher.h"
#include "support/raw_values.h"
#include "support/settings_writer.h"

namespace corvalen {

namespace {

// The pickers alive now; GUI thread only.
std::vector<LanguageChoice*>& pickers() {
    static std::vector<LanguageChoice*> all;
    return all;
}

}  // namespace

LanguageChoice::LanguageChoice(QObject* parent) : QObject(parent), choice_(Preferences().language()) {
    pickers().push_back(this);
}

LanguageChoice::~LanguageChoice() {
    std::erase(pickers(), this);
}

void LanguageChoice::show(Preferences::Language language) {
    if (language == choice_) return;
    choice_ = language;
    emit indexChanged();
}

QStringList LanguageChoice::names() const {
    QStringList names;
    for (Preferences::Language language : allCases<Preferences::Language>())
        names << Preferences::name(language);
    return names;
}

int LanguageChoice::index() const {
    int index = 0;
    for (Preferences::Language language : allCases<Preferences::Language>()) {
        if (language == choice_) return index;
        ++index;
    }
    return 0;
}

void LanguageChoice::setAskToReopen(bool ask) {
    if (ask == askToReopen_) return;
    askToReopen_ = ask;
    emit askToReopenChanged();
}

void LanguageChoice::choose(int index) {
    const auto cases = allCases<Preferences::Language>();
    if (index < 0 || index >= static_cast<int>(cases.size())) return;
    choose(cases[static_cast<size_t>(index)]);
}

void LanguageChoice::choose(Preferences::Language language) {
    show(language);
    // Another picker may have stored a language since this one was made: compare with the file, through
    // the writer so that what is still queued counts.
    flushSettings();
    if (Preferences().language() == language) return;
    writeSettings([language](Preferences& preferences) { preferences.setLanguage(language); });
    // A copy: a picker may go away while the others hear of it.
    for (LanguageChoice* other : std::vector<LanguageChoice*>(pickers()))
        if (other != this) other->show(language);
    setAskToReopen(true);
}

void LanguageChoice::reopen() {
    setAskToReopen(false);
    Relauncher::relaunch();
}

}  // namespace corvalen

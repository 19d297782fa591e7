/*
 * Gathers the text that search compares and finds topics by their id in the manual's table. The
 * table is a local static filled by the first call of all(). The lookups turn an id into an index
 * by a linear scan, with the table's size standing for "not found", and return pointers into that
 * table, which callers must not delete.
 */
#include "help/help_topic.h"

#include <QHash>

#include "help/help_content.h"

namespace corvalen {

QStringList HelpBlock::searchTexts() const {
    QStringList texts;
    switch (kind) {
        case Kind::text:
        case Kind::heading:
        case Kind::tip:
        case Kind::caution:
        case Kind::developer:
            texts << text;
            break;
        case Kind::command:
            texts << text << caption;
            break;
        case Kind::steps:
        case Kind::bullets:
            texts = items;
            break;
        case Kind::table:
        case Kind::shortcuts:
            for (const HelpRow& row : rows) texts << row.term << row.meaning;
            break;
        case Kind::actions:
            for (const HelpLink& link : links) texts << link.title;
            break;
    }
    return texts;
}

QString HelpTopic::searchText() const {
    // The line breaks keep a one-line query from matching across two pieces: "Scan" followed by
    // "now" gives "scan\nnow", which does not contain "scan now".
    QStringList texts{title, summary};
    for (const HelpBlock& block : blocks) texts << block.searchTexts();
    return texts.join(QLatin1Char('\n')).toLower();
}

bool HelpTopic::hasDeveloperNote() const {
    for (const HelpBlock& block : blocks)
        if (block.kind == HelpBlock::Kind::developer) return true;
    return false;
}

bool HelpTopic::showsDeveloperNotes(bool switchOn) const {
    return switchOn || section == Section::developers;
}

const std::vector<HelpTopic>& HelpTopic::all() {
    static const std::vector<HelpTopic> topics = HelpContent::load();
    return topics;
}

namespace {

// The position of the topic with `id`, or the table's size.
size_t position(QStringView id) {
    const std::vector<HelpTopic>& topics = HelpTopic::all();
    size_t i = 0;
    while (i < topics.size() && topics[i].id != id) ++i;
    return i;
}

}  // namespace

const HelpTopic* HelpTopic::topic(QStringView id) {
    const size_t i = position(id);
    return i < all().size() ? &all()[i] : nullptr;
}

const HelpTopic* HelpTopic::shown(QStringView id) {
    if (const HelpTopic* found = topic(id)) return found;
    return all().empty() ? nullptr : &all().front();
}

const HelpTopic* HelpTopic::previous(QStringView id) {
    const size_t i = position(id);
    return i < all().size() && i > 0 ? &all()[i - 1] : nullptr;
}

const HelpTopic* HelpTopic::next(QStringView id) {
    const size_t i = position(id);
    // For an unknown id `i` is already the size, so `i + 1` fails the test just as it does for the
    // last topic.
    return i + 1 < all().size() ? &all()[i + 1] : nullptr;
}

size_t qHash(const HelpTopic& topic, size_t seed) noexcept {
    // Equality compares ids only, so the hash may use nothing else: equal topics must have equal
    // hashes.
    return qHash(topic.id, seed);
}

}  // namespace corvalen

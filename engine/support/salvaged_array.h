// A JSON array read element by element from bytes that may be damaged: an element cut short, one without
// its closing brace, a byte that is not UTF-8, junk between elements or around the array, brackets that
// open an array or an object and never close cost only the bytes they spoil; every element before, after
// and inside them is read. For the data folder's record files, which are arrays of objects written by this
// system. Pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct SalvagedArray {
    // Where an element stands in the bytes read: from `begin` to one before `end`.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        bool operator==(const Span&) const = default;
    };

    // The elements that parse, in file order, wherever they stand: an array among them gives its own
    // elements instead (records are never arrays), and so does one that never closes; an object that never
    // closes, or does not parse, gives the objects and arrays inside it.
    std::vector<Json> elements;
    // Where each of `elements` stands, so that it can be kept exactly as it was.
    std::vector<Span> spans;
    // The runs of bytes between them that do not parse, exactly as they are in the file (without the
    // whitespace, commas and brackets around them). A run holding nothing but those is no loss and is left
    // out. Only read fills it.
    std::vector<std::string> damaged;
    // Where each damaged run stands.
    std::vector<Span> damagedSpans;
    // Only readShaped fills it: the elements that parse but cannot have the shape asked for, found
    // without being parsed, in file order.
    std::vector<Span> others;

    // Never throws but for memory. Linear in the size of `bytes`, however they are damaged: each byte is
    // looked at a bounded number of times, and nothing is given up for lack of time.
    static SalvagedArray read(std::string_view bytes);
    // The same reading of the same bytes (the same elements, in the same places, and the same damage),
    // parsing only the elements that may have `shape` (json::hasMembers); the others are only checked to
    // parse and go to `others`, and `damaged` stays empty. Junk costs no parsing so.
    static SalvagedArray readShaped(std::string_view bytes, std::span<const json::Member> shape);
    // How many elements and damaged runs read would give, parsing none of them.
    static size_t count(std::string_view bytes);

    // What a reading finds, handed over in file order as it is found.
    class Finds {
      public:
        virtual ~Finds() = default;
        // An element parsed: one that may have the shape asked for (its value may be moved from).
        virtual void parsed(Json& element, Span span) = 0;
        // An element that parses but cannot have the shape, not parsed.
        virtual void other(Span span) = 0;
        virtual void damaged(Span span) = 0;
    };
    // readShaped, handing what it finds to `finds` rather than keeping it.
    static void readShaped(std::string_view bytes, std::span<const json::Member> shape, Finds& finds);

    // A damaged run, or an element that could not be used, as a JSON value that keeps its exact bytes (an
    // object with the key "unreadable", see json::putBytes), so that it can be kept in a JSON file and read
    // again.
    static Json keep(const std::string& run);
    // Whether `element` is such a value (keep's form, nothing else).
    static bool isKept(const Json& element);
};

// What of a record file could not be read, one record each: elements that parse but could not be used, and
// runs of damaged bytes. Each is given (elements()) as SalvagedArray::keep holds it, with its exact bytes,
// or as an earlier rewrite kept it. While the file is read only where each stands is noted, in the file's
// bytes (shared, not copied); they are made into JSON values when asked for (for a rewrite), so that a file
// full of junk costs little more than its scan.
class UnreadableRecords {
  public:
    UnreadableRecords() = default;
    // Records already in the kept form, given in this order before any that stand in bytes.
    UnreadableRecords(std::vector<Json> kept);  // NOLINT(google-explicit-constructor): a list of them

    // The bytes the records added from now on stand in; once, before the first is added.
    void standIn(std::shared_ptr<const std::string> bytes) { bytes_ = std::move(bytes); }
    // An element that parses but could not be used, and a run of damaged bytes, where they stand; in the
    // order they are given, the elements before the runs.
    void addElement(SalvagedArray::Span span) { elements_.add(span); }
    void addDamage(SalvagedArray::Span span) { damage_.add(span); }
    bool standsInBytes() const { return bytes_ != nullptr; }

    size_t size() const { return kept_.size() + elements_.size() + damage_.size(); }
    bool empty() const { return size() == 0; }

    // Each record as a JSON value that keeps its exact bytes: an element that is such a value already (an
    // earlier rewrite's) as it is, anything else through SalvagedArray::keep.
    std::vector<Json> elements() const;
    operator std::vector<Json>() const { return elements(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const UnreadableRecords& a, const std::vector<Json>& b) {
        return a.elements() == b;
    }

  private:
    // Spans, packed: a few bytes each for the small ones one after the other that junk is made of.
    class Places {
      public:
        void add(SalvagedArray::Span span);
        size_t size() const { return count_; }
        std::vector<SalvagedArray::Span> all() const;

      private:
        void put(uint64_t value);
        std::vector<uint8_t> packed_;  // each span's distance from the one before and its length
        size_t count_ = 0;
        size_t lastEnd_ = 0;
    };

    std::vector<Json> kept_;
    std::shared_ptr<const std::string> bytes_;
    Places elements_;
    Places damage_;
};

}  // namespace corvalen

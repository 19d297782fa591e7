/*
 * Compares names with an ICU collator set up once in the constructor, and by lowercased bytes when
 * ICU cannot be used.
 */
#include "platform/standard_order.h"

#include <climits>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include "platform/file_names.h"

namespace corvalen::platform {

// Defined here so that the header needs no ICU types.
struct StandardOrder::Collation {
    std::unique_ptr<icu::Collator> collator;
};

StandardOrder::StandardOrder() : collation_(std::make_unique<Collation>()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !collator) return;
    // Secondary strength: case and width (tertiary differences) are ignored, accents are not.
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    if (U_FAILURE(status)) return;
    // Handed over only once fully set up; after an early return it stays null and compare takes
    // the fallback.
    collation_->collator = std::move(collator);
}

// Has to stand here, where Collation is complete, for unique_ptr to delete it.
StandardOrder::~StandardOrder() = default;

int StandardOrder::compare(std::string_view a, std::string_view b) const {
    const auto& collator = collation_->collator;
    // StringPiece takes 32-bit lengths, so longer names go to the fallback.
    if (collator && a.size() <= INT32_MAX && b.size() <= INT32_MAX) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return result;
    }
    // Without ICU's data the names still sort, without regard to ASCII case.
    return asciiLowercased(a).compare(asciiLowercased(b));
}

}  // namespace corvalen::platform

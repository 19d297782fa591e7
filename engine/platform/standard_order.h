// The order people expect of names in a file manager's list ("localized standard compare"): letters without
// regard to case or width, accents still counting, digit runs by their numeric value ("Tool 9" before
// "Tool 10"). It uses ICU's root collation, so the order does not change with the process locale (the C
// locale's collation would put every capital before every small letter).
#pragma once

#include <memory>
#include <string_view>

namespace corvalen::platform {

class StandardOrder final {
  public:
    StandardOrder();
    ~StandardOrder();
    StandardOrder(const StandardOrder&) = delete;
    StandardOrder& operator=(const StandardOrder&) = delete;

    // Negative, zero or positive as `a` (UTF-8; ill-formed bytes compare as U+FFFD) sorts before, with or
    // after `b`. One comparer serves one thread at a time.
    int compare(std::string_view a, std::string_view b) const;
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

  private:
    struct Collation;
    std::unique_ptr<Collation> collation_;
};

}  // namespace corvalen::platform

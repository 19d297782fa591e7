// One folder whose size moved between two scans. Plain value; JSON keys are the field names, all five
// required on reading. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "support/json_coding.h"
#include "support/raw_values.h"

namespace corvalen {

struct Change {
    enum class Status { new_, gone, grew, shrank };

    std::string path;    // identity
    int64_t delta = 0;   // current size - previous size, each taken as 0 when missing or negative
    int64_t before = 0;  // the previous snapshot's size as stored, 0 when the path was not in it
    int64_t after = 0;   // the current snapshot's size as stored, 0 when the path is not in it
    Status status = Status::new_;

    const std::string& id() const { return path; }
    bool operator==(const Change&) const = default;
};

template <>
struct RawValues<Change::Status> {
    static constexpr std::array<std::pair<Change::Status, std::string_view>, 4> table = {{
        {Change::Status::new_, "new"},
        {Change::Status::gone, "gone"},
        {Change::Status::grew, "grew"},
        {Change::Status::shrank, "shrank"},
    }};
};

void to_json(Json& j, const Change& change);
void from_json(const Json& j, Change& change);

}  // namespace corvalen

// One weight content that several local AI models hold as separate files: the copies and the bytes that
// removing all but one would free. Plain values built by AIModelScanner::duplicates and never stored. Any
// thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvalen {

struct ModelDuplicate {
    // One copy of the weights.
    struct Copy {
        std::string modelID;      // AIModel::id() of the model that lists the file
        std::string path;         // the file, absolute
        int64_t privateSize = 0;  // bytes only this copy holds; the file size when that cannot be read

        bool operator==(const Copy&) const = default;
    };

    std::string fingerprint;   // hash text that all copies share; also the record's identity
    int64_t fileSize = 0;      // the size all copies have as their models list them
    std::vector<Copy> copies;  // in the order they were found; at least two, from two models or more
    int64_t wasted = 0;        // the copies' private sizes without the smallest, summed with saturation

    const std::string& id() const { return fingerprint; }
    // What removing all copies but one frees: the private sizes without the smallest, summed with
    // saturation.
    static int64_t wastedOf(const std::vector<Copy>& copies);
    bool operator==(const ModelDuplicate&) const = default;
};

size_t hashValue(const ModelDuplicate::Copy& copy);
size_t hashValue(const ModelDuplicate& duplicate);

}  // namespace corvalen

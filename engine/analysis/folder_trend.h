// A big folder that kept growing over the recent scans: its size at each scan that held it, the growth
// from first to last and the least-squares growth per week. Plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvalen {

struct FolderTrend {
    struct Point {
        double date = 0;  // seconds since 1970
        int64_t size = 0;
        bool operator==(const Point&) const = default;
    };

    std::string path;           // identity
    std::vector<Point> series;  // oldest first
    int64_t delta = 0;          // last size - first size
    double perWeek = 0;         // least-squares bytes per day, times 7

    const std::string& id() const { return path; }
    bool operator==(const FolderTrend&) const = default;
};

}  // namespace corvalen

// The arguments of the benchmarks that run the application over a generated home: HOME [--runs N].
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace corvalen::bench {

struct HomeArguments {
    std::string home;  // absolute
    int runs = 0;
};

// Nothing when the arguments are not HOME [--runs N] or HOME is not a folder; N is kept within 1..1000.
inline std::optional<HomeArguments> readHomeArguments(int argc, char** argv, int defaultRuns) {
    if (argc < 2) return std::nullopt;
    HomeArguments arguments{std::filesystem::absolute(argv[1]).lexically_normal().string(), defaultRuns};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") != 0 || i + 1 >= argc) return std::nullopt;
        arguments.runs = std::clamp(std::atoi(argv[++i]), 1, 1000);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(arguments.home, error)) return std::nullopt;
    return arguments;
}

}  // namespace corvalen::bench

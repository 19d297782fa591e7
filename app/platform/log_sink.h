// The background log: one line per event of a scheduled scan. The system sink writes to syslog(3) with
// the ident "com.morvex.Corvalen" and the category as a prefix ("background: ..."); tests put in a sink
// that keeps the lines. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

class LogSink {
  public:
    enum class Level { info, error };

    virtual ~LogSink() = default;
    // Writes one message of `category` at `level`. Never throws.
    virtual void write(Level level, std::string_view category, std::string_view message) = 0;
};

class SyslogSink final : public LogSink {
  public:
    void write(Level level, std::string_view category, std::string_view message) override;
};

}  // namespace corvalen

// The time of day as the application sees it: seconds since 1970, from one injectable source so that
// tests can fix "now". Any thread.
#pragma once

namespace corvalen {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970.
    virtual double now() const = 0;
};

// The system's real-time clock.
class SystemClock final : public Clock {
  public:
    double now() const override;
};

}  // namespace corvalen

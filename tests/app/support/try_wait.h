// How long the application's tests wait for what they wait on, and Qt's QTRY_ macros with that bound.
#pragma once

#include <QtTest/QtTest>

#include <algorithm>

namespace corvalen::testing {

// How long a test waits at least for what it waits on: the work, a child process or a frame it needs.
// A busy machine (builds beside the tests, a sanitizer run, load four times the cores) can take many
// times longer than a quiet one, and the wait ends as soon as its condition holds, so a long bound costs
// a passing test nothing.
inline constexpr int kTryTimeout = 60'000;

inline int tryTimeout(int ms) {
    return std::max(ms, kTryTimeout);
}

}  // namespace corvalen::testing

// Qt's QTRY_ macros, each with that bound at least (Qt's own default is 5 s) and without Qt's second
// wait of twice the bound on a failure. A test that needs a thing to happen within a time says so with a
// clock of its own, not with these.
#define CORVALEN_TRY_WAIT(condition, timeout)                             \
    (void)QTest::qWaitFor([&]() { return static_cast<bool>(condition); }, \
                          corvalen::testing::tryTimeout(timeout))
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_VERIFY2
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) \
    do {                                        \
        CORVALEN_TRY_WAIT(expr, timeout);       \
        QVERIFY(expr);                          \
    } while (false)
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 0)
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, message, timeout) \
    do {                                                  \
        CORVALEN_TRY_WAIT(expr, timeout);                 \
        QVERIFY2(expr, message);                          \
    } while (false)
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, 0)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout) \
    do {                                                   \
        CORVALEN_TRY_WAIT((expr) == (expected), timeout);  \
        QCOMPARE(expr, expected);                          \
    } while (false)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 0)

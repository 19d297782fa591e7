// A shared library opened when it is first needed rather than at every start, and the calls looked up in it.
#pragma once

#include <dlfcn.h>

#include <type_traits>

namespace corvalen::platform {

// Opens the library `soname` and hands `fill` the set of calls to complete, with a lookup
// `find(call, "name")` that sets `call` and says whether the library has it. The set, or nothing when the
// library or one of its calls cannot be found. The library stays open for the life of the process; call
// it once per set (from a function-local static) and keep what it returns.
template <class Calls, class Fill>
const Calls* lateCalls(const char* soname, Fill fill) {
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Calls calls;
    const auto find = [library](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(::dlsym(library, name));
        return call != nullptr;
    };
    return fill(calls, find) ? &calls : nullptr;
}

}  // namespace corvalen::platform

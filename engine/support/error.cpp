#include "support/error.h"

#include <cerrno>
#include <cstring>

namespace corvalen {

namespace {
int knownOrEio(int errorNumber) {
    return errorNumber > 0 && errorNumber < 4096 ? errorNumber : EIO;
}
}  // namespace

std::string systemErrorText(int errorNumber) {
    // strerrordesc_np is the untranslated description, unlike strerror under a non-C locale.
    if (const char* text = strerrordesc_np(errorNumber)) return text;
    return "Unknown error " + std::to_string(errorNumber);
}

PosixError::PosixError(int errorNumber)
    : Error(systemErrorText(knownOrEio(errorNumber)), knownOrEio(errorNumber)) {}

WritePermissionError::WritePermissionError() : Error("You don't have permission to save the file.", EACCES) {}

}  // namespace corvalen

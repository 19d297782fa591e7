#include "platform/log_sink.h"

#include <syslog.h>

#include <mutex>
#include <string>

#include "support/product.h"

namespace corvalen {

void SyslogSink::write(Level level, std::string_view category, std::string_view message) {
    // openlog keeps the pointer it is given, so the ident must outlive every later syslog call.
    static const std::string ident(Product::bundleID);
    static std::once_flag opened;
    std::call_once(opened, [] { openlog(ident.c_str(), LOG_PID, LOG_USER); });
    std::string line(category);
    line += ": ";
    line += message;
    // The message is data, never a format.
    syslog(level == Level::error ? LOG_ERR : LOG_INFO, "%s", line.c_str());
}

}  // namespace corvalen

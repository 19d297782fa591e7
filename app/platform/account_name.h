// The user's account as the desktop knows it.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvalen {

// The full name of the account of the process's real user: the first comma-separated field of its
// password-database entry (GECOS), trimmed; empty when there is none. Any thread.
QString accountFullName();
// The full name in a GECOS field: the text before its first comma, trimmed. Pure.
QString fullNameFromGecos(const QByteArray& gecos);

}  // namespace corvalen

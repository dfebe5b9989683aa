#pragma once

#include <QString>

namespace tinctara {

// A user's text as a message quotes it: in single quotes, cut after its first 60 characters
// with "..." so that a huge argument cannot flood the terminal, and with every character that
// is not printable written as an escape (\r, \n, \t, \x1B, \u202E) and a backslash as \\, so
// that the message stays one line and shows what was given.
QString Quoted(const QString &text);

} // namespace tinctara

#pragma once

#include <QString>

namespace tinctara {

// A user's text as a message quotes it: in single quotes, cut after its first 60 characters
// with "..." so that a huge argument cannot flood the terminal.
QString Quoted(const QString &text);

} // namespace tinctara

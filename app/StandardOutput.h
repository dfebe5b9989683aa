#pragma once

// What the program prints on stdout reaches it, or the user hears why: a full disk or a closed
// stdout ends with one line on stderr and a status of its own, as printf(1) and cat(1) do.

#include <QString>

#include <string_view>

namespace tinctara {

// Keeps descriptors 0, 1 and 2 from being reused by the first files the program opens when it
// was started with one of them closed: a closed stdout then fails as closed, and nothing meant
// for it lands in another file. Called first thing in main.
void HoldStandardStreams();

// Writes the text to stdout as UTF-8; a failure is kept for FinishStandardOutput.
void WriteOut(const QString &text);
void WriteOut(std::string_view utf8);

// Writes one line to stderr; nothing is left to tell the user when stderr itself fails.
void WriteErrorLine(const QString &line);

// Flushes and closes stdout. Returns the status when everything written reached it; otherwise
// says why on stderr and returns CommandLine::WriteFailed.
int FinishStandardOutput(int status);

} // namespace tinctara

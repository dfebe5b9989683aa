/*
 * Text for stdout goes through stdio's buffer, and the errno of the first failed write, flush or
 * close is kept until the end. FinishStandardOutput then returns either the caller's status or,
 * after a line on stderr, a status of its own. It closes stdout, so nothing may be written there
 * afterwards.
 */
#include "StandardOutput.h"

#include "CommandLine.h"
#include "CommandLineTexts.h"
#include "desktop/DesktopTexts.h"
#include "window/Texts.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace tinctara {
namespace {

// The first failure's errno; later calls may change errno before the end.
int WriteError = 0;

void KeepError() {
    if (WriteError == 0) {
        // A failed call may leave errno at 0, which here would read as success, so EIO takes its
        // place.
        WriteError = errno != 0 ? errno : EIO;
    }
}

} // namespace

void HoldStandardStreams() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // open returns the lowest free descriptor, so counting up from 0 fills exactly the closed
        // one.
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // Read-only: a write to it fails with EBADF, as it would on the closed descriptor.
            open("/dev/null", O_RDONLY);
        }
    }
}

void WriteOut(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    WriteOut(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void WriteOut(std::string_view utf8) {
    errno = 0;
    if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size()) {
        KeepError();
    }
}

void WriteErrorLine(const QString &line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

int FinishStandardOutput(int status) {
    errno = 0;
    // ferror still reports an earlier failed write when this flush succeeds.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        KeepError();
    }
    errno = 0;
    if (std::fclose(stdout) != 0) {
        KeepError();
    }
    if (WriteError == 0) {
        return status;
    }
    WriteErrorLine(TerminalLine(
        CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "cannot write to standard output: %1"))
            .arg(SystemErrorText(WriteError))));
    return CommandLine::WriteFailed;
}

} // namespace tinctara

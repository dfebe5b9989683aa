/*
 * Looks a text up in the installed translations, unchanged if none has it.
 */
#include "CommandLineTexts.h"

#include <QCoreApplication>

namespace tinctara {

QString CommandLineText(const char *text) {
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace tinctara

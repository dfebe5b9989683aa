/*
 * Locates the user's colour forms file, reads it whole and parses it; a missing file leaves the
 * path empty, an unopenable one fills readError, and both leave the forms default-constructed.
 */
#include "ColourFormsFileReading.h"

#include <QFile>
#include <QStandardPaths>

namespace tinctara {

ColourFormsFileContents ReadColourFormsFile() {
    ColourFormsFileContents contents;
    contents.path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, ColourFormsFileName);
    if (contents.path.isEmpty()) {
        return contents;
    }
    QFile file(contents.path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.readError = file.errorString();
        return contents;
    }
    contents.forms = ParseColourFormsFile(file.readAll().toStdString());
    return contents;
}

} // namespace tinctara

#pragma once

// The user's colour forms file (model/ColourFormsFile.h), found under the XDG configuration
// folder and read whole, for the command line and the swatch menu alike. Called from the GUI
// thread alone.

#include "model/ColourFormsFile.h"

#include <QString>

namespace tinctara {

struct ColourFormsFileContents {
    QString path;      // empty where there is no file
    QString readError; // why the file found could not be read; empty where it was read
    UserColourForms forms;
};

// The file as it is now; read again only when its path, size, time or inode changed since the
// last call, or it could not be read then. Valid until the next call.
const ColourFormsFileContents &ReadColourFormsFile();

} // namespace tinctara

#pragma once

// The user's colour forms file (model/ColourFormsFile.h), found under the XDG configuration
// folder and read whole, for the command line and the swatch menu alike.

#include "model/ColourFormsFile.h"

#include <QString>

namespace tinctara {

struct ColourFormsFileContents {
    QString path;      // empty where there is no file
    QString readError; // why the file found could not be read; empty where it was read
    UserColourForms forms;
};

ColourFormsFileContents ReadColourFormsFile();

} // namespace tinctara

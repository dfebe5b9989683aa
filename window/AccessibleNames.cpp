/*
 * Maps the object names of the window's controls to the phrases that assistive technology reads
 * out, through one fixed table.
 */
#include "AccessibleNames.h"

#include <QHash>

namespace tinctara {

QString AccessibleNameOf(const QString &objectName) {
    // Built on the first call and shared by all later ones. The keys must match the object names
    // exactly, including case, so renaming a control means changing its key here as well;
    // otherwise the lookup finds nothing and no error is raised.
    static const QHash<QString, QString> names = {
        {"InRedSLD", "Input red component slider"},
        {"InGreenSLD", "Input green component slider"},
        {"InBlueSLD", "Input blue component slider"},
        {"InFFTXT", "Input colour as six hex digits"},
        {"BTN_FF", "Take the hex digits as the input colour"},
        {"In1677TXT", "Input colour as a 24-bit decimal value"},
        {"BTN_1677to255", "Take the 24-bit value as the input colour"},
        {"InRedTXT", "Input red component"},
        {"InGreenTXT", "Input green component"},
        {"InBlueTXT", "Input blue component"},
        {"BTN_255to1677", "Take the three components as the input colour"},
        {"InCLRPIC", "Input colour swatch"},
        {"OutCLRPIC", "Output colour swatch"},
        {"OutRedTXT", "Output red component"},
        {"OutGreenTXT", "Output green component"},
        {"OutBlueTXT", "Output blue component"},
        {"Out1677TXT", "Output colour as a 24-bit decimal value"},
        {"OutFFTXT", "Output colour as six hex digits"},
        {"DarkBTN", "Black Tune: tune the output towards black"},
        {"BrightBTN", "White Tune: tune the output towards white"},
        {"BrightSLD", "Brightness"},
        {"BrightLogCHK", "Logistic White Tune"},
        {"CommentTXT", "Comment for the sample log"},
        {"WriteFileBTN", "Write both colours to the sample logs"},
        {"ExitBTN", "Exit"},
    };
    // For a missing key, value() returns a default-constructed QString and adds nothing to the
    // table.
    return names.value(objectName);
}

} // namespace tinctara

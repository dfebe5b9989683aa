#include "Fonts.h"

#include "LayoutGrid.h"

#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace tinctara {

void InstallFontSubstitutes() {
    const QString face = QString::fromUtf8(TextBoxFace);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(face)) {
        return;
    }
    // The stand-in answers to the face's name in the font database, so the face resolves to it
    // at once. A substitution would first have fontconfig sort every installed font as fallbacks
    // for the missing name, and then again for the stand-in. The database keeps the name until
    // it is rebuilt, which only fonts added at run time cause.
    for (const char *standIn :
         {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"}) {
        if (installed.contains(QLatin1String(standIn))) {
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, face);
            return;
        }
    }
}

} // namespace tinctara

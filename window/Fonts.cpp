#include "Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tinctara {
namespace {

// The face the text boxes ask for by name, and the faces that stand in for it, best first.
constexpr const char *TextBoxFace = "ＭＳゴシック";
constexpr const char *StandIns[] = {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "VL Gothic",
                                    "TakaoGothic"};

QString ResolveTextBoxFamily() {
    const QString face = QString::fromUtf8(TextBoxFace);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(face)) {
        return face;
    }
    for (const char *standIn : StandIns) {
        if (installed.contains(QLatin1String(standIn))) {
            return QString::fromLatin1(standIn);
        }
    }
    return face;
}

} // namespace

const QString &TextBoxFamily() {
    // An installed family asked for by its own name resolves at once; a missing name would first
    // have fontconfig sort every installed font as fallbacks for it.
    static const QString family = ResolveTextBoxFamily();
    return family;
}

} // namespace tinctara

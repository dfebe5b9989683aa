#include "Fonts.h"

#include "LayoutGrid.h"

#include <QFont>
#include <QStringList>

namespace tinctara {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(
        QString::fromUtf8(TextBoxFace),
        {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"});
}

} // namespace tinctara

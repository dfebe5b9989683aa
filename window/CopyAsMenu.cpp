#include "CopyAsMenu.h"

#include "EdgePainting.h"
#include "Texts.h"
#include "exchange/ColourFormsFileReading.h"
#include "exchange/ColourTransfer.h"
#include "model/ColourTemplate.h"

#include <QMenu>

namespace tinctara {
namespace {

// The text copied, then the caption in the menu's shortcut column. An entry's text marks an
// access key with "&" and ends at a tab, which a form's text may hold ("&H000080FF&").
void AddEntry(QMenu &menu, QObject &context, const QColor &colour, const std::string &copied,
              const QString &caption) {
    const QString text = QString::fromStdString(copied);
    QString shown = text;
    shown.replace(u'&', QStringLiteral("&&")).replace(u'\t', u' ');
    QObject::connect(menu.addAction(shown + u'\t' + caption), &QAction::triggered, &context,
                     [colour, text] { CopyColour(colour, text); });
}

} // namespace

QMenu *AddCopyAsMenu(QMenu &menu, const QColor &colour) {
    QMenu *copyAs = menu.addMenu(CopyAsCaption);
    AddCopyAsEntries(*copyAs, *copyAs, colour);
    return copyAs;
}

void AddCopyAsEntries(QMenu &menu, QObject &context, const QColor &colour) {
    const Rgb rgb = RgbOf(colour);
    for (const ColourForm form : AllColourForms) {
        AddEntry(menu, context, colour, WriteColour(form, rgb), ColourFormCaption(form));
    }
    const ColourFormsFileContents file = ReadColourFormsFile();
    if (!file.forms.forms.empty()) {
        menu.addSeparator();
    }
    for (const UserColourForm &form : file.forms.forms) {
        AddEntry(menu, context, colour, ExpandColourTemplate(form.colourTemplate, rgb),
                 QString::fromStdString(form.name));
    }
}

} // namespace tinctara

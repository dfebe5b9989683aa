#include "CopyAsMenu.h"

#include "EdgePainting.h"
#include "Texts.h"
#include "exchange/ColourFormsFileReading.h"
#include "exchange/ColourTransfer.h"
#include "model/ColourTemplate.h"

#include <QMenu>

#include <algorithm>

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
    // Twenty forms read more easily in their groups, each under its title.
    for (const ColourFormGroup group :
         {ColourFormGroup::Integer, ColourFormGroup::Web, ColourFormGroup::Perceptual}) {
        if (group != ColourFormGroup::Integer) {
            menu.addSection(ColourFormGroupCaption(group));
        }
        for (const ColourForm form : AllColourForms) {
            if (GroupOf(form) == group) {
                AddEntry(menu, context, colour, WriteColour(form, rgb), ColourFormCaption(form));
            }
        }
    }
    const std::vector<UserColourForm> &forms = ReadColourFormsFile().forms.forms;
    if (!forms.empty()) {
        menu.addSeparator();
    }
    // A menu of thousands of entries cannot be read, and takes seconds to build.
    const size_t shown = std::min(forms.size(), MostUserFormsShown);
    for (size_t i = 0; i < shown; ++i) {
        AddEntry(menu, context, colour, ExpandColourTemplate(forms[i].colourTemplate, rgb),
                 QString::fromStdString(forms[i].name));
    }
    if (forms.size() > shown) {
        menu.addAction(MoreUserFormsText(forms.size() - shown))->setEnabled(false);
    }
}

} // namespace tinctara

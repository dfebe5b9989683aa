#include "CopyAsMenu.h"

#include "ColourFormsFileReading.h"
#include "DesktopTexts.h"
#include "model/ColourTemplate.h"

#include <QMenu>

#include <algorithm>

namespace tinctara {
namespace {

// The text copied, then a short caption after a dash rather than in the shortcut column, whose
// width would add to that of the longest text, so that the menu stays as narrow as a menu; the
// tooltip says the rest. An entry's text marks an access key with "&" and ends at a tab, which a
// form's text may hold ("&H000080FF&").
void AddEntry(QMenu &menu, const std::string &copied, const QString &caption,
              const QString &description) {
    const QString text = QString::fromStdString(copied);
    QString shown = text;
    shown.replace(u'&', QStringLiteral("&&")).replace(u'\t', u' ');
    QAction *entry = menu.addAction(shown + QStringLiteral(" \u2014 ") + caption);
    entry->setData(text);
    entry->setToolTip(description);
}

} // namespace

QMenu *AddCopyAsMenu(QMenu &menu, Rgb colour) {
    QMenu *copyAs = menu.addMenu(DesktopText(CopyAsCaption));
    copyAs->setToolTipsVisible(true);
    // Twenty forms read more easily in their groups, each under its title.
    for (const ColourFormGroup group :
         {ColourFormGroup::Integer, ColourFormGroup::Web, ColourFormGroup::Perceptual}) {
        if (group != ColourFormGroup::Integer) {
            copyAs->addSection(ColourFormGroupCaption(group));
        }
        for (const ColourForm form : AllColourForms) {
            if (GroupOf(form) == group) {
                const ColourFormWords words = ColourFormCaption(form);
                AddEntry(*copyAs, WriteColour(form, colour), DesktopText(words.caption),
                         DesktopText(words.description));
            }
        }
    }
    const std::vector<UserColourForm> &forms = ReadColourFormsFile().forms.forms;
    if (!forms.empty()) {
        copyAs->addSeparator();
    }
    // A menu of thousands of entries cannot be read, and takes seconds to build.
    const size_t shown = std::min(forms.size(), MostUserFormsShown);
    for (size_t i = 0; i < shown; ++i) {
        AddEntry(*copyAs, ExpandColourTemplate(forms[i].colourTemplate, colour),
                 QString::fromStdString(forms[i].name),
                 QString::fromStdString(forms[i].colourTemplate));
    }
    if (forms.size() > shown) {
        copyAs->addAction(MoreUserFormsText(forms.size() - shown))->setEnabled(false);
    }
    return copyAs;
}

} // namespace tinctara

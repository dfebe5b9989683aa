/*
 * Builds the help window from the HelpRows table, with the manual's link below it, and shows the
 * about box. ShowHelp, which the shortcut of AddHelpKey also calls, reuses the window while it is
 * open.
 */
#include "HelpWindow.h"

#include "Texts.h"
#include "desktop/ApplicationIdentity.h"
#include "desktop/DesktopTexts.h"

#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace tinctara {
namespace {

QString HelpHtml() {
    QString html = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"3\">");
    for (const HelpRow &row : HelpRows) {
        // Both texts go into one arg call, which fills the places in a single pass, so "%2" within
        // a key's text would stay as it is.
        html +=
            QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(WindowText(row.keys).toHtmlEscaped(), WindowText(row.action).toHtmlEscaped());
    }
    return html +
           QStringLiteral("</table><p><a href=\"%1\">%2</a></p>")
               .arg(QString::fromLatin1(ManualUrl), WindowText(ManualLinkCaption).toHtmlEscaped());
}

QWidget *MakeHelpWindow() {
    auto *help = new QWidget(nullptr, Qt::Window);
    help->setObjectName("HelpWindow");
    // Closing deletes the window, which has no parent to do so; the QPointer in ShowHelp then
    // turns null and the next call builds a new one.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setWindowTitle(WindowText(HelpTitle));
    auto *text = new QTextBrowser(help);
    text->setObjectName("HelpText");
    text->setAccessibleName(WindowText(HelpTitle));
    // The manual opens in the desktop's browser.
    text->setOpenExternalLinks(true);
    text->setHtml(HelpHtml());
    auto *layout = new QVBoxLayout(help);
    layout->addWidget(text);
    help->resize(640, 640);
    return help;
}

} // namespace

void ShowHelp() {
    static QPointer<QWidget> help;
    if (help == nullptr) {
        help = MakeHelpWindow();
    }
    help->show();
    help->raise();
    help->activateWindow();
}

void AddHelpKey(QWidget &window) {
    auto *key = new QShortcut(QKeySequence::HelpContents, &window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, &ShowHelp);
}

void ShowAbout(QWidget &parent) {
    QMessageBox::about(&parent, WindowText(AboutTitle), AboutText());
}

} // namespace tinctara

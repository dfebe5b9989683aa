#include "MagnifierVoice.h"

#include "Magnifier.h"
#include "PickingTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace tinctara {
namespace {

// A window, so that a screen reader says what it is; focused while shown, though Qt's focus
// stays in the window that started the pick, because the pick's keys are the magnifier's.
class MagnifierInterface : public QAccessibleWidget {
public:
    explicit MagnifierInterface(QWidget *magnifier)
        : QAccessibleWidget(magnifier, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget()->isVisible();
        state.active = widget()->isVisible();
        return state;
    }
};

QAccessibleInterface *MagnifierInterfaceFor(const QString &, QObject *object) {
    auto *magnifier = qobject_cast<Magnifier *>(object);
    return magnifier != nullptr ? new MagnifierInterface(magnifier) : nullptr;
}

} // namespace

MagnifierVoice::MagnifierVoice(QWidget &magnifier) : magnifier_(&magnifier) {
    static const bool installed = [] {
        QAccessible::installFactory(MagnifierInterfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    magnifier.setAccessibleName(PickingText(MagnifierName));
    quiet_.setSingleShot(true);
    quiet_.setInterval(MotionReadoutIntervalMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (!held_.isNull()) {
            say(std::exchange(held_, QString()));
        }
    });
}

void MagnifierVoice::tell(const QString &readout, ReadoutPace pace) {
    if (pace == ReadoutPace::Motion && quiet_.isActive()) {
        held_ = readout;
        return;
    }
    // A step's readout is newer than any motion's still waiting.
    held_ = QString();
    say(readout);
}

void MagnifierVoice::say(const QString &readout) {
    // The interval runs from the last readout told, so that the motion after a step waits too.
    quiet_.start();
    if (readout != magnifier_->accessibleDescription()) {
        magnifier_->setAccessibleDescription(readout);
    }
    if (!focusTold_) {
        // Told once the name and the first readout are there, so that the reader says both: the
        // magnifier becomes the active window, and in it the focus.
        focusTold_ = true;
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent activation(magnifier_, activated);
        QAccessible::updateAccessibility(&activation);
        QAccessibleEvent focus(magnifier_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace tinctara

/*
 * Uses an event filter that removes itself to run a callback at a window's first paint.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace tinctara {
namespace {

class FirstPaintWatch : public QObject {
public:
    // The window is the parent, so a watch whose window is never painted is deleted with it.
    FirstPaintWatch(QWidget &window, std::function<void()> call)
        : QObject(&window), call_(std::move(call)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // Removed before the call, so that a paint the call itself brings about cannot run it
            // again.
            watched->removeEventFilter(this);
            call_();
            // Deferred, as the object is still inside its own event filter.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> call_;
};

} // namespace

void OnFirstPaint(QWidget &window, std::function<void()> call) {
    window.installEventFilter(new FirstPaintWatch(window, std::move(call)));
}

} // namespace tinctara

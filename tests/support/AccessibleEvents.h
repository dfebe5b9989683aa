#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tinctara::test {

// What Qt tells assistive technologies while one of these lives: each event with the text its
// object's accessible interface gave when it was sent, as a screen reader would read it then.
// Qt tells them only while its accessibility bridge is on, which it never is offscreen: the tests
// that record events run under accessible_tests.sh.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        // As UTF-8, which a failing check prints.
        std::string name;
        std::string description;
        // The states a StateChanged event says changed.
        QAccessible::State changed;
    };

    AccessibleEvents() {
        // The bridge turns on once it has found the accessibility bus, a moment after start-up.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
            ADD_FAILURE() << "Qt's accessibility is off: run the test under accessible_tests.sh";
        }
        // Every event comes here instead of the bus.
        previous_ = QAccessible::installUpdateHandler(&Record);
        Current() = this;
    }
    ~AccessibleEvents() {
        QAccessible::installUpdateHandler(previous_);
        Current() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    // The events of one type on the object, oldest first.
    std::vector<Event> of(const QObject *object, QAccessible::Event type) const {
        std::vector<Event> found;
        for (const Event &event : events_) {
            if (event.object == object && event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }
    // The descriptions told on the object, oldest first.
    std::vector<std::string> descriptions(const QObject *object) const {
        std::vector<std::string> told;
        for (const Event &event : of(object, QAccessible::DescriptionChanged)) {
            told.push_back(event.description);
        }
        return told;
    }
    const std::vector<Event> &all() const { return events_; }
    void clear() { events_.clear(); }

private:
    static AccessibleEvents *&Current() {
        static AccessibleEvents *current = nullptr;
        return current;
    }
    static void Record(QAccessibleEvent *event) {
        QAccessibleInterface *accessible = event->accessibleInterface();
        const auto text = [accessible](QAccessible::Text which) {
            return accessible != nullptr ? accessible->text(which).toStdString() : std::string();
        };
        const QAccessible::State changed =
            event->type() == QAccessible::StateChanged
                ? static_cast<QAccessibleStateChangeEvent *>(event)->changedStates()
                : QAccessible::State();
        Current()->events_.push_back({event->type(), event->object(), text(QAccessible::Name),
                                      text(QAccessible::Description), changed});
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Event> events_;
};

} // namespace tinctara::test

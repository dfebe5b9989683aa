#include "ResultTelling.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tinctara {
namespace {

// The one widget that holds a result in place of its own description.
class ResultHolder : public QObject {
public:
    explicit ResultHolder(QObject *parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // A popup menu takes the keyboard without taking the focus, and a window left for
            // another program keeps its focus widget: neither moves the user on.
            if (now != nullptr && now != holder_) {
                giveBack();
            }
        });
    }

    void hold(QWidget &widget, const QString &result) {
        if (holder_ != &widget) {
            giveBack();
            holder_ = &widget;
            own_ = widget.accessibleDescription();
        }
        told_ = result;
        if (widget.accessibleDescription() != result) {
            widget.setAccessibleDescription(result); // which tells of the change itself
        } else {
            // The same result again: the user acted again, and hears it again.
            QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

    void giveBack() {
        // A widget that described itself anew meanwhile keeps its new description.
        if (holder_ != nullptr && holder_->accessibleDescription() == told_) {
            holder_->setAccessibleDescription(own_);
        }
        holder_ = nullptr;
    }

private:
    QPointer<QWidget> holder_;
    QString own_;
    QString told_;
};

ResultHolder &Holder() {
    static QPointer<ResultHolder> holder;
    if (holder == nullptr) {
        holder = new ResultHolder(qApp);
    }
    return *holder;
}

} // namespace

void TellResult(QWidget *where, const QString &result) {
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr && where != nullptr) {
        target = where->window()->focusWidget() != nullptr ? where->window()->focusWidget() : where;
    }
    if (target != nullptr) {
        Holder().hold(*target, result);
    }
}

void WithdrawResult() {
    Holder().giveBack();
}

} // namespace tinctara

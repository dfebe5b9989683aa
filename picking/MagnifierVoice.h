#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace tinctara {

// How a readout came about: the pointer's motion, which may bring dozens a second, or a
// keyboard step, which the user waits to hear.
enum class ReadoutPace { Motion, Step };

// The shortest time between two readouts of the pointer's motion: about what a screen reader
// can begin to say.
inline constexpr int MotionReadoutIntervalMs = 300;

// What assistive technologies are told of the magnifier. It is a window of its own name, told
// as the active window and the focus once it is first shown (the pick holds the keys, and they
// work the magnifier), whose description is the readout of the pixel under the pointer: at once
// after a keyboard step, at most once a MotionReadoutIntervalMs while the pointer moves, and the
// latest always in the end.
class MagnifierVoice : public QObject {
    Q_OBJECT
public:
    // The voice of a magnifier that outlives it.
    explicit MagnifierVoice(QWidget &magnifier);

    // The readout of the pixel now under the pointer, the magnifier shown.
    void tell(const QString &readout, ReadoutPace pace);

private:
    void say(const QString &readout);

    QWidget *const magnifier_;
    // Runs while motion readouts wait; the latest waits in held_.
    QTimer quiet_;
    QString held_;
    bool focusTold_ = false;
};

} // namespace tinctara

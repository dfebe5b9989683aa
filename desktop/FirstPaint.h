#pragma once

#include <functional>

class QWidget;

namespace tinctara {

// Runs the call once, as the window's first paint event arrives and before it is handled: what
// the first paint need not wait for follows it from there.
void OnFirstPaint(QWidget &window, std::function<void()> call);

} // namespace tinctara

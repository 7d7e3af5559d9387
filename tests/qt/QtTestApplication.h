#pragma once

// One QApplication for the whole test program, on the offscreen platform, so the window
// tests run without a display.

#include <QApplication>
#include <QWidget>

namespace qttest {

QApplication& qtApplication();

// The visible top-level window of this kind, with this title when one is given.
template <typename Window>
Window* visibleWindow(const QString& title = {}) {
    for (auto* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && window->isVisible() && (title.isEmpty() || window->windowTitle() == title)) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace qttest

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

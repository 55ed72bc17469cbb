#pragma once
// Runs a window handler so that no failure crosses the Qt event loop: a
// failure that the handler did not catch itself is shown as a message
// naming the handler, and the window carries on.

#include "platform/dialogs.h"

#include <QString>

#include <exception>
#include <utility>

template <typename Window, typename F>
void guarded(Window*, const char* where, F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.") + QLatin1String(where)
                              + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.") + QLatin1String(where));
    }
}

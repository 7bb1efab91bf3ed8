// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace pimo::desktop {

// Calls `lost` when another X client destroys the native window of `window`
// (as `xdotool windowclose` does): the program would otherwise live on with
// nothing on screen and no way for the user to reach it. A window that Qt
// destroys and makes anew for the widget does not count, since by then the
// widget has another one.
class WindowLoss : public QAbstractNativeEventFilter {
public:
    WindowLoss(QWidget& window, std::function<void()> lost);
    ~WindowLoss() override;
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> lost_;
};

}  // namespace pimo::desktop

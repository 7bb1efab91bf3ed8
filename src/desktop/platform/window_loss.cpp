// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/window_loss.h"

#include <utility>
#include <xcb/xcb.h>

#include <QCoreApplication>

namespace pimo::desktop {

WindowLoss::WindowLoss(QWidget& window, std::function<void()> lost)
    : window_(&window), lost_(std::move(lost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLoss::~WindowLoss()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowLoss::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t" || window_ == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit only tells that another client sent the event.
    if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
        WId{reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window} ==
            window_->internalWinId()) {
        lost_();
    }
    return false;
}

}  // namespace pimo::desktop

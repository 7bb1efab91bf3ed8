// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace pimo::desktop {

// Qt's font database reads the same configuration later, from the cache this fills.
FontWarmUp::FontWarmUp() : reading_([] { (void)FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (reading_.joinable()) {
        reading_.join();
    }
}

}  // namespace pimo::desktop

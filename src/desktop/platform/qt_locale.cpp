// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/qt_locale.h"

namespace pimo::desktop {

std::string QtLocale::DecimalSeparator() const
{
    return locale_.decimalPoint().toStdString();
}

}  // namespace pimo::desktop

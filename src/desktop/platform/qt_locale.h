// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

#include <QLocale>

#include "ui/ports.h"

namespace pimo::desktop {

// The user's regional settings, as Qt reads them from the environment.
class QtLocale final : public Locale {
public:
    explicit QtLocale(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}
    [[nodiscard]] std::string DecimalSeparator() const override;

private:
    QLocale locale_;
};

}  // namespace pimo::desktop

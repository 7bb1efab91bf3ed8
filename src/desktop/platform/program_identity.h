// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace pimo::desktop {

// The project's version, e.g. "0.1".
[[nodiscard]] QString programVersion();

// The id the desktop entry is installed under, without ".desktop": the desktop
// matches the running window to its menu entry and icon through it.
[[nodiscard]] QString applicationId();

// The program's icon, drawn for each size a desktop asks for, with the
// 16-pixel drawing at the smallest sizes. Needs a QGuiApplication.
[[nodiscard]] QIcon programIcon();

}  // namespace pimo::desktop

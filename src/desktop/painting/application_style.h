// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace pimo::desktop {

// The same look on every desktop: one style, the classic window colours, and
// the stand-in of the dialog font for tool tips and message boxes.
void applyApplicationStyle(QApplication& application);

}  // namespace pimo::desktop

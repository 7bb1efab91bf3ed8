// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo::desktop {

// Pimo keeps no settings. Qt's own widgets would: the file dialog writes its
// history and its last folder into the user's configuration when it closes.
// This points Qt's settings at a place where nothing can be written, so that
// the only files the program writes are those the pupil chose.
void keepQtSettingsOffDisk();

}  // namespace pimo::desktop

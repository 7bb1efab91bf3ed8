// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace pimo::desktop {

// Qt's own dialogs (choosing a file, printing) in French, as every other text
// of the program is; false when Qt's French is not installed, and they stay in English.
bool speakFrenchInQtDialogs(QApplication& application);

}  // namespace pimo::desktop

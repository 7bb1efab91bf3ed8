// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/speed.h"

#include <cmath>

#include "range/form_load.h"
#include "range/keys.h"
#include "ui/number_text.h"

namespace pimo {

void showSpeed(Canon& canon)
{
    canon.StatusBar1.SetText(keys::kVitini,
                             numberText(canon.Vo, canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
}

void applySpeed(Canon& canon, double speed)
{
    // Stored first, because both components and the panel text are worked out from Vo. With alpha
    // at 30°, held in radians, a speed of 100 gives Vox about 86.6 and Voz 50.
    canon.Vo = speed;
    canon.Vox = std::cos(canon.alpha) * canon.Vo;
    canon.Voz = std::sin(canon.alpha) * canon.Vo;
    showSpeed(canon);
}

}  // namespace pimo

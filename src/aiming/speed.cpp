// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/speed.h"

#include "range/form_load.h"
#include "range/keys.h"
#include "ui/number_text.h"

namespace pimo {

// Sets the launch speed with its two vector components and writes the speed into the status bar,
// whose panels are refitted once the text is in.
void showSpeed(Canon& canon)
{
    canon.StatusBar1.SetText(keys::kVitini,
                             numberText(canon.launch.Vo, canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
}

void applySpeed(Canon& canon, double speed, std::optional<VelocityComponents> drawn)
{
    canon.launch.Vo = speed;
    // The fallback is reckoned from canon.launch, so Vo has to be stored first.
    const VelocityComponents vector = drawn.value_or(initialVelocity(canon.launch));
    canon.Vox = vector.Vox;
    canon.Voz = vector.Voz;
    showSpeed(canon);
}

}  // namespace pimo

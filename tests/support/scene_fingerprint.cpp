// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene_fingerprint.h"

#include <sstream>
#include <type_traits>

namespace pimo::testing {

namespace {

void writeChildren(std::ostringstream& out, const PictureBox& box)
{
    out << box.Visible << box.Top << ' ' << box.Height << ' ' << box.revision() << '[';
    box.forEachChild([&out](const Child& child) {
        std::visit(
            [&out](const auto* control) {
                out << control->Visible;
                if constexpr (std::is_same_v<decltype(control), const Line*>) {
                    out << control->X1 << ',' << control->Y1 << ',' << control->X2 << ','
                        << control->Y2 << ';';
                } else {
                    out << control->Left << ',' << control->Top << ';';
                }
            },
            child);
    });
    out << ']';
}

}  // namespace

std::string sceneFingerprint(const Canon& canon)
{
    std::ostringstream out;
    out.precision(17);
    out << canon.AngleIndex << ' ' << canon.Vo << ' ' << canon.alpha << ' ' << canon.Vox << ' '
        << canon.Voz << ' ' << canon.mb << ' ' << canon.dt << ' ' << canon.g << ' '
        << canon.FlightTime << ' ' << canon.BallIndex << ' ' << canon.ShotFirstBall << ' '
        << canon.ShotColor << ' ' << canon.ShotCount << ' ' << canon.LegendLines << ' '
        << canon.ArcDotCount << ' ' << canon.ExplosionFrame << ' ' << canon.AxesShown
        << canon.DraggingVector << canon.DraggingCannon << canon.TraceMode << canon.HasTraces
        << canon.helpShown << '|';
    for (const Button& button : canon.Toolbar1.Buttons) {
        out << button.Value << button.Enabled << button.Visible << button.Image << ';';
    }
    for (const Panel& panel : canon.StatusBar1.Panels) {
        out << panel.Text << static_cast<int>(panel.Bevel) << panel.Visible << ';';
    }
    for (const Timer* timer : {&canon.TimeB, &canon.Timexplo, &canon.timequit1, &canon.Timequit2}) {
        out << timer->Enabled;
    }
    for (const PictureBox* box :
         {&canon.Fond, &canon.Legende, &canon.FLegende, &canon.Graphefond, &canon.graph}) {
        writeChildren(out, *box);
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        writeChildren(out, dialog.box);
        out << dialog.slider.Value() << dialog.value.Caption << ';';
    }
    return out.str();
}

}  // namespace pimo::testing

// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene_fingerprint.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace pimo::testing {

namespace {

// Values go in as their bytes, texts with their length: no formatting, so
// that the random pupil can take a fingerprint of a scene of thirty thousand
// dots at every click it checks.
class Fingerprint {
public:
    template <class... Values>
    void add(const Values&... values)
    {
        (write(values), ...);
    }
    [[nodiscard]] std::string take() { return std::move(bytes_); }

private:
    template <class Value>
    void write(const Value& value)
    {
        if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            const std::string_view text = value;
            write(text.size());
            bytes_.append(text);
        } else {
            static_assert(std::is_trivially_copyable_v<Value>);
            char raw[sizeof(Value)];
            std::memcpy(raw, &value, sizeof(Value));
            bytes_.append(raw, sizeof(Value));
        }
    }

    std::string bytes_;
};

void writeChildren(Fingerprint& out, const PictureBox& box)
{
    out.add(box.Visible, box.Top, box.Height, box.revision(), box.childCount());
    box.forEachChild([&out](const Child& child) {
        std::visit(
            [&out](const auto* control) {
                out.add(control->Visible);
                if constexpr (std::is_same_v<decltype(control), const Line*>) {
                    out.add(control->X1, control->Y1, control->X2, control->Y2);
                } else {
                    out.add(control->Left, control->Top);
                }
            },
            child);
    });
}

}  // namespace

std::string sceneFingerprint(const Canon& canon)
{
    Fingerprint out;
    out.add(canon.AngleIndex, canon.Vo, canon.alpha, canon.Vox, canon.Voz, canon.mb, canon.dt,
            canon.g, canon.FlightTime, canon.BallIndex, canon.ShotFirstBall, canon.ShotColor,
            canon.ShotCount, canon.LegendLines, canon.ArcDotCount, canon.ExplosionFrame,
            canon.AxesShown, canon.DraggingVector, canon.DraggingCannon, canon.TraceMode,
            canon.HasTraces, canon.helpShown, canon.messageBoxOpen);
    for (const Button& button : canon.Toolbar1.Buttons) {
        out.add(button.Value, button.Enabled, button.Visible, button.Image);
    }
    for (const Panel& panel : canon.StatusBar1.Panels) {
        out.add(panel.Text, panel.Bevel, panel.Visible);
    }
    for (const Timer* timer : {&canon.TimeB, &canon.Timexplo, &canon.timequit1, &canon.Timequit2}) {
        out.add(timer->Enabled);
    }
    for (const PictureBox* box :
         {&canon.Fond, &canon.Legende, &canon.FLegende, &canon.Graphefond, &canon.graph}) {
        writeChildren(out, *box);
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        writeChildren(out, dialog.box);
        out.add(dialog.slider.Value(), dialog.value.Caption);
    }
    return out.take();
}

}  // namespace pimo::testing

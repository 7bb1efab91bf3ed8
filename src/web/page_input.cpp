// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "aiming/grab_boxes.h"
#include "aiming/vector_tip.h"

namespace pimo::web {

namespace {

// Turns pointer actions, given in layout pixels, into events for the program, and key names into
// keys. A press looks for its target from front to back: dialogs, the legend's slider, the
// toolbar, the status bar, then the scene. What it takes is kept in held_, with index_ and air_ as
// details, and translate sends the moves that follow and the release to that target wherever the
// pointer goes. With nothing held, the pointer only hovers over the toolbar or the scene. The
// Canon is only read; results leave as returned events.
PixelRect dialogArea(const ParameterDialog& dialog)
{
    return twipsArea(dialog.box.Left, dialog.box.Top, dialog.box.Width, dialog.box.Height);
}

// Controls count their place from the dialog's corner, so the dialog's own area is added to reach
// layout pixels.
template <class Control>
PixelRect inDialog(const ParameterDialog& dialog, const Control& control)
{
    return offset(twipsArea(control.Left, control.Top, control.Width, control.Height),
                  dialogArea(dialog));
}

// The open dialog in front under `point`, if any.
const ParameterDialog* dialogAt(const Canon& canon, PixelPoint point)
{
    const ParameterDialog* front = nullptr;
    for (const ParameterDialog& dialog : canon.dialogs) {
        // The comparison is strict, so of two dialogs with the same ZOrder the earlier in the list
        // counts as in front.
        if (dialog.box.Visible && dialogArea(dialog).contains(point) &&
            (front == nullptr || dialog.ZOrder > front->ZOrder)) {
            front = &dialog;
        }
    }
    return front;
}

// The value of a slider's thumb put at `point`, from its least at one end to its most at the other.
std::int16_t sliderValueAt(const ScrollBar& bar, const PixelRect& area, PixelPoint point)
{
    const bool vertical = bar.Orientation == Orientation::Vertical;
    const double along =
        vertical ? (point.y - area.y) / area.height : (point.x - area.x) / area.width;
    // The clamp holds the thumb at an end when the pointer is dragged past it. With Min 0, Max 90
    // and a vertical bar 200 pixels high, a point 50 pixels down is 0.25 along, giving 22.5, which
    // lround takes to 23.
    const double value = bar.Min + std::clamp(along, 0.0, 1.0) * (bar.Max - bar.Min);
    return static_cast<std::int16_t>(std::lround(value));
}

PixelRect legendSliderArea(const Canon& canon)
{
    // Only the corner of the legend's frame matters to offset, so its size is given as 0.
    const ScrollBar& bar = canon.VScrolleg;
    return offset(twipsArea(bar.Left, bar.Top, bar.Width, bar.Height),
                  twipsArea(canon.FLegende.Left, canon.FLegende.Top, 0, 0));
}

// The middle of the grab zone nearest to `units` if it lies within `reach`
// scene units of the zone, else `units`.
PixelPoint withinGrab(const Canon& canon, PixelPoint units, double reach)
{
    if (reach <= 0) {
        return units;
    }
    const Image& cannon = canon.ICanon;
    // The index must lie within the table, or at throws. Scene heights grow upwards while the grab
    // box counts downwards, so the rectangle starts at yBelow, its lowest edge, and extends up to
    // yAbove.
    const GrabBox& muzzle = kGrabBoxes.at(static_cast<std::size_t>(canon.AngleIndex));
    // The grab box counts in twips right and down from the cannon picture's corner.
    const PixelRect box{cannon.Left + muzzle.xAbove / kTwipsPerPixel,
                        cannon.Top - muzzle.yBelow / kTwipsPerPixel,
                        (muzzle.xBelow - muzzle.xAbove) / kTwipsPerPixel,
                        (muzzle.yBelow - muzzle.yAbove) / kTwipsPerPixel};
    const ScenePoint tip = tipPoint(canon);
    const PixelRect tipBox{tip.x, tip.z, 0, 0};
    // Each axis gives the gap to the nearer edge, or 0 between the edges: for a zone from 10 to
    // 30, a point at 34 is 4 away and one at 20 is 0 away. The tip's zone has no size, so this is
    // the plain distance to it.
    const auto distance = [units](const PixelRect& zone) {
        const double dx = std::max({zone.x - units.x, 0.0, units.x - (zone.x + zone.width)});
        const double dz = std::max({zone.y - units.y, 0.0, units.y - (zone.y + zone.height)});
        return std::hypot(dx, dz);
    };
    const auto middle = [](const PixelRect& zone) {
        return PixelPoint{zone.x + zone.width / 2, zone.y + zone.height / 2};
    };
    const double toTip = distance(tipBox);
    // A hidden cannon gets a distance just beyond reach, so it can be neither the nearest nor
    // within reach.
    const double toMuzzle = cannon.Visible ? distance(box) : reach + 1;
    if (std::min(toTip, toMuzzle) > reach) {
        return units;
    }
    // The tip wins a tie, so it can still be taken where it lies over the muzzle's zone.
    return toTip <= toMuzzle ? middle(tipBox) : middle(box);
}

// Names are matched exactly, case included: "A" and "V" work as capitals because they have entries
// of their own, while "C" names no key.
constexpr std::array<std::pair<std::string_view, Key>, 39> kKeyNames{{
    {" ", Key::Space},
    {"Enter", Key::Enter},
    {"PageDown", Key::PageDown},
    {"PageUp", Key::PageUp},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Escape", Key::Escape},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"a", Key::A},
    {"c", Key::C},
    {"g", Key::G},
    {"p", Key::P},
    {"q", Key::Q},
    {"s", Key::S},
    {"t", Key::T},
    {"v", Key::V},
    {"z", Key::Z},
    {"r", Key::R},
    {"m", Key::M},
    {"F1", Key::F1},
    {"Home", Key::Home},
    {"End", Key::End},
    {"0", Key::Digit0},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
    // A French keyboard has the comma, its keypad the point: in a dialog either
    // writes the locale's separator; on the scene the point steps the clock.
    {",", Key::DecimalSeparator},
    {".", Key::Period},
    {"A", Key::A},
    {"V", Key::V},
}};

}  // namespace

std::optional<Key> keyOf(std::string_view name)
{
    const auto* found = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                     [name](const auto& entry) { return entry.first == name; });
    if (found == kKeyNames.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<Event> PointerInput::translate(const Canon& canon, PointerAction action,
                                           PixelPoint point, double reach)
{
    if (action == PointerAction::Press) {
        return press(canon, point, reach);
    }
    const bool release = action == PointerAction::Release;
    // Copied before a release clears held_, because the switch still has to know which target the
    // release belongs to.
    const Held held = held_;
    if (release) {
        held_ = Held::Nothing;
    }
    const PixelRect scene = sceneArea(canon);
    switch (held) {
        case Held::Scene: {
            // The point is not checked against the scene's area, so a drag begun there goes on
            // outside it. The event's last field tells whether the button is still down.
            const PixelPoint units = BoxMapping(canon.Fond, scene).toUnits(point);
            return {ScenePointer{action, static_cast<float>(units.x), static_cast<float>(units.y),
                                 !release}};
        }
        case Held::ToolbarButton:
            // A button clicks only when the pointer is let go over the same button it was pressed
            // on; sliding off first cancels the click.
            if (release && toolbarButtonArea(canon.Toolbar1, index_).contains(point)) {
                return {ToolbarClick{index_}};
            }
            return {};
        case Held::Slider: {
            // For a slider index_ is the dialog's 0-based place in the list, for a toolbar button
            // its 1-based number. The list must keep its order while a thumb is held, or the drag
            // would move another dialog's slider.
            const ParameterDialog& dialog = canon.dialogs.at(index_);
            const ScrollBar& bar = air_ ? dialog.air->slider : dialog.slider;
            const auto value = sliderValueAt(bar, inDialog(dialog, bar), point);
            // A release reports its own position as a drag first, so the thumb is at its final
            // value before it is let go.
            std::vector<Event> events{DialogSlider{index_, ScrollAction::DragThumb, value, air_}};
            if (release) {
                events.emplace_back(DialogSlider{index_, ScrollAction::ReleaseThumb, value, air_});
            }
            return events;
        }
        case Held::LegendSlider: {
            const auto value = sliderValueAt(canon.VScrolleg, legendSliderArea(canon), point);
            std::vector<Event> events{LegendScroll{ScrollAction::DragThumb, value}};
            if (release) {
                events.emplace_back(LegendScroll{ScrollAction::ReleaseThumb, value});
            }
            return events;
        }
        // The press landed on something that cannot be dragged, so moves are swallowed until the
        // release instead of counting as hovering.
        case Held::Other:
            return {};
        case Held::Nothing:
            break;
    }
    const PixelRect toolbar = twipsArea(0, 0, canon.ScaleWidth, canon.Toolbar1.Height);
    if (toolbar.contains(point)) {
        return {ToolbarHover{}};
    }
    // A dialog lying over the scene hides it from the hovering pointer.
    if (scene.contains(point) && dialogAt(canon, point) == nullptr) {
        const PixelPoint units = BoxMapping(canon.Fond, scene).toUnits(point);
        return {
            ScenePointer{action, static_cast<float>(units.x), static_cast<float>(units.y), false}};
    }
    return {};
}

std::vector<Event> PointerInput::press(const Canon& canon, PixelPoint point, double reach)
{
    // Set before any target is tested, so that each return below leaves the gesture claimed; only
    // the targets that can be held replace it.
    held_ = Held::Other;
    if (const ParameterDialog* dialog = dialogAt(canon, point)) {
        // dialogAt points into this same list, so the difference of the two pointers is the
        // dialog's index.
        const std::size_t index = static_cast<std::size_t>(dialog - canon.dialogs.data());
        const auto hits = [&](const auto& control) {
            return control.Visible && inDialog(*dialog, control).contains(point);
        };
        if (hits(dialog->ok)) {
            return {DialogClick{index, DialogButton::Ok}};
        }
        if (hits(dialog->cancel)) {
            return {DialogClick{index, DialogButton::Cancel}};
        }
        if (hits(dialog->closeBox)) {
            return {DialogClick{index, DialogButton::CloseBox}};
        }
        for (std::size_t preset = 0; preset < dialog->presets.size(); ++preset) {
            if (hits(dialog->presets[preset])) {
                return {DialogClick{index, DialogButton::Preset, preset}};
            }
        }
        // Pressing anywhere on the slider takes hold of the thumb and brings it to the pointer at
        // once, without waiting for a move.
        const auto grabSlider = [&](const ScrollBar& bar, bool air) -> std::vector<Event> {
            held_ = Held::Slider;
            index_ = index;
            air_ = air;
            return {DialogSlider{index, ScrollAction::DragThumb,
                                 sliderValueAt(bar, inDialog(*dialog, bar), point), air}};
        };
        if (hits(dialog->slider)) {
            return grabSlider(dialog->slider, false);
        }
        if (dialog->air) {
            if (hits(dialog->air->enabled)) {
                return {DialogClick{index, DialogButton::AirCheck}};
            }
            if (hits(dialog->air->preset)) {
                return {DialogClick{index, DialogButton::AirPreset}};
            }
            if (hits(dialog->air->slider)) {
                return grabSlider(dialog->air->slider, true);
            }
        }
        // A press on a bare part of the dialog stops here and does not reach what lies behind it.
        return {};
    }
    if (canon.FLegende.Visible && canon.VScrolleg.Visible &&
        legendSliderArea(canon).contains(point)) {
        held_ = Held::LegendSlider;
        const auto value = sliderValueAt(canon.VScrolleg, legendSliderArea(canon), point);
        return {LegendScroll{ScrollAction::DragThumb, value}};
    }
    for (std::size_t button = 1; button <= canon.Toolbar1.Buttons.size(); ++button) {
        const Button& shown = canon.Toolbar1.button(button);
        if (shown.Visible && shown.Style == ButtonStyle::Push &&
            toolbarButtonArea(canon.Toolbar1, button).contains(point)) {
            held_ = Held::ToolbarButton;
            index_ = button;
            // No event yet: the click is sent on release, if the pointer is still over the button.
            return {};
        }
    }
    for (std::size_t panel = 1; panel <= canon.StatusBar1.Panels.size(); ++panel) {
        if (canon.StatusBar1.panel(panel).Visible &&
            statusPanelArea(canon, panel).contains(point)) {
            // Unlike a toolbar button, a panel answers to the press itself, and held_ stays at
            // Other.
            return {PanelClick{panel}};
        }
    }
    const PixelRect scene = sceneArea(canon);
    if (scene.contains(point)) {
        held_ = Held::Scene;
        const BoxMapping mapping(canon.Fond, scene);
        // The reach comes in layout pixels and is turned into scene units, so it covers the same
        // distance on the page at any scale: 10 pixels at 2 pixels per unit are 5 units. A press
        // near a grab zone is reported at the zone's middle.
        const PixelPoint units =
            withinGrab(canon, mapping.toUnits(point), reach / std::abs(mapping.pixelsPerUnitX()));
        return {ScenePointer{PointerAction::Press, static_cast<float>(units.x),
                             static_cast<float>(units.y), true}};
    }
    return {};
}

}  // namespace pimo::web

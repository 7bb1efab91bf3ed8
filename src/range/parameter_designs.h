// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "range/constants.h"
#include "range/field_titles.h"
#include "range/keys.h"

namespace pimo {

// The five parameters of a shot, in the order of their dialogs.
enum class Parameter : std::uint8_t { Speed, Angle, TimeStep, Mass, Gravity };

inline constexpr std::size_t kParameterCount = 5;

[[nodiscard]] constexpr std::size_t indexOf(Parameter parameter)
{
    return static_cast<std::size_t>(parameter);
}

// The values a parameter may take, both included, in the unit the scene state holds it in.
struct ParameterRange {
    double lowest;
    double highest;

    [[nodiscard]] constexpr bool contains(double value) const
    {
        return value >= lowest && value <= highest;
    }
};

// A button that puts the slider at a value of its own.
struct DialogPreset {
    std::string_view caption;
    std::int16_t value;  // slider position
};

// The gravity fields of the Earth, the Moon, Mars and Jupiter, in hundredths of m.s-2.
inline constexpr std::array<DialogPreset, 4> kGravityPresets{{
    {"Terre", kEarthFieldHundredths},
    {"Lune", 162},
    {"Mars", 371},
    {"Jupiter", 2479},
}};

// The air a ball may fly through, chosen in the gravity dialog under the
// field: off by default, its density from a slider in tenths of kg.m-3.
struct AirDialogDesign {
    ParameterRange range;  // kg.m-3
    std::int16_t stepsPerUnit;
    std::int16_t smallChange, largeChange;  // in slider positions
    std::int16_t value;                     // the slider's position before the first opening
    DialogPreset preset;
};

inline constexpr AirDialogDesign kAirDialogDesign{
    .range = {0, 2},
    .stepsPerUnit = 10,
    .smallChange = 1,
    .largeChange = 2,
    .value = 12,
    .preset = {"Air (niveau de la mer)", 12},
};

// How the dialog of one parameter is laid out and what its slider runs over;
// positions are in twips inside the dialog. What "OK" does with the value
// belongs to the conditions, which look it up by `parameter`.
struct ParameterDialogDesign {
    Parameter parameter;
    std::string_view panelKey;  // the status panel that opens it and shows the value
    std::int16_t picture;       // among the dialog pictures; the dialog takes its size
    ParameterRange range;
    // The label's units to one unit of the state: degrees to a cannon position,
    // grams to a kilogram.
    double labelPerStateUnit = 1;
    // Slider positions to one unit of the label: the gravity slider runs in hundredths.
    std::int16_t stepsPerUnit = 1;
    std::int16_t smallChange, largeChange;  // in slider positions
    std::int16_t value;                     // the slider's position before the first opening
    float sliderLeft = 255;
    bool labelFollowsThumb;  // the slider has a Scroll handler
    float valueLeft, valueTop;
    float okTop = 510;  // "Annuler" stands below "OK"
    float closeBoxTop = 45;
    std::span<const DialogPreset> presets = {};  // a row of buttons under the slider
    const AirDialogDesign* air = nullptr;        // the dialog also chooses the air
};

inline constexpr std::array<ParameterDialogDesign, kParameterCount> kParameterDialogDesigns{{
    {.parameter = Parameter::Speed,
     .panelKey = keys::kVitini,
     .picture = 1,
     .range = {30, 200},  // m/s, as long as the velocity vector may be drawn
     .smallChange = 5,
     .largeChange = 10,
     .value = 30,
     .labelFollowsThumb = true,
     .valueLeft = 2400,
     .valueTop = 1260},
    {.parameter = Parameter::Angle,
     .panelKey = keys::kAngini,
     .picture = 2,
     .range = {0, 18},  // cannon positions, 0 to 90 degrees
     .labelPerStateUnit = kDegreesPerPosition,
     .smallChange = 5,
     .largeChange = 5,
     .value = 0,
     .sliderLeft = 240,
     .labelFollowsThumb = true,
     .valueLeft = 2085,
     .valueTop = 1260,
     .okTop = 480,
     .closeBoxTop = 60},
    {.parameter = Parameter::TimeStep,
     .panelKey = keys::kDt,
     .picture = 4,
     .range = {100, 2000},  // ms
     .smallChange = 50,
     .largeChange = 50,
     .value = 100,
     .labelFollowsThumb = false,
     .valueLeft = 2130,
     .valueTop = 1200},
    {.parameter = Parameter::Mass,
     .panelKey = keys::kMasseb,
     .picture = 3,
     .range = {0.5, 5},  // kg
     .labelPerStateUnit = 1000,
     .smallChange = 50,
     .largeChange = 100,
     .value = 1000,
     .labelFollowsThumb = false,
     .valueLeft = 2130,
     .valueTop = 1200},
    {.parameter = Parameter::Gravity,
     .panelKey = keys::kPesanteur,
     .picture = 5,
     .range = {1, 25},  // m.s-2
     .stepsPerUnit = 100,
     .smallChange = 1,
     .largeChange = 10,
     .value = kEarthFieldHundredths,
     .labelFollowsThumb = true,
     .valueLeft = 2400,
     .valueTop = 1260,
     .presets = kGravityPresets,
     .air = &kAirDialogDesign},
}};

[[nodiscard]] constexpr const ParameterDialogDesign& designOf(Parameter parameter)
{
    return kParameterDialogDesigns[indexOf(parameter)];
}

[[nodiscard]] constexpr const ParameterRange& rangeOf(Parameter parameter)
{
    return designOf(parameter).range;
}

// The cannon's positions, from level to straight up: each has its picture,
// its launch point and its grab box.
inline constexpr std::size_t kCannonPositions =
    static_cast<std::size_t>(rangeOf(Parameter::Angle).highest) + 1;

// The slider position that stands for `value`, in the state's unit.
[[nodiscard]] constexpr double sliderPosition(const ParameterDialogDesign& design, double value)
{
    return value * design.labelPerStateUnit * design.stepsPerUnit;
}

namespace detail {

constexpr bool designsInParameterOrder()
{
    for (std::size_t i = 0; i < kParameterDialogDesigns.size(); ++i) {
        if (indexOf(kParameterDialogDesigns[i].parameter) != i) {
            return false;
        }
    }
    return true;
}

// The slider runs between whole positions that the design value lies between.
constexpr bool slidersRunBetweenWholePositions()
{
    for (const ParameterDialogDesign& design : kParameterDialogDesigns) {
        const double min = sliderPosition(design, design.range.lowest);
        const double max = sliderPosition(design, design.range.highest);
        if (min != static_cast<std::int16_t>(min) || max != static_cast<std::int16_t>(max) ||
            !(min <= design.value && design.value <= max)) {
            return false;
        }
    }
    return true;
}

constexpr bool airSliderRunsBetweenWholePositions()
{
    const AirDialogDesign& air = kAirDialogDesign;
    const double min = air.range.lowest * air.stepsPerUnit;
    const double max = air.range.highest * air.stepsPerUnit;
    return min == static_cast<std::int16_t>(min) && max == static_cast<std::int16_t>(max) &&
           min <= air.value && air.value <= max && min <= air.preset.value &&
           air.preset.value <= max;
}

}  // namespace detail

static_assert(detail::designsInParameterOrder(), "the designs stand in the order of Parameter");
static_assert(detail::slidersRunBetweenWholePositions(),
              "every range maps to whole slider positions holding the design value");
static_assert(detail::airSliderRunsBetweenWholePositions(),
              "the air's range maps to whole slider positions holding its value and preset");

}  // namespace pimo

// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene_fingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace pimo::testing {

namespace {

// Every value is mixed into a 64-bit hash as its bytes, texts with their
// length: no formatting and no copy, so that the random pupil can take a
// fingerprint of a scene of thirty thousand dots at every click it checks.
class Fingerprint {
public:
    // The comma fold writes the arguments from left to right, and each step depends on the hash so
    // far, so swapping two arguments changes the result.
    template <class... Values>
    void add(const Values&... values)
    {
        (write(values), ...);
    }
    [[nodiscard]] std::string take() const
    {
        // Sixteen hexadecimal digits, padded with zeros, and the terminating null.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    // Both steps can be undone (the multiplier is odd), so from one state two different words
    // never lead to the same next state. The multiplication carries differences only towards the
    // high bits; the shift brings them back down.
    void mix(std::uint64_t word)
    {
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15U;
        hash_ ^= hash_ >> 29U;
    }

    template <class Value>
    void write(const Value& value)
    {
        if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            const std::string_view text = value;
            // The length goes first to mark where a text ends: without it, "a" and "a" followed by
            // a null byte would fill the same word. A text of 11 bytes mixes 11, then a word of 8
            // bytes, then one of 3 bytes and five zeros.
            mix(text.size());
            for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
                std::uint64_t word = 0;
                std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
                mix(word);
            }
        } else {
            static_assert(std::is_trivially_copyable_v<Value> &&
                          sizeof(Value) <= sizeof(std::uint64_t));
            // Zeroed first, since a narrower value such as a bool fills only some of the bytes.
            // Floating-point values are compared by their bits, so 0.0 and -0.0 count as
            // different.
            std::uint64_t word = 0;
            std::memcpy(&word, &value, sizeof(Value));
            mix(word);
        }
    }

    // Not zero: from a zero state, leading zero words would leave the hash at zero however many
    // there were.
    std::uint64_t hash_ = 0x84222325CBF29CE4U;
};

template <class Control>
void writeControl(Fingerprint& out, const Control& control)
{
    out.add(control.Visible);
    // A Line is placed by its two ends; the other controls by their corner, their size being left
    // out.
    if constexpr (std::is_same_v<Control, Line>) {
        out.add(control.X1, control.Y1, control.X2, control.Y2);
    } else {
        out.add(control.Left, control.Top);
    }
}

void writeBox(Fingerprint& out, const PictureBox& box)
{
    out.add(box.Visible, box.Top, box.Height, box.revision(), box.childCount());
}

// A box's design controls in their drawing order; those it creates, read in
// their arrays (much quicker than walking the drawing order) each with its
// place in that order, or only counted.
void writeChildren(Fingerprint& out, const PictureBox& box,
                   std::initializer_list<const ControlArray<Shape>*> arrays,
                   CreatedControls created)
{
    writeBox(out, box);
    for (const Child& child : box.designChildren()) {
        std::visit(
            [&out](const auto* control) {
                out.add(control->ZOrder);
                writeControl(out, *control);
            },
            child);
    }
    for (const ControlArray<Shape>* members : arrays) {
        // Taken in both modes. With `Counted`, a member that moves or hides changes nothing here,
        // and can show only through what `writeBox` took from the box.
        out.add(members->loadedCount(), members->highestIndex());
        if (created == CreatedControls::Read) {
            members->forEach([&out](const Shape& member) {
                out.add(member.ZOrder);
                writeControl(out, member);
            });
        }
    }
}

}  // namespace

std::string sceneFingerprint(const Canon& canon, CreatedControls created)
{
    Fingerprint out;
    out.add(canon.AngleIndex, canon.launch.Vo, canon.launch.alpha, canon.Vox, canon.Voz,
            canon.launch.mb, canon.launch.dt, canon.launch.g, canon.FlightTime, canon.BallIndex,
            canon.ShotFirstBall, canon.ShotColor, canon.ShotCount, canon.LegendLines,
            canon.ArcDotCount, canon.ExplosionFrame, canon.AxesShown, canon.DraggingVector,
            canon.DraggingCannon, canon.TraceMode, canon.HasTraces, canon.helpShown,
            canon.messageBoxOpen);
    for (const Button& button : canon.Toolbar1.Buttons) {
        out.add(button.Value, button.Enabled, button.Visible, button.Image);
    }
    for (const Panel& panel : canon.StatusBar1.Panels) {
        out.add(panel.Text, panel.Bevel, panel.Visible);
    }
    // Only whether each timer runs is hashed, not its interval.
    for (const Timer* timer : {&canon.TimeB, &canon.Timexplo, &canon.timequit1, &canon.Timequit2}) {
        out.add(timer->Enabled);
    }
    writeChildren(out, canon.Fond, {&canon.boulet, &canon.Pa}, created);
    writeChildren(out, canon.Legende, {&canon.bouletlegend}, created);
    // No arrays to read for these boxes: their design controls and `childCount()` stand for their
    // contents.
    for (const PictureBox* box : {&canon.FLegende, &canon.Graphefond, &canon.graph}) {
        writeChildren(out, *box, {}, created);
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        writeChildren(out, dialog.box, {}, created);
        out.add(dialog.slider.Value(), dialog.value.Caption);
    }
    return out.take();
}

}  // namespace pimo::testing

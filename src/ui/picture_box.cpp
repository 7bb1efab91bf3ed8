// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture_box.h"

#include <utility>

#include "ui/refusal.h"
#include "ui/units.h"

namespace pimo {

namespace {

// Past this many noted changes a viewer repaints the whole box anyway.
constexpr std::size_t kMostNotedChanges = 4096;

// Each layer ranks its controls in a band of its own, so that one ordered map
// holds the whole drawing order and a control keeps its layer's place without
// any sorting: 2^40 ranks a band, more than a run ever hands out.
constexpr std::int64_t kLayerBand = std::int64_t{1} << 40;

// The rank may be negative: rank -3 in layer 1 gives 2^40 - 3, still far above the ranks of layer
// 0.
std::int64_t rankIn(std::uint8_t layer, std::int64_t rank)
{
    return static_cast<std::int64_t>(layer) * kLayerBand + rank;
}

Windowless& mutableControlOf(const Child& child)
{
    return *std::visit([](auto* control) -> Windowless* { return control; }, child);
}

}  // namespace

// The corners may run backwards: from y1 = 10 to y2 = 0, ScaleHeight is -10 and y grows upward.
void PictureBox::Scale(float x1, float y1, float x2, float y2)
{
    ScaleLeft = x1;
    ScaleTop = y1;
    ScaleWidth = x2 - x1;
    ScaleHeight = y2 - y1;
}

float PictureBox::unitsPerPixelY() const
{
    if (!hasUserScale() || Height == 0) {
        return kTwipsPerPixel;
    }
    // The sign of ScaleHeight is kept, so Print still moves down the box when y grows upward: -10
    // units over 200 pixels is -0.05 a pixel.
    return ScaleHeight / (Height / kTwipsPerPixel);
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, Color color)
{
    drawing_.add(DrawnLine{x1, y1, x2, y2, color});
    ++revision_;
    CurrentX = x2;
    CurrentY = y2;
}

void PictureBox::Print(std::string text, const TextMetrics& metrics)
{
    // Measured first, because the text is moved into the drawing on the next line.
    const TextExtent extent = metrics.Measure(text, Font);
    drawing_.add(PrintedText{CurrentX, CurrentY, std::move(text), Font, ForeColor});
    ++revision_;
    CurrentX = ScaleLeft;
    CurrentY += static_cast<float>(extent.height) * unitsPerPixelY();
}

void PictureBox::Cls()
{
    drawing_.clear();
    ++revision_;
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

std::uint8_t PictureBox::layerOf(const Windowless& control) const
{
    if (control.Layer >= kLayerCount) {
        reportRefusal("a windowless control in a layer that no picture box has");
        // The fallback keeps the result a valid index into the layers' counters.
        return kLayerCount - 1;
    }
    return control.Layer;
}

std::int64_t PictureBox::nextFront(const Windowless& control)
{
    const std::uint8_t layer = layerOf(control);
    return rankIn(layer, ++layers_[layer].front);
}

std::int64_t PictureBox::nextBack(const Windowless& control)
{
    const std::uint8_t layer = layerOf(control);
    return rankIn(layer, --layers_[layer].back);
}

// ZOrder is both the control's own field and its key in the map, so it is set before the
// insertion; later lookups rely on the two being equal.
void PictureBox::Add(Child child)
{
    Windowless& control = mutableControlOf(child);
    control.ZOrder = nextFront(control);
    children_.emplace(control.ZOrder, child);
    design_.push_back(child);
}

void PictureBox::AddCreated(Child child)
{
    Windowless& control = mutableControlOf(child);
    control.ZOrder = nextFront(control);
    children_.emplace(control.ZOrder, child);
    note(control, child);
}

void PictureBox::Remove(const Windowless& control)
{
    const auto found = children_.find(control.ZOrder);
    // A control of another box can carry the same rank, so the address must match as well.
    if (found == children_.end() || &controlOf(found->second) != &control) {
        reportRefusal("removing a control that the picture box does not hold");
        return;
    }
    children_.erase(found);
    // ControlArray destroys the member right after this call, so in an entry without a child the
    // noted address serves only to tell which control went.
    note(control, std::nullopt);
}

void PictureBox::BringToFront(Windowless& control)
{
    reorder(control, nextFront(control));
}

void PictureBox::SendToBack(Windowless& control)
{
    reorder(control, nextBack(control));
}

void PictureBox::reorder(Windowless& control, std::int64_t zOrder)
{
    auto node = children_.extract(control.ZOrder);
    if (node.empty() || &controlOf(node.mapped()) != &control) {
        if (!node.empty()) {
            // The node found belongs to another control, so it goes back under its old key.
            children_.insert(std::move(node));
        }
        reportRefusal("reordering a control that the picture box does not hold");
        return;
    }
    control.ZOrder = zOrder;
    node.key() = zOrder;
    // Copied before the move, which leaves the node empty.
    const Child child = node.mapped();
    children_.insert(std::move(node));
    note(control, child);
}

void PictureBox::NoteChanged(const Windowless& control)
{
    const auto found = children_.find(control.ZOrder);
    if (found != children_.end() && &controlOf(found->second) == &control) {
        note(control, found->second);
    }
}

void PictureBox::note(const Windowless& control, std::optional<Child> now)
{
    if (everythingChanged_) {
        return;
    }
    // The size is tested before the insertion, so with 4096 controls noted the next note, even of
    // one of them, drops the list and marks everything as changed.
    if (changed_.size() >= kMostNotedChanges) {
        changed_.clear();
        everythingChanged_ = true;
        return;
    }
    // Only the latest state of a control is kept: one created and then removed between two looks
    // is told once, as gone.
    changed_.insert_or_assign(&control, now);
}

PictureBox::Changes PictureBox::takeChanges()
{
    Changes changes;
    // Reading the flag also resets it, so a change is handed over once and a second call straight
    // after returns nothing.
    changes.everything = std::exchange(everythingChanged_, false);
    changes.children.reserve(changed_.size());
    for (const auto& [control, now] : changed_) {
        changes.children.push_back({control, now});
    }
    changed_.clear();
    return changes;
}

}  // namespace pimo

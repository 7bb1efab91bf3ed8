// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/kept_drawing.h"
#include "ui/mouse_pointer.h"
#include "ui/picture.h"
#include "ui/ports.h"
#include "ui/windowless.h"

namespace pimo {

enum class BorderStyle : std::uint8_t { None, FixedSingle };

// A windowless control held by a picture box.
using Child = std::variant<Shape*, Line*, Label*, Image*>;

[[nodiscard]] inline const Windowless& controlOf(const Child& child)
{
    return *std::visit([](const auto* control) -> const Windowless* { return control; }, child);
}
[[nodiscard]] inline bool isShown(const Child& child)
{
    return controlOf(child).Visible;
}

// What became of a child since the viewer last looked: still there (moved,
// restyled, brought forward) or gone.
struct ChildChange {
    const Windowless* control;
    std::optional<Child> now;  // empty when the control was removed
};

// A picture box: a picture, a user scale for its contents, the windowless
// controls it holds in their drawing order, and its kept drawing.
class PictureBox {
public:
    pimo::Picture Picture;
    float Left = 0;  // in the container's units
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;
    pimo::BorderStyle BorderStyle = pimo::BorderStyle::FixedSingle;
    Color BackColor = colors::kButtonFace;
    Color ForeColor = colors::kBlack;
    pimo::Font Font;
    PointerShape Pointer;

    // The user scale: the top-left corner is (ScaleLeft, ScaleTop); a negative
    // ScaleHeight makes the second coordinate grow upward. Without one (both
    // sizes 0) the box measures in twips, whatever its size.
    float ScaleLeft = 0;
    float ScaleTop = 0;
    float ScaleWidth = 0;
    float ScaleHeight = 0;

    float CurrentX = 0;
    float CurrentY = 0;

    PictureBox() = default;
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Sets the scale from the top-left corner (x1, y1) and the bottom-right corner (x2, y2).
    void Scale(float x1, float y1, float x2, float y2);
    [[nodiscard]] bool hasUserScale() const { return ScaleWidth != 0 && ScaleHeight != 0; }
    // Units of the box in one layout pixel, down the box.
    [[nodiscard]] float unitsPerPixelY() const;

    // Draws a line into the kept drawing, in the box's units; the drawing
    // position moves to its end.
    void DrawLine(float x1, float y1, float x2, float y2, Color color);
    // Prints a text with its top-left corner at the drawing position, then moves
    // the position to the start of the next line.
    void Print(std::string text, const TextMetrics& metrics);
    // Clears the kept drawing, giving its memory back, and brings the drawing position home.
    void Cls();

    [[nodiscard]] const KeptDrawing& drawing() const { return drawing_; }
    // Grows with every change of the kept drawing, so that a viewer redraws it only then.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    // A control laid out at design time, put in front of the others of its
    // layer. Viewers compare these few with what they showed after every event.
    void Add(Child child);
    // A control created at run time, put in front of its layer; it is noted as
    // changed. Its later changes are noted by the calls below, and by its
    // control array, which gives write access to a member only through edit().
    void AddCreated(Child child);
    void Remove(const Windowless& control);
    void BringToFront(Windowless& control);
    void SendToBack(Windowless& control);
    // Notes a change of a control made any other way.
    void NoteChanged(const Windowless& control);

    // Visits the children back to front.
    template <class Visitor>
    void forEachChild(Visitor&& visit) const
    {
        for (const auto& [zOrder, child] : children_) {
            visit(child);
        }
    }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] const std::vector<Child>& designChildren() const { return design_; }

    // The created controls changed since the last call, and whether so many
    // changed that the viewer had better look at everything.
    struct Changes {
        std::vector<ChildChange> children;
        bool everything = false;
    };
    [[nodiscard]] Changes takeChanges();

private:
    // The ranks of one layer: front and back move apart from its middle.
    struct LayerEnds {
        std::int64_t front = 0;
        std::int64_t back = 0;
    };

    void note(const Windowless& control, std::optional<Child> now);
    void reorder(Windowless& control, std::int64_t zOrder);
    [[nodiscard]] std::int64_t nextFront(const Windowless& control);
    [[nodiscard]] std::int64_t nextBack(const Windowless& control);
    [[nodiscard]] std::uint8_t layerOf(const Windowless& control) const;

    KeptDrawing drawing_;
    std::uint64_t revision_ = 0;
    std::map<std::int64_t, Child> children_;  // by ZOrder
    std::vector<Child> design_;
    std::unordered_map<const Windowless*, std::optional<Child>> changed_;
    bool everythingChanged_ = false;
    std::array<LayerEnds, kLayerCount> layers_{};
};

}  // namespace pimo

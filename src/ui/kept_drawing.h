// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"

namespace pimo {

// What a picture box keeps of the lines and texts drawn into it, in its units.
struct DrawnLine {
    float x1, y1, x2, y2;
    Color color;
};
static_assert(sizeof(DrawnLine) == 20, "a kept line takes its four ends and its colour");
struct PrintedText {
    float x, y;
    std::string text;
    Font font;
    Color color;
};

// The lines and texts drawn into a picture box, in their drawing order. A
// curve is thousands of lines and a plot a few dozen texts, so lines are kept
// apart in 20 bytes each, and each text notes how many lines came before it.
class KeptDrawing {
public:
    // A place in the drawing: how many lines and texts lie before it.
    struct Mark {
        std::size_t lines = 0;
        std::size_t texts = 0;

        friend bool operator==(const Mark&, const Mark&) = default;
    };

    void add(const DrawnLine& line) { lines_.push_back(line); }
    void add(PrintedText text);
    // Forgets everything and gives the memory back.
    void clear();

    [[nodiscard]] bool empty() const { return lines_.empty() && texts_.empty(); }
    [[nodiscard]] std::size_t size() const { return lines_.size() + texts_.size(); }
    [[nodiscard]] const std::vector<DrawnLine>& lines() const { return lines_; }
    [[nodiscard]] const std::vector<PrintedText>& texts() const { return texts_; }
    [[nodiscard]] Mark end() const { return {lines_.size(), texts_.size()}; }
    // Grows at every clear, so that a viewer can tell a drawing that only grew
    // since it last looked from one drawn anew.
    [[nodiscard]] std::uint64_t clears() const { return clears_; }

    // Calls `onLine` with each line and `onText` with each text from `from` on,
    // in the order drawn.
    template <class OnLine, class OnText>
    void visit(OnLine&& onLine, OnText&& onText) const
    {
        visit(onLine, onText, Mark{});
    }
    template <class OnLine, class OnText>
    void visit(OnLine&& onLine, OnText&& onText, Mark from) const
    {
        std::size_t line = from.lines;
        for (std::size_t text = from.texts; text < texts_.size(); ++text) {
            for (; line < linesBeforeText_[text]; ++line) {
                onLine(lines_[line]);
            }
            onText(texts_[text]);
        }
        for (; line < lines_.size(); ++line) {
            onLine(lines_[line]);
        }
    }

private:
    std::vector<DrawnLine> lines_;
    std::vector<PrintedText> texts_;
    std::vector<std::size_t> linesBeforeText_;
    std::uint64_t clears_ = 0;
};

}  // namespace pimo

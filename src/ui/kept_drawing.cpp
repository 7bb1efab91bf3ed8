// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kept_drawing.h"

#include <utility>

namespace pimo {

void KeptDrawing::add(PrintedText text)
{
    texts_.push_back(std::move(text));
    linesBeforeText_.push_back(lines_.size());
}

void KeptDrawing::clear()
{
    // Swapping with empty vectors frees their blocks, where clear() would keep them.
    std::vector<DrawnLine>().swap(lines_);
    std::vector<PrintedText>().swap(texts_);
    std::vector<std::size_t>().swap(linesBeforeText_);
    ++clears_;
}

}  // namespace pimo

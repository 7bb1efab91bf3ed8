// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/font.h"
#include "ui/picture.h"
#include "ui/ports.h"

namespace pimo {

enum class Bevel : std::int16_t { NoBevel = 0, Inset = 1, Raised = 2 };

// Room around the contents of a panel, in pixels: its bevel and a gap on each
// side, and a gap between its picture and its text.
inline constexpr double kPanelContentInset = 6;
inline constexpr double kPanelPictureGap = 3;

struct Panel {
    std::string Key;
    std::string ToolTipText;
    pimo::Picture Picture;
    pimo::Bevel Bevel = pimo::Bevel::Inset;
    bool Visible = true;
    bool FitsContents = false;  // its width follows its picture and text
    float MinWidth = 0;         // twips
    float Width = 0;            // twips
    std::string Text;
};

// A status bar of panels laid out left to right.
class StatusBar {
public:
    explicit StatusBar(const TextMetrics& metrics);

    std::vector<Panel> Panels;
    float Height = 0;  // twips
    pimo::Font Font;

    // 1-based, as the panels are counted; an index or key that names no panel
    // gives a spare that nothing shows.
    Panel& panel(std::size_t index);
    [[nodiscard]] const Panel& panel(std::size_t index) const;
    Panel& panel(std::string_view key);
    [[nodiscard]] const Panel& panel(std::string_view key) const;

    // Writes a panel's text; a panel that fits its contents takes its new width at once.
    void SetText(std::size_t index, std::string text);
    void SetText(std::string_view key, std::string text);

    // Width the contents of a panel need, in twips.
    [[nodiscard]] float contentWidth(const Panel& panel) const;
    // Left edge of panel `index` (1-based), in twips from the bar's left edge;
    // hidden panels take no room.
    [[nodiscard]] float panelLeft(std::size_t index) const;

private:
    Panel& spare() const;
    void setText(Panel& target, std::string text) const;

    mutable Panel spare_;
    const TextMetrics* metrics_;
};

}  // namespace pimo

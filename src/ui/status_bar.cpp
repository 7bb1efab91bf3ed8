// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/status_bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/refusal.h"
#include "ui/units.h"

namespace pimo {

// Finds panels by 1-based index or by key and fits their widths to their contents. The const
// lookups do the work and the others cast their result. A miss is reported and gives the one
// shared spare, so a text written after a miss lands there and leaves the real panels alone.
Panel& StatusBar::spare() const
{
    // Reset at each miss, so nothing written to it after an earlier miss shows through.
    spare_ = Panel{};
    spare_.Visible = false;
    return spare_;
}

Panel& StatusBar::panel(std::size_t index)
{
    return const_cast<Panel&>(std::as_const(*this).panel(index));
}

const Panel& StatusBar::panel(std::size_t index) const
{
    // Index 0 has to stop here, since index - 1 would wrap round.
    if (index < 1 || index > Panels.size()) {
        reportRefusal("no status panel at index " + std::to_string(index));
        return spare();
    }
    return Panels[index - 1];
}

Panel& StatusBar::panel(std::string_view key)
{
    return const_cast<Panel&>(std::as_const(*this).panel(key));
}

const Panel& StatusBar::panel(std::string_view key) const
{
    const auto found = std::find_if(Panels.begin(), Panels.end(),
                                    [key](const Panel& candidate) { return candidate.Key == key; });
    // A panel's Key is empty by default, so an empty key would otherwise find the first unnamed
    // panel.
    if (key.empty() || found == Panels.end()) {
        reportRefusal("no status panel with the key \"" + std::string(key) + '"');
        return spare();
    }
    return *found;
}

StatusBar::StatusBar(const TextMetrics& metrics) : metrics_(&metrics) {}

float StatusBar::contentWidth(const Panel& candidate) const
{
    // A text 20 pixels wide without a picture needs 2 * 6 + 20 = 32 pixels, or 480 twips.
    double pixels = 2 * kPanelContentInset + metrics_->Measure(candidate.Text, Font).width;
    if (!candidate.Picture.empty()) {
        pixels += pictureSize(candidate.Picture).width + kPanelPictureGap;
    }
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

float StatusBar::panelLeft(std::size_t index) const
{
    float left = 0;
    for (std::size_t before = 1; before < index; ++before) {
        if (panel(before).Visible) {
            left += panel(before).Width;
        }
    }
    return left;
}

void StatusBar::SetText(std::size_t index, std::string text)
{
    setText(panel(index), std::move(text));
}

void StatusBar::SetText(std::string_view key, std::string text)
{
    setText(panel(key), std::move(text));
}

void StatusBar::setText(Panel& target, std::string text) const
{
    target.Text = std::move(text);
    // Measured after the text is stored, since contentWidth reads it from the panel.
    if (target.FitsContents) {
        target.Width = std::max(target.MinWidth, contentWidth(target));
    }
}

}  // namespace pimo

#include "ui/status_bar.h"

#include <algorithm>
#include <utility>

namespace pimo {

StatusBar::StatusBar(const TextMetrics& metrics, float twipsPerPixel)
    : metrics_(&metrics), twipsPerPixel_(twipsPerPixel)
{
}

float StatusBar::contentWidth(const Panel& candidate) const
{
    double pixels = 2 * kPanelContentInset + metrics_->Measure(candidate.Text, Font).width;
    if (!candidate.Picture.empty()) {
        pixels += pictureSize(candidate.Picture).width + kPanelPictureGap;
    }
    return static_cast<float>(pixels) * twipsPerPixel_;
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
    Panel& target = panel(index);
    target.Text = std::move(text);
    if (target.FitsContents) {
        target.Width = std::max(target.MinWidth, contentWidth(target));
    }
}

}  // namespace pimo

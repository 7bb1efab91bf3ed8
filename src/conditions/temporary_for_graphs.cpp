/*
 * Hides the parameter panels of the status bar and shows them again, both through one helper.
 */
#include "conditions/temporary_for_graphs.h"

#include <cstddef>

namespace pimo {

namespace {

void showParamPanels(Canon& canon, bool visible)
{
    // Both ends are included, so five panels change.
    for (std::size_t index = 2; index <= 6; ++index) {
        canon.StatusBar1.panel(index).Visible = visible;
    }
}

}  // namespace

void HideParamPanels(Canon& canon)
{
    showParamPanels(canon, false);
}

void ShowParamPanels(Canon& canon)
{
    showParamPanels(canon, true);
}

}  // namespace pimo

/*
 * Collects pointers to the visible windowless controls of a `Canon` and sorts them by `ZOrder`,
 * lowest first. The order of the `add` calls matters, because the stable sort keeps it between
 * equal values. The list owns nothing: its pointers refer to the controls, so it must not outlive
 * them.
 */
#include "range/scene_items.h"

#include <algorithm>

namespace pimo {

namespace {

std::int64_t zOrderOf(const SceneItem& item)
{
    return std::visit([](const auto* control) { return control->ZOrder; }, item);
}

}  // namespace

std::vector<SceneItem> visibleSceneItems(const Canon& canon)
{
    std::vector<SceneItem> items;
    const auto add = [&items](const auto& control) {
        if (control.Visible) {
            items.emplace_back(&control);
        }
    };
    add(canon.ICanon);
    add(canon.Cible);
    canon.boulet.forEach(add);
    canon.Pa.forEach(add);
    for (const Line* line :
         {&canon.Vio, &canon.fdvo, &canon.fgvo, &canon.vect, &canon.vectd, &canon.vectg,
          &canon.Linex, &canon.Linez, &canon.fdx, &canon.fgx, &canon.fdz, &canon.fgz}) {
        add(*line);
    }
    for (const Label* label : {&canon.LegVo, &canon.Legaxex, &canon.legaxez, &canon.Legalpha}) {
        add(*label);
    }
    // Controls never moved in the z-order keep their design order.
    std::stable_sort(items.begin(), items.end(), [](const SceneItem& a, const SceneItem& b) {
        return zOrderOf(a) < zOrderOf(b);
    });
    return items;
}

}  // namespace pimo

// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/toolbar_rules.h"

#include <string_view>

#include "range/keys.h"

namespace pimo {

namespace {

std::string quoted(std::string_view key)
{
    return '"' + std::string(key) + '"';
}

}  // namespace

// Reads the state without changing it and does not stop at the first broken rule, so one call can
// return several sentences, in the order of the checks below.
std::vector<std::string> brokenToolbarRules(const Canon& canon)
{
    const Toolbar& toolbar = canon.Toolbar1;
    std::vector<std::string> broken;
    const auto expect = [&broken](bool holds, std::string rule) {
        if (!holds) {
            broken.push_back(std::move(rule));
        }
    };
    // Only the value 1 counts as down; any other reads as up.
    const auto down = [&toolbar](std::string_view key) { return toolbar.button(key).Value == 1; };
    const auto enabled = [&toolbar](std::string_view key) { return toolbar.button(key).Enabled; };
    // Down exactly while `state` is true; the state is named as the scene keeps it.
    const auto downExactlyWhile = [&](std::string_view key, bool state, std::string_view name) {
        // With TraceMode true and its button up, the sentence reads: "Trace" is up while TraceMode
        // is true.
        expect(down(key) == state, quoted(key) + (down(key) ? " is down" : " is up") + " while " +
                                       std::string(name) + (state ? " is true" : " is false"));
    };

    const bool flying = canon.TimeB.Enabled;
    downExactlyWhile(keys::kFeu, flying, "TimeB.Enabled");
    // These rules bind in one direction only: with no ball in flight, the five buttons may be
    // enabled or disabled.
    if (flying) {
        for (const std::string_view key :
             {keys::kFeu, keys::kTrace, keys::kEffacer, keys::kGraphes}) {
            expect(!enabled(key), quoted(key) + " is enabled while a ball flies");
        }
        expect(enabled(keys::kAnnuler), "\"Annuler\" is disabled while a ball flies");
    }

    // The looks below are checked in flight as well as at rest.
    downExactlyWhile(keys::kTrace, canon.TraceMode, "TraceMode");
    downExactlyWhile(keys::kAxes, canon.AxesShown, "AxesShown");
    downExactlyWhile(keys::kGraphes, canon.Graphefond.Visible, "Graphefond.Visible");
    downExactlyWhile(keys::kCondini, canon.FLegende.Visible, "FLegende.Visible");
    expect(toolbar.button(keys::kPlacelegende).Visible == canon.FLegende.Visible,
           "\"Placelegende\" is not shown exactly while the legend is");

    // The walk covers every entry of the bar, separators and placeholder included, so their
    // Enabled must be false too. The three exceptions may be enabled but need not be.
    if (canon.Graphefond.Visible) {
        for (const Button& button : toolbar.Buttons) {
            const bool mayBeEnabled = button.Key == keys::kGraphes ||
                                      button.Key == keys::kCondini || button.Key == keys::kQuitter;
            expect(mayBeEnabled || !button.Enabled,
                   "button " + quoted(button.Key) + " is enabled in graph mode");
        }
    }

    expect(enabled(keys::kQuitter), "\"Quitter\" is disabled");
    return broken;
}

}  // namespace pimo

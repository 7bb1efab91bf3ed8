// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/scene_rules.h"

#include <array>
#include <cmath>
#include <string>

#include "aiming/overlay.h"
#include "commands/toolbar_rules.h"
#include "range/constants.h"
#include "range/parameter_designs.h"
#include "ui/color.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// Tests the scene against rules it must keep and returns one sentence for each rule found broken,
// so an empty list means every check held. brokenSceneRules judges a single state, while
// brokenEventRules compares a snapshot from beforeEvent with the state after the event, so the
// caller has to take that snapshot before delivering it. Both wrap their result vector in a
// Report, to which the check helpers append. The Canon is only read throughout.
class Report {
public:
    // Keeps a pointer to the caller's vector, which must outlive the Report; messages land there
    // in the order of the checks.
    explicit Report(std::vector<std::string>& broken) : broken_(&broken) {}

    void check(bool holds, const std::string& rule)
    {
        if (!holds) {
            broken_->push_back(rule);
        }
    }

private:
    std::vector<std::string>* broken_;
};

// Equal to its own floor means no fraction: 7.0 passes, 7.5 does not. Negative whole numbers pass
// too, and NaN fails, as it equals nothing.
bool isWhole(double value)
{
    return std::floor(value) == value;
}

std::string shown(double value)
{
    return numberText(value, ".");
}

// Each parameter within the range of its dialog, as the state holds it.
void checkParameters(const Canon& canon, Report& report)
{
    struct Held {
        Parameter parameter;
        const char* name;
        double value;
    };
    // The size is kParameterCount, so a further parameter needs its own row here. AngleIndex is an
    // index, not degrees, and is checked as such against its range.
    const std::array<Held, kParameterCount> held{{
        {Parameter::Speed, "Vo", canon.launch.Vo},
        {Parameter::Angle, "AngleIndex", static_cast<double>(canon.AngleIndex)},
        {Parameter::TimeStep, "dt", canon.launch.dt},
        {Parameter::Mass, "mb", canon.launch.mb},
        {Parameter::Gravity, "g", canon.launch.g},
    }};
    for (const Held& value : held) {
        const ParameterRange& range = rangeOf(value.parameter);
        report.check(range.contains(value.value),
                     std::string(value.name) + " " + shown(value.value) + " lies outside " +
                         shown(range.lowest) + ".." + shown(range.highest));
    }
    report.check(isWhole(canon.launch.Vo),
                 "Vo " + shown(canon.launch.Vo) + " is not a whole speed");
    // An exact floating-point comparison: it holds only while alpha is set through this same
    // calculation from AngleIndex, so any other route to the angle, however close, is reported.
    report.check(canon.launch.alpha == radiansOf(canon.AngleIndex * kDegreesPerPosition),
                 "alpha is not derived from AngleIndex");
}

void checkRecord(const Canon& canon, Report& report)
{
    report.check(canon.ShotCount >= 0 && canon.ShotCount <= 5,
                 "ShotCount " + std::to_string(canon.ShotCount) + " lies outside 0..5");
    // The count is clamped at 0 before the cast, since a negative one would wrap to a huge
    // unsigned size. With ShotCount -1 the check above reports the range, and this one expects an
    // empty record.
    report.check(
        canon.shots.size() == static_cast<std::size_t>(std::max<int>(canon.ShotCount, 0)),
        "the record holds " + std::to_string(canon.shots.size()) + " shots, not ShotCount");
}

void checkDots(const Canon& canon, Report& report)
{
    report.check(canon.ShotFirstBall >= 0 && canon.BallIndex >= canon.ShotFirstBall,
                 "BallIndex lies below ShotFirstBall");
    report.check(canon.boulet.highestIndex() == canon.BallIndex,
                 "the highest trace dot is not BallIndex");
    // Together with the highest index, the count proves there is no gap: dots run from 0 to
    // BallIndex, so a BallIndex of 3 needs 4 loaded dots, and 3 loaded dots would mean one is
    // missing.
    report.check(canon.boulet.loadedCount() == static_cast<std::size_t>(canon.BallIndex) + 1,
                 "a trace dot below BallIndex is missing");
}

void checkLegend(const Canon& canon, Report& report)
{
    // A traced shot is on record from its admission, and on the legend from its end.
    const bool tracedShotFlying = canon.TraceMode && canon.TimeB.Enabled;
    // With 3 shots recorded and the third still being traced, the legend must have 2 lines; once
    // TimeB stops, it must have 3.
    const int expectedLines = canon.ShotCount - (tracedShotFlying ? 1 : 0);
    report.check(canon.LegendLines == expectedLines,
                 "the legend has " + std::to_string(canon.LegendLines) + " lines for " +
                     std::to_string(canon.ShotCount) + " recorded shots");
    // Swatch 0 is loaded without belonging to a line, hence one more swatch than lines: 2 lines
    // need swatches 0, 1 and 2.
    report.check(
        canon.bouletlegend.highestIndex() == canon.LegendLines &&
            canon.bouletlegend.loadedCount() == static_cast<std::size_t>(canon.LegendLines) + 1,
        "the legend's swatches are not one per line");
    for (std::int16_t line = 1; line <= canon.LegendLines && canon.bouletlegend.IsLoaded(line);
         ++line) {
        const Shape& swatch = canon.bouletlegend[line];
        report.check(
            swatch.FillColor == paletteColor(static_cast<std::int16_t>(line - 1)),
            "swatch " + std::to_string(line) + " is not in colour " + std::to_string(line - 1));
    }
    report.check(canon.ShotColor >= 0 && canon.ShotColor <= 5, "ShotColor lies outside 0..5");
}

}  // namespace

// Copies the values the event rules compare, so the snapshot stays as it was while the event
// changes the Canon. Dialogs and panels keep their order, which lets both sides be matched by
// index.
BeforeEvent beforeEvent(const Canon& canon)
{
    BeforeEvent before;
    for (std::size_t i = 0; i < canon.dialogs.size(); ++i) {
        const ParameterDialog& dialog = canon.dialogs[i];
        before.dialogs[i] = {dialog.box.Visible, dialog.ZOrder, dialog.slider.Value(),
                             dialog.value.Caption};
    }
    for (const Panel& panel : canon.StatusBar1.Panels) {
        before.panelsShown.push_back(panel.Visible);
        before.panelBevels.push_back(panel.Bevel);
    }
    before.helpShown = canon.helpShown;
    before.rulerShown = canon.ruler.shown;
    const LaunchSettings& launch = canon.launch;
    // The settings are compared as a whole, so a change to any one of them counts.
    before.settings = {launch.Vo, launch.alpha, static_cast<double>(canon.AngleIndex),
                       launch.g,  launch.mb,    launch.dt,
                       launch.air};
    return before;
}

std::vector<std::string> brokenEventRules(const BeforeEvent& before, const Event& event,
                                          const Canon& after)
{
    std::vector<std::string> broken;
    Report report(broken);
    // Taken with the same function as the earlier snapshot, so both sides hold the same fields in
    // the same form.
    const BeforeEvent now = beforeEvent(after);
    // Panels count from 1, so the number is bounded before 1 is taken off it to index the vector;
    // a click on panel 0 or past the last one is not judged. Visibility comes from before the
    // event, when the click was made.
    if (const auto* click = std::get_if<PanelClick>(&event);
        click != nullptr && click->panel >= 1 && click->panel <= before.panelsShown.size() &&
        !before.panelsShown[click->panel - 1]) {
        bool dialogsKept = true;
        for (std::size_t i = 0; i < now.dialogs.size(); ++i) {
            const BeforeEvent::Dialog& was = before.dialogs[i];
            const BeforeEvent::Dialog& is = now.dialogs[i];
            dialogsKept = dialogsKept && was.shown == is.shown && was.zOrder == is.zOrder &&
                          was.slider == is.slider && was.value == is.value;
        }
        report.check(dialogsKept && now.panelBevels == before.panelBevels &&
                         now.helpShown == before.helpShown,
                     "a click on the hidden status panel " + std::to_string(click->panel) +
                         " changed the scene");
    }
    const auto* menu = std::get_if<MotionMenu>(&event);
    const auto* key = std::get_if<KeyDown>(&event);
    // A scene pointer event counts only if the ruler was already shown before it, while its two
    // menu commands and the M key count in either state.
    const bool rulerEvent = (before.rulerShown && std::holds_alternative<ScenePointer>(event)) ||
                            (menu != nullptr && (menu->command == MotionCommand::Ruler ||
                                                 menu->command == MotionCommand::HideRuler)) ||
                            (key != nullptr && key->key == Key::M);
    // Reads as an implication: events that do not concern the ruler pass whatever they did to the
    // settings.
    report.check(!rulerEvent || now.settings == before.settings, "the ruler changed a setting");
    if (after.Graphefond.Visible) {
        for (std::size_t i = 0; i < now.dialogs.size(); ++i) {
            // Only a dialog that went from hidden to shown breaks the rule; one that was already
            // open may stay open beside the graphs.
            report.check(!now.dialogs[i].shown || before.dialogs[i].shown,
                         "the dialog of panel \"" + std::string(after.dialogs[i].design->panelKey) +
                             "\" opened while the graphs are shown");
        }
    }
    return broken;
}

std::vector<std::string> brokenSceneRules(const Canon& canon)
{
    // The toolbar's broken rules come first in the list, and the Report appends the scene's own
    // after them.
    std::vector<std::string> broken = brokenToolbarRules(canon);
    Report report(broken);
    checkParameters(canon, report);
    checkRecord(canon, report);
    checkDots(canon, report);
    checkLegend(canon, report);
    report.check(arcDotsInStep(canon), "the arc dots are not those of the overlay drawn");
    report.check(!(canon.TimeB.Enabled && (canon.DraggingCannon || canon.DraggingVector)),
                 "a ball flies while the cannon or the vector is dragged");
    report.check(!(canon.ruler.shown && (canon.DraggingCannon || canon.DraggingVector)),
                 "the cannon or the vector is dragged while the ruler takes the pointer");
    // Once hidden, the ruler must have neither a laid measure nor one in progress; while shown, it
    // may have either.
    report.check(canon.ruler.shown || !(canon.ruler.laid || canon.ruler.measuring),
                 "the hidden ruler measures");
    return broken;
}

}  // namespace pimo

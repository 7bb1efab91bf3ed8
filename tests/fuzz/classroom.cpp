#include "classroom.h"

#include <vector>

#include "range/toolbar_click.h"
#include "scene_fingerprint.h"

namespace pimo::testing {

namespace {

constexpr std::int16_t kButtonCount = 15;  // "Quitter" is the last
constexpr std::uint32_t kQuitOdds = 500;

std::vector<std::size_t> runningTimers(const Canon& canon)
{
    std::vector<std::size_t> running;
    const auto& bindings = timerBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if ((canon.*(bindings[i].timer)).running()) {
            running.push_back(i);
        }
    }
    return running;
}

}  // namespace

std::string PupilEvent::describe() const
{
    const auto at = [this] { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
    switch (kind) {
        case EventKind::ToolbarClick:
            return "toolbar click on button " + std::to_string(target);
        case EventKind::TimerTick:
            return "tick of timer " + std::to_string(target);
        case EventKind::MessageOk:
            return "OK of the message box";
    }
    return "event" + at();
}

Classroom::Classroom()
{
    program_.start();
}

PupilEvent Classroom::pick(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    const std::vector<std::size_t> timers = runningTimers(canon);
    // Ticks come about as often as clicks, so that flights and explosions run their course.
    if (!timers.empty() && choices.below(2) == 0) {
        return {EventKind::TimerTick,
                static_cast<std::int16_t>(
                    timers[choices.below(static_cast<std::uint32_t>(timers.size()))])};
    }
    if (messageOpen()) {
        return {EventKind::MessageOk};
    }
    // The quit ends the session, so the pupil reaches for it only now and then.
    auto button = static_cast<std::int16_t>(1 + choices.below(kButtonCount));
    if (button == kButtonCount && choices.below(kQuitOdds) != 0) {
        button = static_cast<std::int16_t>(1 + choices.below(kButtonCount - 1));
    }
    return {EventKind::ToolbarClick, button};
}

std::optional<std::string> Classroom::deliver(const PupilEvent& event)
{
    Application& app = program_.app;
    if (app.Ended) {
        return std::nullopt;
    }
    switch (event.kind) {
        case EventKind::TimerTick: {
            const auto& bindings = timerBindings();
            const auto binding = static_cast<std::size_t>(event.target);
            if (binding < bindings.size() && (app.canon.*(bindings[binding].timer)).running()) {
                bindings[binding].tick(app);
            }
            return std::nullopt;
        }
        case EventKind::MessageOk:
            acknowledged_ = program_.messages.shown.size();
            return std::nullopt;
        case EventKind::ToolbarClick:
            return messageOpen() ? std::nullopt : clickToolbar(event.target);
    }
    return std::nullopt;
}

std::optional<std::string> Classroom::clickToolbar(std::int16_t index)
{
    Canon& canon = program_.app.canon;
    const Button& button = canon.Toolbar1.button(static_cast<std::size_t>(index));
    if (!button.Visible) {
        return std::nullopt;  // not on screen, so not clickable
    }
    const bool enabled = button.Enabled;
    const std::string before = enabled ? std::string() : sceneFingerprint(canon);
    Toolbar1_ButtonClick(canon, button);
    if (!enabled && sceneFingerprint(canon) != before) {
        return "a click on the disabled button " + std::to_string(index) + " changed the scene";
    }
    return std::nullopt;
}

}  // namespace pimo::testing

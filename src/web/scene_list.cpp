// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/scene_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "aiming/ruler.h"
#include "conditions/help.h"
#include "results/velocity_arrows.h"
#include "shell/application.h"
#include "web/box_geometry.h"
#include "web/css_font.h"

namespace pimo::web {

namespace {

// The ruler's colour, as the desktop draws it.
constexpr Color kRulerYellow{255, 214, 0};

// A name's place in these tables is the picture's index less 1: index 3 of Mediacanon gives
// explosion1. A name inserted or moved here changes the file that the indices after it give.
constexpr std::array<std::string_view, 6> kMediacanon{"landscape",  "target",     "explosion1",
                                                      "explosion2", "explosion3", "explosion4"};
constexpr std::array<std::string_view, 9> kToolbarIma{
    "toolbar/fire",        "toolbar/trace",     "toolbar/eraser",
    "toolbar/conditions",  "toolbar/graphs",    "toolbar/axes",
    "toolbar/door_closed", "toolbar/door_open", "toolbar/undo"};
constexpr std::array<std::string_view, 5> kDialogs{"dialogs/speed", "dialogs/angle", "dialogs/mass",
                                                   "dialogs/timestep", "dialogs/gravity"};
constexpr std::array<std::string_view, 5> kPanelNames{
    "panels/speed", "panels/angle", "panels/gravity", "panels/mass", "panels/timestep"};
constexpr std::array<std::string_view, 2> kAxisNames{"axes/x_name", "axes/z_name"};

// The span views the constant tables above, so it stays valid after the return. A set without a
// table gives an empty span, for which pictureFile finds every index out of range.
std::span<const std::string_view> namesOf(PictureSet set)
{
    switch (set) {
        case PictureSet::Mediacanon:
            return kMediacanon;
        case PictureSet::ToolbarIma:
            return kToolbarIma;
        case PictureSet::Dialogs:
            return kDialogs;
        case PictureSet::PanelNames:
            return kPanelNames;
        case PictureSet::AxisNames:
            return kAxisNames;
        case PictureSet::None:
        // pictureFile builds the cannon names from the index before it would ask for a table, so
        // Canons needs none here.
        case PictureSet::Canons:
        case PictureSet::Pointeur:
            break;
    }
    return {};
}

// Writes the JSON of the drawing steps.
class ListWriter {
public:
    // Opens a step as an array whose first item is its name; end() must close it. The values
    // between bring their own leading comma, so they chain freely: begin("shape"), flag(true),
    // end() gives ["shape",1]. The name is written without escaping.
    void begin(std::string_view step)
    {
        // The comma goes before a step, and first_ leaves it out once, since JSON allows none at
        // either end of a list.
        text_ += first_ ? "[\"" : ",[\"";
        first_ = false;
        text_ += step;
        text_ += '"';
    }
    void end() { text_ += ']'; }
    // Two decimals are written, so 3 becomes ,3.00. The point comes from the C locale: with a
    // locale that prints a decimal comma, one number would read as two JSON items.
    ListWriter& number(double value)
    {
        std::array<char, 32> buffer{};
        const int length = std::snprintf(buffer.data(), buffer.size(), ",%.2f", value);
        text_.append(buffer.data(), static_cast<std::size_t>(length));
        return *this;
    }
    ListWriter& rect(const PixelRect& area)
    {
        return number(area.x).number(area.y).number(area.width).number(area.height);
    }
    ListWriter& flag(bool value)
    {
        text_ += value ? ",1" : ",0";
        return *this;
    }
    // The ruler's yellow, 255, 214, 0, becomes ,"#ffd600"; the 02 in the format keeps the leading
    // zero of one-digit channels, without which the colour would be too short.
    ListWriter& color(Color color)
    {
        std::array<char, 16> buffer{};
        const int length = std::snprintf(buffer.data(), buffer.size(), ",\"#%02x%02x%02x\"",
                                         color.red, color.green, color.blue);
        text_.append(buffer.data(), static_cast<std::size_t>(length));
        return *this;
    }
    // Quotes and backslashes get a backslash and a line feed becomes the two characters \n, since
    // JSON takes none of them raw inside a string. Carriage returns and tabs turn into spaces;
    // other bytes, such as those of UTF-8 letters, are copied as they are.
    ListWriter& string(std::string_view value)
    {
        text_ += ",\"";
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (c == '\n') {
                text_ += "\\n";
            } else if (c == '\r' || c == '\t') {
                text_ += ' ';
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    // Moves the text out, so it is called once, after the last step. It returns the steps
    // separated by commas without the outer brackets, which the caller adds.
    [[nodiscard]] std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool first_ = true;
};

// Turns the scene's controls into steps. It keeps a pointer to the list it writes to, which must
// outlive it, and holds no other state between calls: the order of the steps is the order of the
// calls.
class SceneWriter {
public:
    explicit SceneWriter(ListWriter& out) : out_(&out) {}

    // Writes the box's ground, then its drawing, then its shown children over it. The clip it
    // opens is still in force at the return, so the caller can add more inside the box; each call
    // needs one unclip() afterwards.
    void box(const PictureBox& box, const PixelRect& area)
    {
        out_->begin("box");
        out_->rect(area).color(box.BackColor).flag(box.BorderStyle == BorderStyle::FixedSingle);
        out_->string(pictureFile(box.Picture));
        out_->end();
        out_->begin("clip");
        out_->rect(area);
        out_->end();
        const BoxMapping mapping(box, area);
        box.drawing().visit([&](const DrawnLine& line) { this->line(mapping, line); },
                            [&](const PrintedText& text) { printed(mapping, text); });
        box.forEachChild([&](const Child& child) {
            if (isShown(child)) {
                // Overload resolution on the control's type picks the windowless() below, so a
                // type added to Child needs its own overload.
                std::visit([&](const auto* control) { windowless(mapping, *control); }, child);
            }
        });
    }
    void unclip()
    {
        out_->begin("unclip");
        out_->end();
    }

    // The fields of a text step come in one order here, in ruler() and in printed(): area, text,
    // font, colour, alignment, underline, transparent. A change to one has to be made in all three
    // and in the page that reads them.
    void label(const Label& label, const PixelRect& area)
    {
        out_->begin("text");
        out_->rect(area)
            .string(shownText(label.Caption, label.Font))
            .string(cssFont(label.Font))
            .color(label.ForeColor);
        out_->number(static_cast<double>(label.Alignment)).flag(label.Font.underline);
        out_->flag(label.Transparent);
        out_->end();
    }

    void button(const PixelRect& area, std::string_view caption, std::string_view picture,
                bool enabled, bool pressed)
    {
        out_->begin("button");
        out_->rect(area).string(caption).string(picture).flag(enabled).flag(pressed);
        out_->end();
    }

    void slider(const ScrollBar& bar, const PixelRect& area)
    {
        out_->begin("slider");
        out_->rect(area).number(bar.Min).number(bar.Max).number(bar.Value());
        out_->flag(bar.Orientation == Orientation::Vertical);
        out_->end();
    }

    void check(const CheckBox& box, const PixelRect& area)
    {
        out_->begin("check");
        out_->rect(area).string(box.Caption).flag(box.Value).flag(box.Enabled);
        out_->end();
    }

    void panel(const Panel& panel, const PixelRect& area, const Font& font)
    {
        out_->begin("panel");
        out_->rect(area).string(pictureFile(panel.Picture)).string(panel.Text);
        out_->string(cssFont(font)).number(static_cast<double>(panel.Bevel));
        out_->end();
    }

    void arrow(const BoxMapping& mapping, const Arrow& arrow)
    {
        const PixelPoint tail = mapping.toPixels(arrow.tail.x, arrow.tail.z);
        const PixelPoint head = mapping.toPixels(arrow.head.x, arrow.head.z);
        out_->begin("arrow");
        out_->number(tail.x).number(tail.y).number(head.x).number(head.y);
        out_->color(paletteColor(arrow.color)).flag(arrow.kind == ArrowKind::Change);
        out_->end();
    }

    // The ruler's line from start to end, its run and rise, its ends and its
    // reading beside the end, over the scene.
    void ruler(const BoxMapping& mapping, const Canon& canon)
    {
        const RulerState& ruler = canon.ruler;
        // The run keeps the start's height and the rise keeps the end's x: from (100, 50) to (300,
        // 150) they meet at (300, 50). The yellow line comes last so that it covers the white legs
        // where they touch.
        const DrawnLine legs[] = {
            {static_cast<float>(ruler.from.point.x), static_cast<float>(ruler.from.point.z),
             static_cast<float>(ruler.to.point.x), static_cast<float>(ruler.from.point.z),
             colors::kWhite},
            {static_cast<float>(ruler.to.point.x), static_cast<float>(ruler.from.point.z),
             static_cast<float>(ruler.to.point.x), static_cast<float>(ruler.to.point.z),
             colors::kWhite},
            {static_cast<float>(ruler.from.point.x), static_cast<float>(ruler.from.point.z),
             static_cast<float>(ruler.to.point.x), static_cast<float>(ruler.to.point.z),
             kRulerYellow},
        };
        for (const DrawnLine& leg : legs) {
            line(mapping, leg);
        }
        for (const RulerEnd& end : {ruler.from, ruler.to}) {
            const Color inside = end.snap == RulerSnap::None ? colors::kWhite : kRulerYellow;
            out_->begin("shape");
            out_->flag(true);
            // The scene's z grows upwards, so the mark's top edge is at z + 4: round (100, 50) it
            // spans 96 to 104 across and 54 down to 46.
            out_->rect(mapping.area(end.point.x - 4, end.point.z + 4, 8, 8));
            out_->color(inside).color(colors::kBlack);
            out_->end();
        }
        const Font font{"MS Sans Serif", 10, true};
        const std::array<std::string, 3> texts = rulerTexts(canon);
        double width = 0;
        double height = 0;
        for (const std::string& text : texts) {
            const TextExtent extent = canon.ports.textMetrics.Measure(text, font);
            width = std::max<double>(width, extent.width);
            height = std::max<double>(height, extent.height);
        }
        const PixelPoint end = mapping.toPixels(ruler.to.point.x, ruler.to.point.z);
        // The reading stands 12 pixels right of the end, held inside the layout. With a width of
        // 100, an end at x = 700 would give 712, which is cut to 690. std::clamp needs its lower
        // bound not above the upper, so the width may not exceed 790.
        const double left = std::clamp(end.x + 12, 0.0, 790 - width);
        // Three rows of 13 and the gap of 12 above an end at y = 60 would start at 9, and are held
        // at 30.
        const double top = std::clamp(end.y - 3 * height - 12, 30.0, 590 - 3 * height);
        // The ground goes 4 pixels past the texts at each side and 2 above and below, and is
        // written first so that they lie on it.
        fill({left - 4, top - 2, width + 8, 3 * height + 4}, colors::kBlack);
        for (std::size_t row = 0; row < texts.size(); ++row) {
            out_->begin("text");
            out_->rect({left, top + static_cast<double>(row) * height, 0, 0})
                .string(texts.at(row))
                .string(cssFont(font));
            out_->color(colors::kWhite).number(0).flag(false).flag(true);
            out_->end();
        }
    }

    void fill(const PixelRect& area, Color color)
    {
        out_->begin("fill");
        out_->rect(area).color(color);
        out_->end();
    }

private:
    void line(const BoxMapping& mapping, const DrawnLine& line)
    {
        const PixelPoint from = mapping.toPixels(line.x1, line.y1);
        const PixelPoint to = mapping.toPixels(line.x2, line.y2);
        out_->begin("line");
        out_->number(from.x).number(from.y).number(to.x).number(to.y).color(line.color);
        out_->end();
    }
    void printed(const BoxMapping& mapping, const PrintedText& text)
    {
        const PixelPoint at = mapping.toPixels(text.x, text.y);
        out_->begin("text");
        out_->rect({at.x, at.y, 0, 0})
            .string(shownText(text.text, text.font))
            .string(cssFont(text.font));
        out_->color(text.color).number(0).flag(text.font.underline).flag(true);
        out_->end();
    }
    void windowless(const BoxMapping& mapping, const Line& line)
    {
        this->line(mapping, {line.X1, line.Y1, line.X2, line.Y2, line.BorderColor});
    }
    void windowless(const BoxMapping& mapping, const Shape& shape)
    {
        out_->begin("shape");
        out_->flag(shape.Kind == ShapeKind::Circle);
        out_->rect(mapping.area(shape.Left, shape.Top, shape.Width, shape.Height));
        out_->color(shape.FillColor).color(shape.BorderColor);
        out_->end();
    }
    void windowless(const BoxMapping& mapping, const Label& label)
    {
        this->label(label, mapping.area(label.Left, label.Top, label.Width, label.Height));
    }
    void windowless(const BoxMapping& mapping, const Image& image)
    {
        out_->begin("image");
        out_->string(pictureFile(image.Picture));
        out_->rect(mapping.area(image.Left, image.Top, image.Width, image.Height));
        out_->end();
    }

    ListWriter* out_;
};

// Each trace dot's velocity, and its change to the next dot, over the dots.
void writeArrows(SceneWriter& scene, const Canon& canon)
{
    if (!canon.velocityArrowsShown && !canon.velocityChangesShown) {
        return;
    }
    // The same mapping as the scene's own box, so that the arrows fall on the dots.
    const BoxMapping mapping(canon.Fond, sceneArea(canon));
    // Member 0 is left out, and a BallIndex of 0 writes nothing. A dot for which no arrow comes
    // back is passed over.
    for (std::int16_t member = 1; member <= canon.BallIndex; ++member) {
        if (canon.velocityArrowsShown) {
            if (const auto arrow = velocityArrow(canon, member)) {
                scene.arrow(mapping, *arrow);
            }
        }
        if (canon.velocityChangesShown) {
            if (const auto arrow = changeArrow(canon, member)) {
                scene.arrow(mapping, *arrow);
            }
        }
    }
}

void writeToolbar(SceneWriter& scene, const Toolbar& toolbar, std::vector<Tip>& tips)
{
    // Buttons are numbered from 1. A hidden button, or one that is not a push button, gets neither
    // a step nor a tip.
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        if (!button.Visible || button.Style != ButtonStyle::Push) {
            continue;
        }
        const PixelRect area = toolbarButtonArea(toolbar, index);
        // Image 0 stands for no picture; from 1 it is the place in the toolbar's table, so 4 gives
        // toolbar/conditions.
        const std::string picture =
            button.Image > 0 ? pictureFile({PictureSet::ToolbarIma, button.Image}) : "";
        scene.button(area, "", picture, button.Enabled, button.Value == 1);
        tips.push_back({area, button.ToolTipText});
    }
}

void writeStatusBar(SceneWriter& scene, const Canon& canon, std::vector<Tip>& tips)
{
    const StatusBar& bar = canon.StatusBar1;
    const PixelRect area = statusBarArea(canon);
    scene.fill(area, colors::kButtonFace);
    for (std::size_t index = 1; index <= bar.Panels.size(); ++index) {
        const Panel& panel = bar.panel(index);
        if (!panel.Visible) {
            continue;
        }
        const PixelRect panelArea = statusPanelArea(canon, index);
        scene.panel(panel, panelArea, bar.Font);
        tips.push_back({panelArea, panel.ToolTipText});
    }
}

void writeDialog(SceneWriter& scene, const ParameterDialog& dialog)
{
    const PixelRect area =
        twipsArea(dialog.box.Left, dialog.box.Top, dialog.box.Width, dialog.box.Height);
    scene.box(dialog.box, area);
    // Controls have their places in twips from the box's corner. With 15 twips to a pixel, a
    // control at 150 in a box at 3000 lands at 200 + 10 = 210 pixels.
    const auto inBox = [&area](float left, float top, float width, float height) {
        return offset(twipsArea(left, top, width, height), area);
    };
    const auto label = [&](const Label& label) {
        if (label.Visible) {
            scene.label(label, inBox(label.Left, label.Top, label.Width, label.Height));
        }
    };
    const auto button = [&](const CommandButton& button) {
        if (button.Visible) {
            scene.button(inBox(button.Left, button.Top, button.Width, button.Height),
                         button.Caption, "", button.Enabled, false);
        }
    };
    if (dialog.slider.Visible) {
        const ScrollBar& bar = dialog.slider;
        scene.slider(bar, inBox(bar.Left, bar.Top, bar.Width, bar.Height));
    }
    label(dialog.value);
    label(dialog.minimum);
    label(dialog.maximum);
    button(dialog.ok);
    button(dialog.cancel);
    for (const CommandButton& preset : dialog.presets) {
        button(preset);
    }
    if (dialog.air) {
        const AirChoice& air = *dialog.air;
        if (air.enabled.Visible) {
            scene.check(air.enabled, inBox(air.enabled.Left, air.enabled.Top, air.enabled.Width,
                                           air.enabled.Height));
        }
        if (air.slider.Visible) {
            scene.slider(air.slider, inBox(air.slider.Left, air.slider.Top, air.slider.Width,
                                           air.slider.Height));
        }
        label(air.value);
        label(air.minimum);
        label(air.maximum);
        button(air.preset);
    }
    scene.unclip();
}

void writeLegend(SceneWriter& scene, const Canon& canon)
{
    if (!canon.FLegende.Visible) {
        return;
    }
    const PixelRect frame = twipsArea(canon.FLegende.Left, canon.FLegende.Top, canon.FLegende.Width,
                                      canon.FLegende.Height);
    scene.box(canon.FLegende, frame);
    if (canon.Legende.Visible) {
        scene.box(canon.Legende, offset(twipsArea(canon.Legende.Left, canon.Legende.Top,
                                                  canon.Legende.Width, canon.Legende.Height),
                                        frame));
        // Ends the inner box's clip before the slider, which belongs to the frame and would else
        // be cut to the inner box.
        scene.unclip();
    }
    if (canon.VScrolleg.Visible) {
        const ScrollBar& bar = canon.VScrolleg;
        scene.slider(bar, offset(twipsArea(bar.Left, bar.Top, bar.Width, bar.Height), frame));
    }
    scene.unclip();
}

void writeGraphWindow(SceneWriter& scene, const Canon& canon)
{
    if (!canon.Graphefond.Visible) {
        return;
    }
    const PixelRect frame = twipsArea(canon.Graphefond.Left, canon.Graphefond.Top,
                                      canon.Graphefond.Width, canon.Graphefond.Height);
    scene.box(canon.Graphefond, frame);
    if (canon.graph.Visible) {
        scene.box(canon.graph, offset(twipsArea(canon.graph.Left, canon.graph.Top,
                                                canon.graph.Width, canon.graph.Height),
                                      frame));
        scene.unclip();
    }
    scene.unclip();
}

}  // namespace

// Indices count from 1. One outside the set gives an empty name rather than an error, and the
// steps then carry an empty string for the picture.
std::string pictureFile(Picture picture)
{
    if (picture.set == PictureSet::Canons) {
        if (picture.index < 1 || static_cast<std::size_t>(picture.index) > kCannonPositions) {
            return {};
        }
        // Cannon picture i stands at 5 x (i - 1) degrees.
        std::array<char, 32> name{};
        // The file's number is the index less 1: picture 12, the cannon at 55 degrees, is
        // cannon11.svg.
        std::snprintf(name.data(), name.size(), "pictures/cannon%02d.svg", picture.index - 1);
        return name.data();
    }
    const std::span<const std::string_view> names = namesOf(picture.set);
    if (picture.index < 1 || static_cast<std::size_t>(picture.index) > names.size()) {
        return {};
    }
    return "pictures/" + std::string(names[static_cast<std::size_t>(picture.index - 1)]) + ".svg";
}

std::string pictureFiles()
{
    // Pointeur is left out, since pictureFile has no names for it. For the sets listed,
    // pictureCount has to agree with the tables: a larger count would put empty names into the
    // list.
    constexpr std::array kShownSets{PictureSet::Canons,     PictureSet::Mediacanon,
                                    PictureSet::ToolbarIma, PictureSet::Dialogs,
                                    PictureSet::PanelNames, PictureSet::AxisNames};
    std::string json = "[";
    const char* separator = "";
    for (const PictureSet set : kShownSets) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            json += separator;
            json += '"' + pictureFile({set, static_cast<std::int16_t>(index)}) + '"';
            separator = ",";
        }
    }
    return json + "]";
}

// Later steps are painted over earlier ones, so the order of the calls is the stacking: ground,
// title, scene, graph window, dialogs, status bar, toolbar, legend. The canon is only read; tips
// gather along the way and are written after the steps.
std::string sceneList(const Canon& canon)
{
    ListWriter out;
    SceneWriter scene(out);
    std::vector<Tip> tips;
    scene.fill(twipsArea(0, 0, canon.ScaleWidth, canon.ScaleHeight), colors::kWindow);
    if (canon.Titre.Visible) {
        const Label& title = canon.Titre;
        scene.label(title, twipsArea(title.Left, title.Top, title.Width, title.Height));
    }
    scene.box(canon.Fond, sceneArea(canon));
    // Arrows and ruler come before unclip() so that they are cut at the scene's edges.
    writeArrows(scene, canon);
    if (canon.ruler.shown && canon.ruler.laid) {
        scene.ruler(BoxMapping(canon.Fond, sceneArea(canon)), canon);
    }
    scene.unclip();
    writeGraphWindow(scene, canon);
    std::vector<const ParameterDialog*> dialogs;
    for (const ParameterDialog& dialog : canon.dialogs) {
        if (dialog.box.Visible) {
            dialogs.push_back(&dialog);
        }
    }
    // The highest ZOrder goes last and so lands in front; the stable sort leaves dialogs of equal
    // ZOrder in the order of canon.dialogs.
    std::stable_sort(dialogs.begin(), dialogs.end(),
                     [](const ParameterDialog* back, const ParameterDialog* front) {
                         return back->ZOrder < front->ZOrder;
                     });
    for (const ParameterDialog* dialog : dialogs) {
        writeDialog(scene, *dialog);
    }
    writeStatusBar(scene, canon, tips);
    scene.fill(twipsArea(0, 0, canon.ScaleWidth, canon.Toolbar1.Height), colors::kButtonFace);
    writeToolbar(scene, canon.Toolbar1, tips);
    writeLegend(scene, canon);

    std::string json = "{\"steps\":[" + out.take() + "],\"tips\":[";
    ListWriter tipList;
    for (const Tip& tip : tips) {
        tipList.begin("tip");
        tipList.rect(tip.area).string(tip.text);
        tipList.end();
    }
    json += tipList.take() + "],\"timers\":[";
    bool first = true;
    // One entry for each binding, in the order of timerBindings(), so its place tells which timer
    // it is. A stopped timer is still listed, as 0, for otherwise the later ones would shift.
    for (const TimerBinding& binding : timerBindings()) {
        const Timer& timer = canon.*binding.timer;
        json += first ? "" : ",";
        first = false;
        json += "[" + std::to_string(timer.running() ? timer.Interval : 0) + "]";
    }
    json += "],\"help\":[";
    // The list stays empty while the help is hidden, and holds one step otherwise.
    if (canon.helpShown) {
        const HelpPlace help = helpPlace(canon);
        ListWriter place;
        place.begin("help");
        place.rect(twipsArea(help.left, help.top, help.width, help.height));
        place.end();
        json += place.take();
    }
    json += "]}";
    return json;
}

}  // namespace pimo::web

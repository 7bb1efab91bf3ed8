// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parameter dialogs on the offscreen platform: opened from their status
// panels, slid and closed with real mouse events.

#include <gtest/gtest.h>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "desktop/painting/scaled_scroll_bar_style.h"
#include "desktop/views/canon_view.h"
#include "desktop/views/session.h"
#include "desktop_test_support.h"
#include "fake_ports.h"
#include "range/keys.h"

namespace pimo::desktop {
namespace {

constexpr std::size_t kSpeed = 0;
constexpr std::size_t kAngle = 1;
constexpr std::size_t kTimeStep = 2;
constexpr std::size_t kMass = 3;
constexpr std::size_t kGravity = 4;

// Where the style puts a part of a horizontal scroll bar.
QRect partOf(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// The scene window alone, laid out for 800 x 600 and shown on a 1024 x 768 screen.
class DialogsOnScreen : public ::testing::Test {
protected:
    DialogsOnScreen() : session(program.start()), view(session, testing::sharedPictures(), nullptr)
    {
        const Viewport viewport = Viewport::fit(QSizeF(800, 600), QSizeF(1024, 768));
        view.resize(1024, 768);
        view.setViewport(viewport);
        view.show();
    }

    Canon& canon() { return program.canon(); }
    ParameterDialogView& dialog(std::size_t index) { return *view.dialog(index); }
    QLabel& valueLabel(std::size_t index) { return *dialog(index).findChild<QLabel*>(); }
    QScrollBar& slider(std::size_t index) { return *dialog(index).findChild<QScrollBar*>(); }
    QPushButton& button(std::size_t index, const QString& caption)
    {
        for (QPushButton* candidate : dialog(index).findChildren<QPushButton*>()) {
            if (candidate->text() == caption) {
                return *candidate;
            }
        }
        throw std::out_of_range("no such button");
    }
    void clickPanel(std::string_view key)
    {
        for (std::size_t index = 1; index <= canon().StatusBar1.Panels.size(); ++index) {
            if (canon().StatusBar1.panel(index).Key == key) {
                PanelView& panel = *view.statusBar()->panelWidget(index);
                QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.rect().center());
                return;
            }
        }
    }
    // The close box lies over the one painted at the right end of the title bar.
    void clickCloseBox(std::size_t index)
    {
        const Image& box = canon().dialogs.at(index).closeBox;
        const double scale = 1024.0 / 800;
        const QPoint centre(static_cast<int>((box.Left + box.Width / 2) / 15 * scale),
                            static_cast<int>((box.Top + box.Height / 2) / 15 * scale));
        QWidget* target = dialog(index).childAt(centre);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&dialog(index), centre));
    }
    // The dialog is what a click in the middle of the dialogs' common place reaches.
    bool inFront(std::size_t index)
    {
        QWidget* reached = view.childAt(dialog(index).geometry().center());
        return reached == &dialog(index) || dialog(index).isAncestorOf(reached);
    }
    // Presses the thumb, moves it `pixels` to the right, then `release`s it or not.
    void dragThumb(std::size_t index, int pixels, bool release)
    {
        QScrollBar& bar = slider(index);
        const QPoint thumb = partOf(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        for (int step = 1; step <= pixels; ++step) {
            QTest::mouseMove(&bar, thumb + QPoint(step, 0));
        }
        if (release) {
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(pixels, 0));
        }
    }

    testing::FakeProgram program;
    Session session;
    CanonView view;
};

TEST_F(DialogsOnScreen, SpeedDialogOpensFromItsPanelFollowsTheThumbAndAppliesOnOk)
{
    clickPanel(keys::kVitini);
    ASSERT_TRUE(dialog(kSpeed).isVisible());
    EXPECT_EQ(valueLabel(kSpeed).text(), QStringLiteral("50"));
    EXPECT_EQ(slider(kSpeed).value(), 50);
    EXPECT_EQ(canon().StatusBar1.panel(keys::kVitini).Bevel, Bevel::Inset);

    dragThumb(kSpeed, 60, false);
    const std::int16_t dragged = canon().HScrollVo.Value();
    EXPECT_GT(dragged, 60);
    EXPECT_EQ(valueLabel(kSpeed).text(), QString::number(dragged)) << "follows the held thumb";
    QTest::mouseRelease(&slider(kSpeed), Qt::LeftButton);

    QTest::mouseClick(&button(kSpeed, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(canon().Vo, dragged);
    EXPECT_EQ(view.statusBar()->panelWidget(2)->text(), QString::number(dragged));
    EXPECT_FALSE(dialog(kSpeed).isVisible());
    EXPECT_EQ(canon().StatusBar1.panel(keys::kVitini).Bevel, Bevel::Raised);
}

TEST_F(DialogsOnScreen, MassLabelWaitsForTheThumbAndTheCloseBoxClosesWithoutApplying)
{
    clickPanel(keys::kMasseb);
    dragThumb(kMass, 40, false);
    EXPECT_NE(canon().HScrollmb.Value(), 1000);
    EXPECT_EQ(valueLabel(kMass).text(), QStringLiteral("1000")) << "waits while the thumb is held";
    QTest::mouseRelease(&slider(kMass), Qt::LeftButton);
    EXPECT_EQ(valueLabel(kMass).text(), QString::number(canon().HScrollmb.Value()));

    clickCloseBox(kMass);
    EXPECT_FALSE(dialog(kMass).isVisible());
    EXPECT_EQ(canon().mb, 1.0);
    EXPECT_EQ(view.statusBar()->panelWidget(5)->text(), QStringLiteral("1000"));
    EXPECT_EQ(canon().StatusBar1.panel(keys::kMasseb).Bevel, Bevel::Raised);
}

TEST_F(DialogsOnScreen, TwoOpenDialogsOverlapWithTheLastOpenedInFrontAndCloseEachOnItsOwn)
{
    clickPanel(keys::kVitini);
    clickPanel(keys::kAngini);
    ASSERT_TRUE(dialog(kSpeed).isVisible());
    ASSERT_TRUE(dialog(kAngle).isVisible());
    EXPECT_TRUE(inFront(kAngle));

    clickPanel(keys::kVitini);
    EXPECT_TRUE(inFront(kSpeed)) << "clicked again, it comes forward";

    QTest::mouseClick(&button(kSpeed, QStringLiteral("Annuler")), Qt::LeftButton);
    EXPECT_FALSE(dialog(kSpeed).isVisible());
    EXPECT_TRUE(dialog(kAngle).isVisible());
    clickCloseBox(kAngle);
    EXPECT_FALSE(dialog(kAngle).isVisible());
    EXPECT_EQ(canon().StatusBar1.panel(keys::kVitini).Bevel, Bevel::Raised);
    EXPECT_EQ(canon().StatusBar1.panel(keys::kAngini).Bevel, Bevel::Raised);
}

TEST_F(DialogsOnScreen, GravityDialogTakesTheMoonFromItsPresetAndRetitlesTheScene)
{
    clickPanel(keys::kPesanteur);
    ASSERT_TRUE(dialog(kGravity).isVisible());
    EXPECT_EQ(valueLabel(kGravity).text(), QStringLiteral("9.81"));
    EXPECT_EQ(slider(kGravity).value(), 981);

    QTest::mouseClick(&button(kGravity, QStringLiteral("Lune")), Qt::LeftButton);
    EXPECT_EQ(valueLabel(kGravity).text(), QStringLiteral("1.62"));
    EXPECT_EQ(slider(kGravity).value(), 162);
    QTest::mouseClick(&button(kGravity, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(canon().g, 1.62F);
    EXPECT_EQ(view.statusBar()->panelWidget(4)->text(), QStringLiteral("1.62"));
    EXPECT_FALSE(dialog(kGravity).isVisible());
    EXPECT_EQ(canon().StatusBar1.panel(keys::kPesanteur).Bevel, Bevel::Raised);

    const auto* title = view.findChild<QLabel*>(QStringLiteral("Titre"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Mouvement dans le champ de pesanteur de la lune"));
    EXPECT_NEAR(title->geometry().center().x(), view.scene()->geometry().center().x(), 1.5);
}

// The air choice shows its density only while its box is checked, takes the
// sea level from its preset and puts the ball in air on "OK".
TEST_F(DialogsOnScreen, GravityDialogPutsTheBallInAirFromItsCheckBox)
{
    clickPanel(keys::kPesanteur);
    auto* box = dialog(kGravity).findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Frottements de l'air"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isChecked());
    QPushButton& seaLevel = button(kGravity, QStringLiteral("Air (niveau de la mer)"));
    EXPECT_FALSE(seaLevel.isVisible());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(seaLevel.isVisible());
    EXPECT_TRUE(dialog(kGravity).rect().contains(seaLevel.geometry()));
    const QList<QScrollBar*> sliders = dialog(kGravity).findChildren<QScrollBar*>();
    ASSERT_EQ(sliders.size(), 2);
    QScrollBar& density = *sliders[1];
    EXPECT_TRUE(density.isVisible());
    EXPECT_FALSE(density.geometry().intersects(seaLevel.geometry()));
    EXPECT_FALSE(density.geometry().intersects(box->geometry()));
    density.setValue(20);
    QTest::mouseClick(&seaLevel, Qt::LeftButton);
    EXPECT_EQ(density.value(), 12);

    QTest::mouseClick(&button(kGravity, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(canon().airDensity, 1.2);
    EXPECT_EQ(view.statusBar()->panelWidget(4)->text(), QStringLiteral("9.81 + air"));
}

// The preset buttons, as laid out on the screen, stand clear of the slider,
// the value at its widest and the other buttons, inside the dialog.
TEST_F(DialogsOnScreen, GravityPresetsCoverNothingOfTheDialog)
{
    clickPanel(keys::kPesanteur);
    QTest::mouseClick(&button(kGravity, QStringLiteral("Jupiter")), Qt::LeftButton);
    ASSERT_EQ(valueLabel(kGravity).text(), QStringLiteral("24.79"));
    const QRect value = valueLabel(kGravity).geometry();
    const QRect text(value.topLeft(), valueLabel(kGravity).sizeHint());
    const QStringList presets{QStringLiteral("Terre"), QStringLiteral("Lune"),
                              QStringLiteral("Mars"), QStringLiteral("Jupiter")};
    const QStringList buttons = QStringList(presets)
                                << QStringLiteral("OK") << QStringLiteral("Annuler");
    for (const QString& caption : presets) {
        const QRect preset = button(kGravity, caption).geometry();
        EXPECT_TRUE(dialog(kGravity).rect().contains(preset)) << caption.toStdString();
        EXPECT_FALSE(preset.intersects(slider(kGravity).geometry())) << caption.toStdString();
        EXPECT_FALSE(preset.intersects(text)) << caption.toStdString();
        for (const QString& other : buttons) {
            if (other != caption) {
                EXPECT_FALSE(preset.intersects(button(kGravity, other).geometry()))
                    << caption.toStdString() << " and " << other.toStdString();
            }
        }
    }
}

// The slider's limits, in the installed fonts: under its two ends, inside
// the dialog and clear of the presets below them.
TEST_F(DialogsOnScreen, SliderLimitsShowWholeUnderTheSlidersEnds)
{
    for (std::size_t index = 0; index < canon().dialogs.size(); ++index) {
        const ParameterDialog& core = canon().dialogs.at(index);
        clickPanel(core.design->panelKey);
        const QRect bar = slider(index).geometry();
        std::vector<QRect> limits;
        for (const auto& [name, caption] : {std::pair{"minimum", core.minimum.Caption},
                                            std::pair{"maximum", core.maximum.Caption}}) {
            const auto* label = dialog(index).findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_TRUE(label->isVisible()) << name;
            EXPECT_EQ(label->text(), QString::fromStdString(caption)) << name;
            const QSize text = label->fontMetrics().size(0, label->text());
            const bool right = label->alignment().testFlag(Qt::AlignRight);
            limits.emplace_back(
                right ? label->geometry().topRight() - QPoint(text.width() - 1, 0) : label->pos(),
                text);
        }
        EXPECT_NEAR(limits.front().left(), bar.left(), 1) << core.design->panelKey;
        EXPECT_NEAR(limits.back().right(), bar.right(), 1) << core.design->panelKey;
        for (const QRect& limit : limits) {
            EXPECT_GE(limit.top(), bar.bottom()) << core.design->panelKey;
            EXPECT_TRUE(dialog(index).rect().adjusted(0, 0, 0, -2).contains(limit))
                << core.design->panelKey << ": the text stands clear of the dialog's edge";
            for (const CommandButton& preset : core.presets) {
                EXPECT_FALSE(limit.intersects(
                    button(index, QString::fromStdString(preset.Caption)).geometry()))
                    << preset.Caption;
            }
        }
        QTest::mouseClick(&button(index, QStringLiteral("Annuler")), Qt::LeftButton);
    }
}

// Whether a pixel of a picture's grey belongs to a black text, its edges' shading included.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 170;
}

// The runs of columns with ink in a band of an image, left of `right`, split
// where more than `wordGap` blank columns stand: the words of a line of text.
struct InkRun {
    int left, right;  // columns, both inside
};

std::vector<InkRun> wordsIn(const QImage& image, int top, int bottom, int right, int wordGap)
{
    const auto inked = [&image, top, bottom](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (isInk(image.pixel(x, y))) {
                return true;
            }
        }
        return false;
    };
    std::vector<InkRun> words;
    for (int x = 0; x < right; ++x) {
        if (!inked(x)) {
            continue;
        }
        if (words.empty() || x - words.back().right > wordGap) {
            words.push_back({x, x});
        }
        words.back().right = x;
    }
    return words;
}

// How many separate groups of rows hold ink in a band of columns: two for a colon.
int inkGroupsDown(const QImage& image, const InkRun& columns, int top, int bottom)
{
    int groups = 0;
    bool inGroup = false;
    for (int y = top; y <= bottom; ++y) {
        bool inked = false;
        for (int x = columns.left; x <= columns.right; ++x) {
            inked = inked || isInk(image.pixel(x, y));
        }
        groups += inked && !inGroup ? 1 : 0;
        inGroup = inked;
    }
    return groups;
}

struct LineCase {
    const char* name;
    std::size_t dialog;
    std::string_view panel;
    double captionEnd;   // where the next thing stands right of the caption, in picture pixels
    double rowBaseline;  // of the line before the value, in picture pixels
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class DialogLines : public DialogsOnScreen, public ::testing::WithParamInterface<LineCase> {
protected:
    // The layout's scale; the caption's font is 11.5 pixels high at scale 1, the value line's 13.
    static constexpr double kScale = 1024.0 / 800;

    // The words of a line of the shown dialog, between two heights in picture
    // pixels, left of `right` in the dialog's pixels.
    std::vector<InkRun> lineWords(const QImage& shown, double top, double bottom, int right,
                                  double em) const
    {
        return wordsIn(shown, static_cast<int>(top * kScale), static_cast<int>(bottom * kScale),
                       right, static_cast<int>(0.3 * em * kScale));
    }
};

// The lines painted in the dialog's picture read in full whatever font
// stands in for their own. ctest runs these once more with the stand-ins
// hidden, where the wider DejaVu takes their place; the time step's caption,
// the longest, then reaches under "OK", and is left out of that run.

// The caption ends with its bold symbol, a word of its own, and a colon set
// apart, left of what stands next to it.
TEST_P(DialogLines, CaptionEndsWithItsSymbolAndAColonLeftOfWhatFollows)
{
    const LineCase c = GetParam();
    clickPanel(c.panel);
    ASSERT_TRUE(dialog(c.dialog).isVisible());
    const QImage shown = dialog(c.dialog).grab().toImage();
    const int end = static_cast<int>(c.captionEnd * kScale);
    const std::vector<InkRun> words = lineWords(shown, 24, 39, end, 11.5);
    ASSERT_GE(words.size(), 3U);
    const InkRun colon = words.back();
    EXPECT_EQ(
        inkGroupsDown(shown, colon, static_cast<int>(24 * kScale), static_cast<int>(39 * kScale)),
        2)
        << "the caption ends with a colon";
    EXPECT_LT(colon.right, end - 1) << "clear of what follows";
    const InkRun symbol = words[words.size() - 2];
    EXPECT_LT(symbol.right - symbol.left, 1.5 * 11.5 * kScale) << "the symbol stands apart";
}

// The line before the value ends with an equals sign set apart, left of the value.
TEST_P(DialogLines, ValueLineEndsWithAnEqualsSignLeftOfTheValue)
{
    const LineCase c = GetParam();
    clickPanel(c.panel);
    ASSERT_TRUE(dialog(c.dialog).isVisible());
    const QImage shown = dialog(c.dialog).grab().toImage();
    const int value = valueLabel(c.dialog).geometry().left();
    const double top = c.rowBaseline - 13;
    const double bottom = c.rowBaseline + 4;
    const std::vector<InkRun> words = lineWords(shown, top, bottom, value, 13);
    ASSERT_GE(words.size(), 2U);
    const InkRun equals = words.back();
    EXPECT_EQ(inkGroupsDown(shown, equals, static_cast<int>(top * kScale),
                            static_cast<int>(bottom * kScale)),
              2)
        << "the line ends with an equals sign";
    EXPECT_LT(equals.right, value - 1) << "clear of the value";
}

// "OK" stands at 286 pixels; the angle's caption ends before its axes.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLines,
    ::testing::Values(LineCase{"Speed", kSpeed, keys::kVitini, 286, 95},
                      LineCase{"Angle", kAngle, keys::kAngini, 206, 95},
                      LineCase{"TimeStep", kTimeStep, keys::kDt, 286, 91},
                      LineCase{"Gravity", kGravity, keys::kPesanteur, 286, 95}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(ScaledScrollBarStyle, KeepsTheArrowButtonsInProportionAndTheirClicksWithThem)
{
    QScrollBar atLayoutSize(Qt::Horizontal);
    atLayoutSize.setGeometry(0, 0, 233, 17);
    const int buttonWidth = partOf(atLayoutSize, QStyle::SC_ScrollBarAddLine).width();
    for (const double scale : {1.0, 1.28, 2.4, 3.6}) {
        QScrollBar bar(Qt::Horizontal);
        auto* style = new ScaledScrollBarStyle(&bar);
        style->setScale(scale);
        bar.setStyle(style);
        bar.setRange(30, 200);
        bar.setValue(50);
        bar.setGeometry(0, 0, static_cast<int>(233 * scale), static_cast<int>(17 * scale));
        bar.show();
        const QRect add = partOf(bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_NEAR(add.width(), buttonWidth * scale, 1.5) << scale;
        EXPECT_EQ(add.right(), bar.width() - 1) << scale;

        QTest::mouseClick(&bar, Qt::LeftButton, {}, add.center());
        EXPECT_EQ(bar.value(), 51) << "a click on the right arrow at " << scale;
    }
}

}  // namespace
}  // namespace pimo::desktop

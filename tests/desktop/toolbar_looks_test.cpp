// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar's fifteen buttons in every look a button can take, on an
// 800 x 600 screen and on a 4K projector: a disabled button shows its own
// picture greyed on the toolbar's face, the same way for every button, and
// drawn at the screen's resolution. The looks are left as a table in the
// screenshot folder, a row each, to be looked at.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "desktop/views/toolbar_view.h"
#include "desktop_test_support.h"
#include "running_program.h"

namespace pimo::desktop {
namespace {

struct Look {
    bool enabled;
    bool pressed;
    const char* name;
};

constexpr std::array<Look, 4> kLooks{{
    {true, false, "enabled"},
    {false, false, "disabled"},
    {true, true, "enabled, pressed"},
    {false, true, "disabled, pressed"},
}};

constexpr int kTolerance = 2;  // levels of a colour channel, for the painters' rounding

bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Where, in `shown`, the face with `picture` laid on it at that place shows
// pixel for pixel, over the whole of `shown`; nothing when nowhere.
std::optional<QPoint> placeOnFace(const QImage& shown, const QPixmap& picture, QColor face)
{
    QImage onFace(picture.size(), QImage::Format_RGB32);
    onFace.fill(face);
    QPainter painter(&onFace);
    painter.drawPixmap(QPoint(0, 0), picture);
    painter.end();
    const auto showsAt = [&](QPoint place) {
        const QRect covered(place, onFace.size());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint at(x, y);
                const QRgb expected = covered.contains(at) ? onFace.pixel(at - place) : face.rgb();
                if (!sameColour(shown.pixel(at), expected)) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int top = 0; top + onFace.height() <= shown.height(); ++top) {
        for (int left = 0; left + onFace.width() <= shown.width(); ++left) {
            if (showsAt(QPoint(left, top))) {
                return QPoint(left, top);
            }
        }
    }
    return std::nullopt;
}

int lighterThan(const QImage& shown, QColor face)
{
    int lighter = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            lighter += qGray(shown.pixel(x, y)) > qGray(face.rgb()) + kTolerance ? 1 : 0;
        }
    }
    return lighter;
}

// The rows, one look each with its name before it, one under the other.
void saveTable(const std::vector<QImage>& rows, int barWidth, QSize screen)
{
    const int labelWidth = rows.front().height() * 3;
    QImage table(labelWidth + barWidth, rows.front().height() * static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    table.fill(Qt::white);
    QPainter painter(&table);
    QFont font = painter.font();
    font.setPixelSize(rows.front().height() / 5);
    painter.setFont(font);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int top = static_cast<int>(row) * rows.front().height();
        painter.drawText(QRect(0, top, labelWidth, rows.front().height()), Qt::AlignCenter,
                         QString::fromLatin1(kLooks.at(row).name));
        painter.drawImage(QPoint(labelWidth, top), rows[row],
                          QRect(0, 0, barWidth, rows[row].height()));
    }
    painter.end();
    const QString folder = QStringLiteral(PIMO_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    table.save(folder + QStringLiteral("/toolbar-buttons-%1.png")
                            .arg(QString::fromStdString(testing::screenName(screen))));
}

class ToolbarLooks : public ::testing::TestWithParam<QSize> {};

TEST_P(ToolbarLooks, ShowEveryDisabledPictureGreyedOnTheFaceAtTheScreensResolution)
{
    RunningProgram program(GetParam());
    Toolbar& toolbar = program.canon().Toolbar1;
    ToolbarView& bar = *program.view().toolbar();
    int barWidth = 0;
    std::vector<QImage> rows;
    for (const Look& look : kLooks) {
        for (Button& button : toolbar.Buttons) {
            button.Enabled = look.enabled;
            button.Value = look.pressed ? 1 : 0;
        }
        program.session.settle();
        const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        rows.push_back(shown);
        for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
            const ToolbarButton* widget = bar.buttonWidget(index);
            if (widget == nullptr) {
                continue;  // a separator or the placeholder
            }
            barWidth = std::max(barWidth, widget->geometry().right() + 1 + widget->height() / 4);
            if (look.enabled) {
                continue;
            }
            const Button& button = toolbar.button(index);
            SCOPED_TRACE(button.Key + ", " + look.name);
            ASSERT_FALSE(widget->isEnabled());
            QColor face = widget->palette().color(QPalette::Button);
            // A pressed button's face is darker, inside its sunken bevel.
            const int bevel =
                look.pressed
                    ? std::max(1, static_cast<int>(std::lround(widget->iconSize().width() / 32.0)))
                    : 0;
            if (look.pressed) {
                face = face.darker(110);
            }
            const QImage inside =
                shown.copy(widget->geometry().adjusted(bevel, bevel, -bevel, -bevel));
            const QPixmap greyed = testing::sharedPictures().pixmap(
                {PictureSet::ToolbarIma, button.Image}, QSizeF(widget->iconSize()),
                widget->devicePixelRatioF(), PictureLook::Greyed);
            EXPECT_EQ(lighterThan(inside, face), 0) << "pixels lighter than the face";
            EXPECT_TRUE(placeOnFace(inside, greyed, face).has_value())
                << "the button shows something else than its greyed picture on its face";
        }
    }
    saveTable(rows, barWidth, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolbarLooks,
                         ::testing::Values(QSize(800, 600), QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

}  // namespace
}  // namespace pimo::desktop

// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/help/help_window.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "conditions/help.h"
#include "desktop/help/help_document.h"
#include "desktop/painting/bevel.h"
#include "desktop/painting/windowless_painting.h"

namespace pimo::desktop {

namespace {

// The window's make-up in pixels of the layout, drawn as the dialogs are.
constexpr double kEdge = 3;  // the window's raised border
constexpr double kTitleHeight = 22;
constexpr double kTitleTextInset = 6;
constexpr double kTitleFontPixels = 13;
constexpr double kCloseBoxWidth = 20;
constexpr double kCloseBoxHeight = 18;
// At scale 1 the text starts at 3 + 22 + 4 = 29, four pixels under the title bar.
constexpr double kTextTop = kEdge + kTitleHeight + 4;
constexpr double kTextInset = 6;
constexpr double kButtonWidth = 96;
constexpr double kButtonHeight = 26;
constexpr double kButtonFontPixels = 13;
// The button with an inset above and below it: 26 + 2 × 6 = 38 at scale 1.
constexpr double kFooterHeight = kButtonHeight + 2 * kTextInset;
constexpr double kScrollBarWidth = 16;

const QColor kTitleLeft(0x0a, 0x24, 0x6a);
const QColor kTitleRight(0x3a, 0x6e, 0xa5);

// Rounds to the nearest whole pixel, halves away from zero: 3 at scale 1.5 is 4.5 and gives 5. A
// small length at a small scale can give 0, so callers that need something visible set their own
// minimum.
int scaled(double pixels, double scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

int lineWidth(double scale)
{
    return std::max(1, scaled(1, scale));
}

QFont helpFont(double pixels, double scale, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Qt refuses a pixel size of zero or less, hence the minimum of 1.
    font.setPixelSize(std::max(1, scaled(pixels, scale)));
    font.setBold(bold);
    return font;
}

// Keys the text scrolls with rather than the scene's.
bool isReadingKey(const QKeyEvent& key)
{
    // The keypad flag is dropped so that the arrows and page keys of the numeric pad scroll too.
    // With Ctrl or Alt held, these keys are left to the program.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return modifiers == Qt::NoModifier;
        case Qt::Key_Space:
            return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
        default:
            return false;
    }
}

bool isEscape(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

// The title bar's close box: a small raised button with a cross, sunken while pressed.
class CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("fermerAide"));
        // A click must not take the focus from the text, or the reading keys would stop scrolling
        // it. "Fermer" is set the same way.
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Fermer l’aide (Échap)"));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // The box is not told the scale: it finds it from the height layOutChildren() gave it, so
        // 27 pixels over 18 means 1.5.
        const double scale = height() / kCloseBoxHeight;
        const int line = lineWidth(scale);
        const QRect area = rect();
        const QPalette& colours = palette();
        painter.fillRect(area, colours.color(QPalette::Button));
        const bool down = isDown();
        const QColor lit = colours.color(QPalette::Light);
        const QColor darkest = colours.color(QPalette::Shadow);
        const QColor face = colours.color(QPalette::Midlight);
        const QColor shade = colours.color(QPalette::Mid);
        // Two rings, one inside the other. Both swap their light and dark colours while the box is
        // held down, which makes it look pushed in.
        drawBevel(painter, area, line, down ? darkest : lit, down ? lit : darkest);
        drawBevel(painter, area.adjusted(line, line, -line, -line), line, down ? shade : face,
                  down ? face : shade);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.8 * scale, Qt::SolidLine, Qt::SquareCap));
        // The cross moves right and down by one line while pressed, along with the sunken edge.
        const QPointF centre = QRectF(area).center() + (down ? QPointF(line, line) : QPointF());
        const double arm = 3.6 * scale;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }
};

}  // namespace

// A scroll bar as wide as the layout's scale makes it: the text area lays it
// out at the width it hints.
class HelpScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    void setWidth(int width)
    {
        if (width != width_) {
            width_ = width;
            // Tells the text area that the hint has changed; without it the bar would keep its old
            // width until some other layout.
            updateGeometry();
        }
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        return QSize(width_, QScrollBar::sizeHint().height());
    }

private:
    // The style's own width, until the first setWidth().
    int width_ = QScrollBar::sizeHint().width();
};

HelpText::HelpText(QWidget* parent)
    : QTextBrowser(parent), scrollBar_(new HelpScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("aide"));
    // The text area's own accessor returns a plain QScrollBar, so scrollBar_ keeps the type that
    // setScale() needs.
    setVerticalScrollBar(scrollBar_);
}

bool HelpText::event(QEvent* event)
{
    // Taken before any shortcut of the program can claim them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isReadingKey(key) || isEscape(key)) {
            // Qt sends an accepted override again as an ordinary key press, which is how these
            // keys reach keyPressEvent().
            event->accept();
            return true;
        }
    }
    return QTextBrowser::event(event);
}

void HelpText::setScale(double scale)
{
    scrollBar_->setWidth(scaled(kScrollBarWidth, scale));
}

void HelpText::keyPressEvent(QKeyEvent* event)
{
    if (isEscape(*event)) {
        event->accept();
        Q_EMIT closeRequested();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

HelpWindow::HelpWindow(PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent),
      pictures_(&pictures),
      text_(new HelpText(this)),
      closeBox_(new CloseBox(this)),
      closeButton_(new QPushButton(QStringLiteral("Fermer"), this))
{
    setObjectName(QStringLiteral("Aide"));
    // Qt then clears nothing behind the window, so paintEvent() must cover its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    closeButton_->setObjectName(QStringLiteral("fermer"));
    closeButton_->setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so that showing the parent does not bring the help up with it; sync()
    // alone decides when it shows.
    QWidget::hide();
    // The three ways to close only emit the signal. The window stays up until sync() finds
    // helpShown false.
    connect(text_, &HelpText::closeRequested, this, &HelpWindow::closeRequested);
    connect(closeBox_, &QAbstractButton::clicked, this, &HelpWindow::closeRequested);
    connect(closeButton_, &QPushButton::clicked, this, &HelpWindow::closeRequested);
}

// Brings the window in line with the core: place and scale first, then the text, then showing. The
// text comes after the layout because its lines wrap at the width the text area has by then. While
// the help is hidden nothing is followed, and the next sync() that shows it catches up.
void HelpWindow::sync(const Canon& canon, const Viewport& viewport)
{
    if (!canon.helpShown) {
        hideHelp();
        return;
    }
    const HelpPlace help = helpPlace(canon);
    const QRect place = viewport.deviceRect(help.left, help.top, help.width, help.height);
    // The scale is compared as well as the place: rounding can leave the rectangle unchanged while
    // fonts and lengths inside it differ.
    if (place != geometry() || viewport.scale() != scale_) {
        scale_ = viewport.scale();
        setGeometry(place);
        layOutChildren();
        update();
    }
    writeText();
    showHelp();
}

void HelpWindow::showHelp()
{
    // sync() comes here each time the help is shown; returning early keeps it from taking the
    // focus again and from overwriting focusBefore_.
    if (!isHidden()) {
        return;
    }
    // Noted before the text takes the focus, or it would name the help itself.
    focusBefore_ = QApplication::focusWidget();
    QWidget::show();
    raise();
    text_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::hideHelp()
{
    if (isHidden()) {
        return;
    }
    // The focus goes back where it was, so that the scene's keys reach it again.
    QWidget* focus = QApplication::focusWidget();
    // If the focus is already outside the help, it is left where it is.
    if (isAncestorOf(focus)) {
        focus->clearFocus();
        // focusBefore_ is a QPointer, so it is null if that widget was destroyed while the help
        // was up, as well as when nothing had the focus.
        if (focusBefore_ != nullptr) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::hide();
}

void HelpWindow::writeText()
{
    const qreal ratio = devicePixelRatioF();
    // Both remembered values start at 0, so the first call writes the text. Later calls return
    // here unless the scale or the device's pixel ratio has changed, as when the window moves to
    // another screen.
    if (writtenScale_ == scale_ && writtenPixelRatio_ == ratio) {
        return;
    }
    writtenScale_ = scale_;
    writtenPixelRatio_ = ratio;
    // The reader stays at the same place in the text, which grows or shrinks as a whole.
    QScrollBar& bar = *text_->verticalScrollBar();
    // The place is kept as a fraction because the range changes with the text: 300 of 1200 is
    // 0.25, which becomes 450 once the range is 1800. It is 0 when there was nothing to scroll.
    const double readTo = bar.maximum() > 0 ? static_cast<double>(bar.value()) / bar.maximum() : 0;
    writeHelp(*text_->document(), *pictures_, scale_, ratio);
    // The text went in at the cursor, which would take the view to its end.
    text_->setTextCursor(QTextCursor(text_->document()));
    bar.setValue(static_cast<int>(std::lround(readTo * bar.maximum())));
}

// Works from scale_ and the window's current size, so both must be set before it is called. At
// scale 1 in a window 400 wide, the close box starts at 400 - 3 - 22 = 375 and ends at 395, two
// pixels inside the border.
void HelpWindow::layOutChildren()
{
    const double s = scale_;
    const int w = width();
    const int h = height();
    const int edge = scaled(kEdge, s);
    closeBox_->setGeometry(w - edge - scaled(2 + kCloseBoxWidth, s), edge + scaled(2, s),
                           scaled(kCloseBoxWidth, s), scaled(kCloseBoxHeight, s));
    const int inset = scaled(kTextInset, s);
    const int textTop = scaled(kTextTop, s);
    text_->setScale(s);
    // With a height of 300 at scale 1, the text ends at 300 - 38 = 262 and the button starts at
    // 268, which leaves one inset between them.
    text_->setGeometry(inset, textTop, w - 2 * inset, h - textTop - scaled(kFooterHeight, s));
    closeButton_->setFont(helpFont(kButtonFontPixels, s, false));
    closeButton_->setGeometry(w - inset - scaled(kButtonWidth, s),
                              h - inset - scaled(kButtonHeight, s), scaled(kButtonWidth, s),
                              scaled(kButtonHeight, s));
}

void HelpWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const double s = scale_;
    const int line = lineWidth(s);
    const QRect area = rect();
    const QPalette& colours = palette();
    painter.fillRect(area, colours.color(QPalette::Window));
    // The two rings take two lines of the border's three pixels at scale 1; the third keeps the
    // window's colour and separates them from the title bar.
    drawBevel(painter, area, line, colours.color(QPalette::Midlight),
              colours.color(QPalette::Shadow));
    drawBevel(painter, area.adjusted(line, line, -line, -line), line,
              colours.color(QPalette::Light), colours.color(QPalette::Mid));

    const int edge = scaled(kEdge, s);
    const QRect title(edge, edge, width() - 2 * edge, scaled(kTitleHeight, s));
    // The gradient's ends are the title bar's own corners, so the colours span its full width
    // whatever the window's size.
    QLinearGradient gradient(title.topLeft(), title.topRight());
    gradient.setColorAt(0, kTitleLeft);
    gradient.setColorAt(1, kTitleRight);
    painter.fillRect(title, gradient);
    painter.setPen(Qt::white);
    painter.setFont(helpFont(kTitleFontPixels, s, true));
    painter.drawText(title.adjusted(scaled(kTitleTextInset, s), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pimo — Aide en ligne"));
}

}  // namespace pimo::desktop

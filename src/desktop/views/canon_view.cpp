// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/canon_view.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include "commands/motion_commands.h"
#include "desktop/painting/font_stand_ins.h"

namespace pimo::desktop {

// Widgets made later stand in front: the title and the scene at the back, then
// the bars. The graph window and the dialogs, made later, are stacked under the
// bars; the help, made later still, stands in front of everything.
CanonView::CanonView(Session& session, PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      pictures_(&pictures),
      windowless_(pictures),
      title_(new QLabel(this)),
      scene_(new SceneWidget(session.canon(), pictures, this)),
      statusBar_(new StatusBarView(session.canon().StatusBar1, pictures, this)),
      toolbar_(new ToolbarView(session.canon().Toolbar1, pictures, this)),
      legend_(session, windowless_, toolbar_)
{
    setObjectName(QStringLiteral("Canon"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    title_->setObjectName(QStringLiteral("Titre"));
    connectEvents();
    connect(&session, &Session::changed, this, &CanonView::sync);
}

// Each event of a control becomes the core's event here, one connection per event.
void CanonView::connectEvents()
{
    Session& session = *session_;
    connect(toolbar_, &ToolbarView::buttonClicked, this,
            [&session](std::size_t index) { session.deliver(ToolbarClick{index}); });
    connect(toolbar_, &ToolbarView::pointerMoved, this,
            [&session] { session.deliver(ToolbarHover{}); });
    connect(statusBar_, &StatusBarView::panelClicked, this,
            [&session](std::size_t index) { session.deliver(PanelClick{index}); });
    connect(scene_, &SceneWidget::scenePointer, this,
            [&session](PointerAction action, QPointF sceneUnits, bool buttonsHeld) {
                session.deliver(ScenePointer{action, static_cast<float>(sceneUnits.x()),
                                             static_cast<float>(sceneUnits.y()), buttonsHeld});
            });
    connect(scene_, &SceneWidget::motionCommand, this,
            [&session](MotionCommand command) { session.deliver(MotionMenu{command}); });
    connect(scene_, &SceneWidget::pointerLost, this,
            [&session] { session.deliver(PointerLost{}); });
    connect(scene_, &SceneWidget::clockCommand, this,
            [&session](ClockCommand command) { session.deliver(ClockChoice{command}); });
    connectHelp();
}

void CanonView::connectDialog(std::size_t index)
{
    Session& session = *session_;
    ParameterDialogView* view = dialogs_.at(index);
    const auto click = [&session, index](DialogButton button) {
        return [&session, index, button] { session.deliver(DialogClick{index, button}); };
    };
    connect(view, &ParameterDialogView::okClicked, this, click(DialogButton::Ok));
    connect(view, &ParameterDialogView::cancelClicked, this, click(DialogButton::Cancel));
    connect(view, &ParameterDialogView::closeBoxClicked, this, click(DialogButton::CloseBox));
    connect(view, &ParameterDialogView::presetClicked, this, [&session, index](std::size_t preset) {
        session.deliver(DialogClick{index, DialogButton::Preset, preset});
    });
    connect(view, &ParameterDialogView::airCheckBoxClicked, this, click(DialogButton::AirCheck));
    connect(view, &ParameterDialogView::airPresetClicked, this, click(DialogButton::AirPreset));
}

// F1 opens and closes the help wherever the focus is (the help panel does
// so through the status bar's click); the help's own keys and buttons close it.
void CanonView::connectHelp()
{
    Session& session = *session_;
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::ApplicationShortcut);
    connect(helpKey, &QShortcut::activated, this, [&session] { session.deliver(HelpToggle{}); });
}

GraphWindowView& CanonView::graphWindow()
{
    if (!graphWindow_) {
        graphWindow_.emplace(session_->canon(), windowless_, this);
        graphWindow_->stackUnder(statusBar_);
        // The dialogs made before it go back in front of it.
        dialogStack_.clear();
    }
    return *graphWindow_;
}

ParameterDialogView* CanonView::dialog(std::size_t index)
{
    if (dialogs_.at(index) == nullptr) {
        dialogs_[index] = new ParameterDialogView(index, *session_, windowless_, this);
        connectDialog(index);
    }
    return dialogs_[index];
}

HelpWindow* CanonView::help()
{
    if (help_ == nullptr) {
        help_ = new HelpWindow(*pictures_, this);
        Session& session = *session_;
        connect(help_, &HelpWindow::closeRequested, this,
                [&session] { session.deliver(HelpClose{}); });
    }
    return help_;
}

void CanonView::paintEvent(QPaintEvent* /*event*/)
{
    // Painted rather than set in the palette, which the bars and dialogs would inherit.
    QPainter(this).fillRect(rect(), qColor(colors::kWindow));
}

void CanonView::setViewport(const Viewport& viewport)
{
    viewport_ = viewport;
    // Every tool tip, the dots' readouts among them, reads at the layout's scale.
    QToolTip::setFont(standInFont(Font{}, viewport.scale()));
    sync();
}

void CanonView::sync()
{
    const Canon& canon = session_->canon();
    const Viewport& viewport = viewport_;

    syncTitle();
    scene_->setGeometry(sceneRect(canon, viewport));
    scene_->sync(viewport.scale());
    if (canon.Graphefond.Visible || graphWindow_) {
        graphWindow().sync(viewport);
    }
    for (std::size_t index = 0; index < dialogs_.size(); ++index) {
        if (canon.dialogs[index].box.Visible || dialogs_[index] != nullptr) {
            dialog(index)->sync(viewport);
        }
    }
    stackDialogs();
    statusBar_->setGeometry(viewport.deviceRect(0, canon.ScaleHeight - canon.StatusBar1.Height,
                                                canon.ScaleWidth, canon.StatusBar1.Height));
    statusBar_->sync(viewport);
    toolbar_->setGeometry(viewport.deviceRect(0, 0, canon.ScaleWidth, canon.Toolbar1.Height));
    toolbar_->sync(viewport);
    legend_.sync(viewport);
    if (canon.helpShown || help_ != nullptr) {
        help()->sync(canon, viewport);
    }
}

void CanonView::syncTitle()
{
    Label& title = session_->canon().Titre;
    // Fonts and palettes are costly to set, and the title seldom changes.
    PaintRecord shown;
    shown.add(Child(&title));
    shown.add(title.Visible);
    shown.add(viewport_.scale());
    if (shown == titleShown_) {
        return;
    }
    titleShown_ = std::move(shown);
    title_->setText(standInText(title.Caption, title.Font));
    title_->setFont(standInFont(title.Font, viewport_.scale()));
    QPalette colours = title_->palette();
    colours.setColor(QPalette::WindowText, qColor(title.ForeColor));
    title_->setPalette(colours);
    // A centred label gets the slack on both sides, so its text stays where the core has it.
    const bool centred = title.Alignment == Alignment::Center;
    title_->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    const double slackLeft = centred ? kLabelSlackTwips : 0;
    title_->setGeometry(viewport_.deviceRect(title.Left - slackLeft, title.Top,
                                             title.Width + slackLeft + kLabelSlackTwips,
                                             title.Height));
    title_->setVisible(title.Visible);
}

// Dialogs open at once overlap; the core says which stands in front. The
// widgets are restacked only when that order changes, and always under the bars.
void CanonView::stackDialogs()
{
    std::vector<ParameterDialogView*> stack;
    std::copy_if(dialogs_.begin(), dialogs_.end(), std::back_inserter(stack),
                 [](const ParameterDialogView* dialog) { return dialog != nullptr; });
    std::stable_sort(stack.begin(), stack.end(),
                     [](const ParameterDialogView* back, const ParameterDialogView* front) {
                         return back->dialog().ZOrder < front->dialog().ZOrder;
                     });
    if (stack == dialogStack_) {
        return;
    }
    dialogStack_ = stack;
    for (ParameterDialogView* dialog : stack) {
        dialog->stackUnder(statusBar_);
    }
}

QRect sceneRect(const Canon& canon, const Viewport& viewport)
{
    return viewport.deviceRect(canon.Fond.Left, canon.Fond.Top, canon.Fond.Width,
                               canon.Fond.Height);
}

void prepareFirstFrame(PictureLibrary& pictures, const Canon& canon, const Viewport& viewport,
                       qreal pixelRatio)
{
    WindowlessPainter windowless(pictures);
    prepareScene(windowless, canon, sceneRect(canon, viewport).size(), pixelRatio);
    prepareToolbarIcons(pictures, canon.Toolbar1, viewport, pixelRatio);
}

}  // namespace pimo::desktop

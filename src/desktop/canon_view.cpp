#include "desktop/canon_view.h"

#include <utility>

#include <QLabel>
#include <QPainter>

#include "commands/toolbar_pointer.h"
#include "desktop/font_stand_ins.h"
#include "range/toolbar_click.h"

namespace pimo::desktop {

namespace {

std::array<ParameterDialogView*, 4> makeDialogs(Session& session, WindowlessPainter& windowless,
                                                QWidget* parent)
{
    std::array<ParameterDialogView*, 4> views{};
    const auto dialogs = parameterDialogs(session.canon());
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        views[i] = new ParameterDialogView(dialogs[i], session, windowless, parent);
    }
    return views;
}

}  // namespace

// Widgets made later stand in front: the title and the scene at the back, then
// the graph window, the dialogs, and the bars in front of everything.
CanonView::CanonView(Session& session, PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      windowless_(pictures),
      title_(new QLabel(this)),
      scene_(new SceneWidget(session.canon(), pictures, this)),
      graphWindow_(session.canon(), windowless_, this),
      dialogs_(makeDialogs(session, windowless_, this)),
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

// Each event of a control reaches its core handler here, one connection per event.
void CanonView::connectEvents()
{
    Session& session = *session_;
    connect(toolbar_, &ToolbarView::buttonClicked, this, [&session](std::size_t index) {
        session.dispatch([index](Application& app) {
            Toolbar1_ButtonClick(app.canon, app.canon.Toolbar1.button(index));
        });
    });
    connect(toolbar_, &ToolbarView::pointerMoved, this, [&session] {
        session.dispatch([](Application& app) { Toolbar1_MouseMove(app.canon.Toolbar1); });
    });
}

void CanonView::paintEvent(QPaintEvent* /*event*/)
{
    // Painted rather than set in the palette, which the bars and dialogs would inherit.
    QPainter(this).fillRect(rect(), qColor(colors::kWindow));
}

void CanonView::setViewport(const Viewport& viewport)
{
    viewport_ = viewport;
    sync();
}

void CanonView::sync()
{
    const Canon& canon = session_->canon();
    const Viewport& viewport = viewport_;

    syncTitle();
    scene_->setGeometry(
        viewport.deviceRect(canon.Fond.Left, canon.Fond.Top, canon.Fond.Width, canon.Fond.Height));
    scene_->sync(viewport.scale());
    graphWindow_.sync(viewport);
    for (ParameterDialogView* dialog : dialogs_) {
        dialog->sync(viewport);
    }
    statusBar_->setGeometry(viewport.deviceRect(0, canon.ScaleHeight - canon.StatusBar1.Height,
                                                canon.ScaleWidth, canon.StatusBar1.Height));
    statusBar_->sync(viewport);
    toolbar_->setGeometry(viewport.deviceRect(0, 0, canon.ScaleWidth, canon.Toolbar1.Height));
    toolbar_->sync(viewport);
    legend_.sync(viewport);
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

}  // namespace pimo::desktop

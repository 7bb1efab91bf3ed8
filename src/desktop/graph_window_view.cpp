#include "desktop/graph_window_view.h"

namespace pimo::desktop {

GraphWindowView::GraphWindowView(const Canon& canon, WindowlessPainter& windowless, QWidget* parent)
    : frame_(new PictureBoxView(
          canon.Graphefond, windowless, parent,
          [&canon](QPainter& painter, WindowlessPainter& with, const UnitMapping& mapping) {
              for (const Image* name : {&canon.xleg, &canon.zleg}) {
                  if (name->Visible) {
                      with.draw(painter, mapping, *name);
                  }
              }
              if (canon.Oleg.Visible) {
                  with.draw(painter, mapping, canon.Oleg);
              }
          })),
      plot_(new PictureBoxView(canon.graph, windowless, frame_))
{
    frame_->setObjectName(QStringLiteral("Graphefond"));
    plot_->setObjectName(QStringLiteral("graph"));
}

void GraphWindowView::sync(const Viewport& viewport)
{
    frame_->sync(viewport);
    plot_->sync(viewport, frame_->insideOrigin());
}

}  // namespace pimo::desktop

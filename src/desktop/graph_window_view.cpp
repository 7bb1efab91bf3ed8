#include "desktop/graph_window_view.h"

namespace pimo::desktop {

GraphWindowView::GraphWindowView(const Canon& canon, WindowlessPainter& windowless, QWidget* parent)
    : frame_(new PictureBoxView(canon.Graphefond, windowless, parent,
                                [&canon] {
                                    std::vector<SceneItem> names;
                                    for (const Image* name : {&canon.xleg, &canon.zleg}) {
                                        if (name->Visible) {
                                            names.emplace_back(name);
                                        }
                                    }
                                    if (canon.Oleg.Visible) {
                                        names.emplace_back(&canon.Oleg);
                                    }
                                    return names;
                                })),
      plot_(new PictureBoxView(canon.graph, windowless, frame_))
{
    frame_->setObjectName(QStringLiteral("Graphefond"));
    plot_->setObjectName(QStringLiteral("graph"));
}

void GraphWindowView::sync(const Viewport& viewport)
{
    frame_->sync(viewport);
    // The plot's place is given relative to the frame's inside origin.
    plot_->sync(viewport, frame_->insideOrigin());
}

}  // namespace pimo::desktop

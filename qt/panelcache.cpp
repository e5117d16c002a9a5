#include "panelcache.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// Far more than one window's looks; a palette or scale change that keeps
// adding looks only ever costs a redraw.
constexpr std::size_t kMaxPanels = 16;

}  // namespace

void PanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device()->devicePixelRatioF();
  const Look look{option->rect.size(), static_cast<quint32>(option->state), option->palette.cacheKey(),
                  ratio, frame->lineWidth};
  auto panel = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.look == look; });
  if (panel == panels_.end()) {
    QPixmap pixmap((QSizeF(look.size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    // Opaque, corners included, so that Qt need not paint the window's
    // background under the field first.
    pixmap.fill(option->palette.color(QPalette::Window));
    QPainter cached(&pixmap);
    QStyleOptionFrame atOrigin(*frame);
    atOrigin.rect.moveTopLeft({0, 0});
    QProxyStyle::drawPrimitive(element, &atOrigin, &cached, widget);
    cached.end();
    if (panels_.size() == kMaxPanels) panels_.erase(panels_.begin());
    panels_.push_back({look, pixmap});
    panel = panels_.end() - 1;
  }
  painter->drawPixmap(option->rect.topLeft(), panel->pixmap);
}

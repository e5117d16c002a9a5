#include "panelcache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

void PanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element != PE_PanelLineEdit || option->rect.isEmpty()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device()->devicePixelRatioF();
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  const QString key = QStringLiteral("radixon-panel-%1x%2-%3-%4-%5-%6-%7")
                          .arg(option->rect.width())
                          .arg(option->rect.height())
                          .arg(static_cast<uint>(option->state))
                          .arg(option->palette.cacheKey())
                          .arg(ratio)
                          .arg(frame ? frame->lineWidth : -1)
                          .arg(static_cast<int>(option->direction));
  QPixmap panel;
  if (!QPixmapCache::find(key, &panel)) {
    panel = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    QPainter cached(&panel);
    if (frame) {
      QStyleOptionFrame copy(*frame);
      copy.rect.moveTopLeft({0, 0});
      QProxyStyle::drawPrimitive(element, &copy, &cached, widget);
    } else {
      QStyleOption copy(*option);
      copy.rect.moveTopLeft({0, 0});
      QProxyStyle::drawPrimitive(element, &copy, &cached, widget);
    }
    cached.end();
    QPixmapCache::insert(key, panel);
  }
  painter->drawPixmap(option->rect.topLeft(), panel);
}

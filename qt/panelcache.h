// A style that draws the frames of line edits from a cache.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <vector>

// Every key press rewrites four to fifteen read-only fields, and Qt repaints
// each field whole: its antialiased rounded frame cost more than all the
// rest of a key press. The frame depends only on the field's size, state
// and palette, so it is drawn once per look and then copied.
class PanelCacheStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // What a frame's look depends on.
  struct Look {
    QSize size;
    quint32 state;
    qint64 palette;
    qreal ratio;
    int lineWidth;
    bool operator==(const Look&) const = default;
  };
  struct Panel {
    Look look;
    QPixmap pixmap;
  };
  // A window has a handful of looks (two field sizes, focused or not), so a
  // short list searched in order beats any hashing.
  mutable std::vector<Panel> panels_;
};

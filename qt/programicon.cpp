#include "programicon.h"

#include "iconpixels.h"

#include <QImage>
#include <QPixmap>

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconRendering& rendering : kIconRenderings) {
    // The image only points at the pixels; the pixmap is a copy in the
    // format the screen draws from.
    const QImage image(reinterpret_cast<const uchar*>(rendering.pixels), rendering.size, rendering.size,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

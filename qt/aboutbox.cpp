#include "aboutbox.h"

#include "about.h"
#include "qtext.h"
#include "texts.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

void ShowQtsAboutBox(QWidget* parent) { QMessageBox::aboutQt(parent, ToQString(texts::kAboutQtButton)); }

QMessageBox* ShowAboutBox(QWidget* parent, AboutQtShower showQt) {
  // As QMessageBox::about builds its box, but opened rather than run, so
  // that nothing waits on it.
  auto* box = new QMessageBox(QMessageBox::NoIcon, ToQString(texts::kAboutTitle), ToQString(AboutText(u"\n")),
                              QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The lines are plain text: nothing in them is markup.
  box->setTextFormat(Qt::PlainText);
  const QIcon icon = parent != nullptr ? parent->windowIcon() : QIcon();
  if (!icon.isNull()) box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
  QPushButton* qtButton = box->addButton(ToQString(texts::kAboutQtButton), QMessageBox::HelpRole);
  qtButton->setObjectName(QStringLiteral("AboutQtButton"));
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  // Qt's box comes once this one has gone: both are over the same window,
  // and Qt's waits for its answer.
  QObject* context = parent != nullptr ? static_cast<QObject*>(parent) : QCoreApplication::instance();
  QObject::connect(box, &QMessageBox::finished, box, [box, qtButton, context, parent, showQt = std::move(showQt)] {
    if (box->clickedButton() != qtButton) return;
    QMetaObject::invokeMethod(context, [parent, showQt] { showQt(parent); }, Qt::QueuedConnection);
  });
  box->open();
  return box;
}

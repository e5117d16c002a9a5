// A worked text's document read back as it is drawn, for the tests of the
// windows that show one: a block's characters in the formats they are
// drawn in, the document's own with those its layout lays over them.
#pragma once

#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>

#include <utility>

// Returns Block's text in stretches of one format each: the document's
// format of each character, merged with the layout's formats over it.
inline QList<std::pair<QString, QTextCharFormat>> DrawnStretches(const QTextBlock& block) {
  const QString text = block.text();
  QList<QTextCharFormat> formats(text.size());
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position() - block.position();
    for (int i = start; i < start + fragment.length(); ++i) formats[i] = fragment.charFormat();
  }
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    for (int i = range.start; i < range.start + range.length && i < text.size(); ++i) formats[i].merge(range.format);
  }
  QList<std::pair<QString, QTextCharFormat>> stretches;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (stretches.isEmpty() || stretches.back().second != formats[i]) stretches.append({QString(), formats[i]});
    stretches.back().first += text[i];
  }
  return stretches;
}

// Returns Block as drawn: each lowered stretch as _{…}, each raised one as
// ^{…}, each bold one as *…*.
inline QString DrawnBlock(const QTextBlock& block) {
  QString line;
  for (const auto& [text, format] : DrawnStretches(block)) {
    // Lowered or raised by an alignment or by a moved baseline.
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript || format.baselineOffset() < 0) {
      line += QStringLiteral("_{%1}").arg(text);
    } else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript || format.baselineOffset() > 0) {
      line += QStringLiteral("^{%1}").arg(text);
    } else if (format.fontWeight() >= QFont::Bold) {
      line += QStringLiteral("*%1*").arg(text);
    } else {
      line += text;
    }
  }
  return line;
}

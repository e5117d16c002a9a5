#include "form.h"

std::u16string CaptionOf(const ControlEntry& entry) {
  if (IsBaseCaption(entry)) return BaseCaption(kFieldBases[static_cast<std::size_t>(entry.field)]);
  return std::u16string(entry.caption);
}

std::u16string AccessibleNameOf(std::span<const ControlEntry> controls, std::size_t index) {
  const ControlKind kind = controls[index].kind;
  const bool named = kind == ControlKind::Input || kind == ControlKind::Expression || kind == ControlKind::BaseList ||
                     kind == ControlKind::ResultField;
  if (!named || index == 0 || controls[index - 1].kind != ControlKind::Caption) return {};
  return CaptionOf(controls[index - 1]);
}

std::u16string AccessibleNameOf(std::size_t index) { return AccessibleNameOf(kControls, index); }

std::u16string BaseItemText(int index) { return FormatInBase(BaseAtListIndex(index), 10).u16(); }

std::u16string ShortcutText(Shortcut shortcut) {
  std::u16string text;
  if (shortcut.ctrl) text += u"Ctrl+";
  if (shortcut.shift) text += u"Shift+";
  if (shortcut.functionKey != 0) {
    text += u'F';
    text += FormatInBase(static_cast<Value>(shortcut.functionKey), 10).u16();
  } else if (shortcut.letter != 0) {
    text += shortcut.letter;
  }
  return text;
}

std::u16string SingleLine(std::u16string_view text) {
  std::u16string kept(text);
  std::erase_if(kept, DroppedFromInput);
  return kept;
}

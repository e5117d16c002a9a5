#include "layout.h"

#include <algorithm>

namespace {

constexpr int kRowStep = 24;

// The right column: Label7 to Label21 and Edit1 to Edit15, one row per base.
constexpr ControlSpec RightCaption(int row) {
  const bool twoDigits = row + kMinRadix >= 10;
  // Label11 sits one pixel lower than its row, as the form was drawn.
  const int y = row == 4 ? 105 : 8 + kRowStep * row;
  return {{}, 1207 + row, ControlKind::Caption, {twoDigits ? 282 : 288, y, twoDigits ? 27 : 21, 13}, row};
}

constexpr ControlSpec RightField(int row) {
  return {{}, kFirstFieldId + row, ControlKind::ResultField, {320, 8 + kRowStep * row, 193, 21}, row};
}

}  // namespace

const std::array<ControlSpec, kControlCount> kControls = [] {
  std::array<ControlSpec, kControlCount> controls{{
      {L"LabeledEdit1Label", 1003, ControlKind::Caption, {8, 96, 77, 13}},
      {L"LabeledEdit1", kInputId, ControlKind::Input, {8, 112, 145, 21}},
      {L"Label1", 1201, ControlKind::Caption, {8, 24, 98, 13}},
      {L"ComboBox1", kBaseListId, ControlKind::BaseList, {8, 40, 145, 21}},
  }};
  constexpr std::wstring_view labelNames[] = {L"Label7", L"Label8", L"Label9", L"Label10", L"Label11",
                                              L"Label12", L"Label13", L"Label14", L"Label15", L"Label16",
                                              L"Label17", L"Label18", L"Label19", L"Label20", L"Label21"};
  constexpr std::wstring_view fieldNames[] = {L"Edit1", L"Edit2", L"Edit3", L"Edit4", L"Edit5",
                                              L"Edit6", L"Edit7", L"Edit8", L"Edit9", L"Edit10",
                                              L"Edit11", L"Edit12", L"Edit13", L"Edit14", L"Edit15"};
  std::size_t next = 4;
  for (int row = 0; row < 15; ++row) {
    controls[next] = RightCaption(row);
    controls[next++].name = labelNames[row];
    controls[next] = RightField(row);
    controls[next++].name = fieldNames[row];
  }
  const ControlSpec left[] = {
      {L"Label3", 1203, ControlKind::Caption, {8, 224, 21, 13}, 15},
      {L"Edit16", kFirstFieldId + 15, ControlKind::ResultField, {40, 224, 193, 21}, 15},
      {L"Label4", 1204, ControlKind::Caption, {8, 256, 21, 13}, 16},
      {L"Edit17", kFirstFieldId + 16, ControlKind::ResultField, {40, 256, 193, 21}, 16},
      {L"Label5", 1205, ControlKind::Caption, {2, 288, 27, 13}, 17},
      {L"Edit18", kFirstFieldId + 17, ControlKind::ResultField, {40, 288, 193, 21}, 17},
      {L"Label6", 1206, ControlKind::Caption, {2, 320, 27, 13}, 18},
      {L"Edit19", kFirstFieldId + 18, ControlKind::ResultField, {40, 320, 193, 21}, 18},
      {L"Label22", kWarningId, ControlKind::Warning, {8, 140, 225, 45}},
      {L"Label2", kLabel2Id, ControlKind::Text, {8, 192, 159, 13}},
  };
  for (const ControlSpec& entry : left) controls[next++] = entry;
  return controls;
}();

std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept {
  std::array<Rect, kControlCount> rects;
  std::transform(kControls.begin(), kControls.end(), rects.begin(),
                 [dpi](const ControlSpec& entry) { return ScaleForDpi(entry.rect, dpi); });
  return rects;
}

std::size_t ControlIndex(std::wstring_view name) noexcept {
  const auto found = std::find_if(kControls.begin(), kControls.end(),
                                  [name](const ControlSpec& entry) { return entry.name == name; });
  return static_cast<std::size_t>(found - kControls.begin());
}

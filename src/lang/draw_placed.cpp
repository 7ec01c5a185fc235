#include "lang/edition_profile.h"
#include "platform/graphics/graphics.h"

void DrawPlaced(const Placement& where, const char* cp437Text) {
  if (cp437Text == nullptr) return;
  // Set every time: a left placement must not take over a justification
  // some earlier screen left behind.
  const int horizontal = where.align == Align::kCentre  ? kCenterText
                         : where.align == Align::kRight ? kRightText
                                                        : kLeftText;
  SetTextJustify(horizontal, kTopText);
  OutTextXY(where.x, where.y, cp437Text);
  SetTextJustify(kLeftText, kTopText);
}

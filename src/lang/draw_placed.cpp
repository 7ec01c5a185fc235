#include "bgi/graphics.h"
#include "lang/edition_profile.h"

void DrawPlaced(const Placement& where, const char* cp437Text) {
  if (cp437Text == nullptr) return;
  // Set every time: a left placement must not take over a justification
  // some earlier screen left behind.
  const int horizontal = where.align == Align::kCentre  ? graphics::kCenterText
                         : where.align == Align::kRight ? graphics::kRightText
                                                        : graphics::kLeftText;
  graphics::SetTextJustify(horizontal, graphics::kTopText);
  graphics::OutTextXY(where.x, where.y, cp437Text);
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
}

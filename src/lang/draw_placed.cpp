#include "lang/edition_profile.h"
#include "platform/graphics/graphics.h"

void DrawPlaced(const Placement& where, const char* cp437Text) {
  if (cp437Text == nullptr) return;
  if (where.align == Align::kLeft) {
    OutTextXY(where.x, where.y, cp437Text);
    return;
  }
  SetTextJustify(where.align == Align::kCentre ? kCenterText : kRightText, kTopText);
  OutTextXY(where.x, where.y, cp437Text);
  SetTextJustify(kLeftText, kTopText);
}

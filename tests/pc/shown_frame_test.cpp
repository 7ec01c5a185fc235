/*
 * Feeds small RGB frames to TakeFrame and checks which rows and columns it reports as changed
 * against the frame it took before. Each test keeps one ShownFrame across several calls, so the
 * order of the calls matters: the first sets the baseline, and later ones are compared with it and
 * then replace it. FrameOf wraps a byte buffer as a composed frame, and Paint alters one row of
 * it.
 */
#include "host/player/shown_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using platform::ChangedRows;
using platform::ComposedFrame;
using platform::ShownFrame;
using platform::TakeFrame;

constexpr int kWidth = 4, kHeight = 6;

// The frame borrows the vector's bytes, so the vector must outlive its use. By default the range
// names all six rows, leaving TakeFrame to find the differences itself.
ComposedFrame FrameOf(const std::vector<uint8_t>& rgb, int first = 0, int last = kHeight - 1) {
  ComposedFrame f;
  f.width = kWidth;
  f.height = kHeight;
  f.rgb = rgb.data();
  f.firstChangedRow = first;
  f.lastChangedRow = last;
  return f;
}

void Paint(std::vector<uint8_t>& rgb, int row, uint8_t value) {
  for (int i = 0; i < kWidth * 3; ++i) rgb[row * kWidth * 3 + i] = value;
}

TEST(ShownFrame, TheFirstFrameIsWholeThenOnlyTheRowsThatDifferCount) {
  ShownFrame shown;
  std::vector<uint8_t> rgb(kWidth * kHeight * 3, 0);
  EXPECT_TRUE(TakeFrame(shown, FrameOf(rgb)).whole);

  const ChangedRows same = TakeFrame(shown, FrameOf(rgb));
  EXPECT_FALSE(same.whole);
  // A negative first row means nothing changed.
  EXPECT_LT(same.first, 0);

  Paint(rgb, 1, 9);
  Paint(rgb, 4, 9);
  const ChangedRows two = TakeFrame(shown, FrameOf(rgb));
  EXPECT_EQ(two.first, 1);
  EXPECT_EQ(two.last, 4);
  EXPECT_EQ(shown.rgb, rgb);  // the shown frame follows
}

// The changed columns span every row's differing pixels, whichever of a
// pixel's three bytes differs (a change of green alone counts).
TEST(ShownFrame, TheChangedColumnsSpanTheDifferingPixelsOfEveryRow) {
  // The last pair has its columns in falling order: row 0 differs at column 2 and row 5 at column
  // 1, so the span 1 to 2 needs both ends widened.
  const struct {
    int row, column, byte;
  } kChanges[][2] = {
      {{2, 1, 1}, {3, 1, 1}},
      {{1, 0, 0}, {1, kWidth - 1, 2}},
      {{0, 2, 2}, {kHeight - 1, 1, 0}},
  };
  for (const auto& changes : kChanges) {
    ShownFrame shown;
    std::vector<uint8_t> rgb(kWidth * kHeight * 3, 0);
    TakeFrame(shown, FrameOf(rgb));
    int leftmost = kWidth, rightmost = -1;
    for (const auto& c : changes) {
      rgb[(c.row * kWidth + c.column) * 3 + c.byte] = 1;
      leftmost = std::min(leftmost, c.column);
      rightmost = std::max(rightmost, c.column);
    }
    const ChangedRows changed = TakeFrame(shown, FrameOf(rgb));
    SCOPED_TRACE(testing::Message() << "first change at column " << changes[0].column);
    EXPECT_EQ(changed.firstColumn, leftmost);
    EXPECT_EQ(changed.lastColumn, rightmost);
    EXPECT_EQ(shown.rgb, rgb);
  }
}

TEST(ShownFrame, RowsOutsideTheComposedRangeAreNotCompared) {
  ShownFrame shown;
  std::vector<uint8_t> rgb(kWidth * kHeight * 3, 0);
  TakeFrame(shown, FrameOf(rgb));
  Paint(rgb, 0, 5);  // outside the range the compositor names
  Paint(rgb, 3, 5);
  const ChangedRows changed = TakeFrame(shown, FrameOf(rgb, 2, 5));
  EXPECT_EQ(changed.first, 3);
  EXPECT_EQ(changed.last, 3);
}

TEST(ShownFrame, AFrameOfAnotherSizeOrAForgottenOneIsWhole) {
  ShownFrame shown;
  std::vector<uint8_t> rgb(kWidth * kHeight * 3, 0);
  TakeFrame(shown, FrameOf(rgb));
  ComposedFrame taller = FrameOf(rgb);
  // One row fewer at the same width: a different height alone makes the frame whole.
  taller.height = kHeight - 1;
  EXPECT_TRUE(TakeFrame(shown, taller).whole);
  platform::ForgetFrame(shown);
  EXPECT_TRUE(TakeFrame(shown, FrameOf(rgb)).whole);
}

}  // namespace

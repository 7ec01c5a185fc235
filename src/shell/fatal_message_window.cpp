#include "shell/fatal_message_window.h"

#include <algorithm>
#include <string_view>

#include "bgi/graphics.h"
#include "pc/power_switch.h"
#include "pc/services/folders_tried.h"
#include "pc/services/input_waits.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"

namespace {

constexpr int kMostLines = 6;
constexpr int kTextRoom = 620;  // pixels of a line, within the 640 of the screen
constexpr int kButtonTop = 400;

struct WindowLines {
  const char* text[kMostLines];
  int count = 0;
  void Add(const char* line) {
    if (line && line[0] != '\0' && count < kMostLines) text[count++] = line;
  }
};

// The largest size of the small font (up to the game's usual 6) at which
// every line fits.
void ChooseTextSize(const WindowLines& lines) {
  for (int size = 6; size >= 1; --size) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
    int widest = 0;
    for (int i = 0; i < lines.count; ++i)
      widest = std::max(widest, graphics::TextWidth(lines.text[i]));
    if (widest <= kTextRoom) return;
  }
}

void DrawLines(const WindowLines& lines) {
  graphics::SetBkColor(1);
  graphics::ClearDevice();
  graphics::SetColor(15);
  ChooseTextSize(lines);
  graphics::SetTextJustify(graphics::kCenterText, graphics::kTopText);
  const int step = graphics::TextHeight("H") * 2;
  int y = std::max(16, (kButtonTop - step * lines.count) / 2);
  for (int i = 0; i < lines.count; ++i, y += step) graphics::OutTextXY(320, y, lines.text[i]);
  // "OK" is the same word in every edition's language on a button.
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::Bar(280, kButtonTop, 360, kButtonTop + 32);
  graphics::SetColor(0);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::OutTextXY(320, kButtonTop + 8, "OK");
}

void DrawButtonFocus() {
  graphics::SetColor(15);
  graphics::Line(278, kButtonTop - 2, 362, kButtonTop - 2);
  graphics::Line(278, kButtonTop + 34, 362, kButtonTop + 34);
  graphics::Line(278, kButtonTop - 2, 278, kButtonTop + 34);
  graphics::Line(362, kButtonTop - 2, 362, kButtonTop + 34);
}

// A key (taken) or a click (its release awaited) closes the window; the
// button, the only one, has the focus ring from the start.
void WaitForDismissal() {
  DrawButtonFocus();
  MouseShow();
  if (WaitForKeyOrButtons().keyWaiting) {
    ReadKeyChar();
  } else {
    WaitForButtonsUp();
  }
  MouseHide();
}

}  // namespace

void ShowFatalMessageWindow(int exitCode, MessageId first, MessageId second, bool foldersTried) {
  platform::SetPowerOffExitCode(exitCode);
  WindowLines lines;
  lines.Add(Text(first));
  if (second != kMessageCount) lines.Add(Text(second));
  char current[kFolderCapacity];
  char installed[kFolderCapacity];
  if (foldersTried) {
    PictureFoldersTried(current, installed);
    lines.Add(Text(MSG_LOOKED_IN));
    lines.Add(current);
    lines.Add(installed);
  }
  graphics::RegisterBGIdriver();
  graphics::RegisterBGIfont(graphics::kSmallFont);
  graphics::SetGraphWindowTitle(Text(TITLE_WORD));
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, " ");
  DrawLines(lines);
  WaitForDismissal();
  graphics::CloseGraph();
}

// Every text the player can see, by message id. The texts themselves are in
// the edition catalogues (message_catalogue.h).
#pragma once

#include <cstdint>

enum MessageId : uint8_t {
  // Start-up messages (text screen).
  MSG_NEED_286,
  MSG_NEED_VGA,
  MSG_NEED_MOUSE,
  MSG_NEED_MOUSE_2,
  MSG_NO_MEMORY,
  MSG_NO_IMAGES_1,
  MSG_NO_IMAGES_2,
  // Colour-scheme questions.
  MSG_RESTORE_COLOURS,
  MSG_SAVE_COLOURS,
  // Title and main menu.
  TITLE_WORD,
  MSG_CREDIT,
  MSG_AUTHOR,
  MSG_DATE,
  MSG_MENU_PLAY,
  MSG_MENU_LEVEL,
  MSG_MENU_COLOURS,
  MSG_MENU_RECORDS,
  MSG_MENU_EXIT,
  // Leave-game box.
  MSG_LEAVE_1,
  MSG_LEAVE_2,
  MSG_LEAVE_3,
  MSG_LEAVE_4,
  // New-record box.
  MSG_CONGRATS,
  MSG_BEATEN,
  MSG_FOR_LEVEL,
  MSG_FOR_LEVEL_END,
  MSG_ASK_NAME,
  MSG_NEWREC_HEAD,
  // Level screen.
  MSG_LEVEL_PROMPT,
  MSG_LEVEL_WORD,
  MSG_LEVEL_MINES,
  MSG_LEVEL_CUSTOM,
  // Custom board.
  MSG_CUR_WIDTH,
  MSG_ASK_WIDTH,
  MSG_CUR_HEIGHT,
  MSG_ASK_HEIGHT,
  MSG_ASK_MINES,
  // Best-times screen.
  MSG_RECORDS_TITLE,
  MSG_RECORDS_HEAD_NAME,
  MSG_RECORDS_HEAD_TIME,
  // Colour editor.
  MSG_COLOUR_TITLE,
  MSG_COLOUR_HINT,
  MSG_COLOUR_BACK,
  MSG_INPUT,
  MSG_RED,
  MSG_GREEN,
  MSG_BLUE,
  MSG_BRIGHTNESS,
  MSG_ELEMENT_1,
  MSG_ELEMENT_2,
  MSG_ELEMENT_3,
  MSG_ELEMENT_4,
  MSG_ELEMENT_5,
  MSG_ELEMENT_6,
  MSG_ELEMENT_7,
  MSG_ELEMENT_8,
  MSG_ELEMENT_9,
  MSG_ELEMENT_10,
  MSG_ELEMENT_11,
  MSG_ELEMENT_12,
  MSG_ELEMENT_13,
  MSG_ELEMENT_14,
  MSG_ELEMENT_15,
  // The start-up message's window, and the command line's help.
  MSG_LOOKED_IN,
  MSG_USAGE,
  MSG_USAGE_ABOUT,
  MSG_USAGE_HELP,
  MSG_USAGE_VERSION,
  // The browser page's own words (the page shows them; the game never does).
  // They stay last: IsPageMessage tells them by their place.
  MSG_PAGE_ENDED,
  MSG_PAGE_AGAIN,
  MSG_PAGE_FULL_SCREEN,
  MSG_PAGE_DOWNLOAD,
  MSG_PAGE_UPLOAD,
  MSG_PAGE_HOME,
  MSG_PAGE_SCREEN,
  MSG_PAGE_BAR,
  MSG_PAGE_KEYBOARD,
  MSG_PAGE_TOUCH_HELP,
  MSG_PAGE_CLOSE,
  MSG_PAGE_NO_STORAGE,
  MSG_PAGE_NOT_KEPT,
  MSG_PAGE_TAKEN_SETTINGS,
  MSG_PAGE_TAKEN_COLOURS,
  MSG_PAGE_TAKEN_BEST_TIMES,
  MSG_PAGE_NOT_A_SAVED_FILE,
  MSG_PAGE_WRONG_SIZE,
  MSG_PAGE_UNPLAYABLE_SETTINGS,
  MSG_PAGE_BRIGHT_COLOURS,
  MSG_PAGE_DAMAGED_BEST_TIME,
  MSG_PAGE_NO_PLACE,
  MSG_PAGE_UNREADABLE,
  kMessageCount
};

// A text of the page's, written in UTF-8 as the browser shows it and never
// drawn by the game: no code page 437 form of it goes into a program.
constexpr bool IsPageMessage(MessageId id) {
  return id >= MSG_PAGE_ENDED && id < kMessageCount;
}

// The text of a message in the built edition, as code page 437 bytes, or
// nullptr when the edition has no such text (it then draws, prints and
// appends nothing).
const char* Text(MessageId id);

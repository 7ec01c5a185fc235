// The English texts as written, in UTF-8. Only their code page 437 form,
// made while compiling, goes into a program.
#pragma once

#include "lang/message_catalogue.h"

namespace lang {

// clang-format off
inline constexpr CatalogueEntry kEnglishTexts[] = {
    // Start-up messages, on the text screen before graphics start.
    {MSG_NEED_286, "This program requires a 80286 processor or higher."},
    {MSG_NEED_VGA, "This program requires a VGA-compatible video device."},
    {MSG_NEED_MOUSE, "This program requires a mouse and its corresponding device driver."},
    {MSG_NEED_MOUSE_2, kAbsent},
    {MSG_NO_MEMORY, "There is not enough available memory."},
    {MSG_NO_IMAGES_1, "Cannot find necessary .DSS files. Make sure the current directory is set"},
    {MSG_NO_IMAGES_2, "properly."},
    // Colour-scheme questions at start-up and at exit.
    {MSG_RESTORE_COLOURS, "Do you want to recover saved colour combination? (Y/N)"},
    {MSG_SAVE_COLOURS, "Do you want to save the new colour combination? (Y/N)"},
    // Title and main menu.
    {TITLE_WORD, "Zandovelix"},
    {MSG_CREDIT, "Programming, design and translation by "},
    {MSG_AUTHOR, "Tovan Quirl"},
    {MSG_DATE, "AUGUST 1999"},
    {MSG_MENU_PLAY, "P: Play the game"},
    {MSG_MENU_LEVEL, "S: Select dificulty level"},
    {MSG_MENU_COLOURS, "C: Select playing field colours"},
    {MSG_MENU_RECORDS, "B: The best records"},
    {MSG_MENU_EXIT, "E: Exit this program"},
    // Leave-game box.
    {MSG_LEAVE_1, "Are you sure you want to leave"},
    {MSG_LEAVE_2, "this game?"},
    {MSG_LEAVE_3, "left mouse button or Y key  leaves"},
    {MSG_LEAVE_4, "right mouse button or N key  resumes"},
    // New-record box.
    {MSG_CONGRATS, "Congratulations!"},
    {MSG_BEATEN, "You have beaten the best record"},
    {MSG_FOR_LEVEL, "for level "},
    {MSG_FOR_LEVEL_END, "!"},
    {MSG_ASK_NAME, "Please, input your name:"},
    {MSG_NEWREC_HEAD, "Lv.Name                       Time"},
    // Level screen.
    {MSG_LEVEL_PROMPT, "Press the corresponding key or click on the option you want"},
    {MSG_LEVEL_WORD, "Level "},
    {MSG_LEVEL_MINES, " mines"},
    {MSG_LEVEL_CUSTOM, "P - Personalizes"},
    // Custom board.
    {MSG_CUR_WIDTH, "Current horizontal size is: "},
    {MSG_ASK_WIDTH, "Please, input new size (from 10 to 39):"},
    {MSG_CUR_HEIGHT, "Current vertical size is: "},
    {MSG_ASK_HEIGHT, "Please, input new size (from 10 to 27):"},
    {MSG_ASK_MINES, "Please, input number of mines (from 10 to "},
    // Best-times screen.
    {MSG_RECORDS_TITLE, "The fastest players"},
    {MSG_RECORDS_HEAD_NAME, "Lv.Name"},
    {MSG_RECORDS_HEAD_TIME, " Time "},
    // Colour editor.
    {MSG_COLOUR_TITLE, "Colour selection"},
    {MSG_COLOUR_HINT, "Click on the element you want to configure"},
    {MSG_COLOUR_BACK, "Press right mouse button or ESC key to return"},
    {MSG_INPUT, "Input "},
    {MSG_RED, "red"},
    {MSG_GREEN, "green"},
    {MSG_BLUE, "blue"},
    {MSG_BRIGHTNESS, " component brightness (from 0 to 63): "},
    // Colour editor elements; the first character selects the element.
    {MSG_ELEMENT_1, "A. Screen background"},
    {MSG_ELEMENT_2, "1. Number 1"},
    {MSG_ELEMENT_3, "2. Number 2"},
    {MSG_ELEMENT_4, "3. Number 3"},
    {MSG_ELEMENT_5, "4. Number 4"},
    {MSG_ELEMENT_6, "5. Number 5"},
    {MSG_ELEMENT_7, "6. Number 6"},
    {MSG_ELEMENT_8, "B. Playing field backgr."},
    {MSG_ELEMENT_9, "C. Square edges colour"},
    {MSG_ELEMENT_10, "7. Number 7"},
    {MSG_ELEMENT_11, "8. Number 8"},
    {MSG_ELEMENT_12, "D. Mines colour"},
    {MSG_ELEMENT_13, "E. Squares colour"},
    {MSG_ELEMENT_14, "F. Mines/Time numbers"},
    {MSG_ELEMENT_15, "G. Mouse pointer"},
    // The message window of a start-up message, under the lines: the folders
    // where the pictures were looked for follow this.
    {MSG_LOOKED_IN, "Looked for them in:"},
    // --help (the command and its options follow the first).
    {MSG_USAGE, "Usage:"},
    {MSG_USAGE_ABOUT, "A mine-clearing game for the mouse. It opens a window; other arguments are ignored."},
    {MSG_USAGE_HELP, "show this help"},
    {MSG_USAGE_VERSION, "show the version"},
    // The browser page's own words, around the game's picture.
    {MSG_PAGE_ENDED, "The game has ended."},
    {MSG_PAGE_AGAIN, "Play again"},
    {MSG_PAGE_FULL_SCREEN, "Full screen"},
    {MSG_PAGE_DOWNLOAD, "Download saved files"},
    {MSG_PAGE_UPLOAD, "Upload saved files"},
    {MSG_PAGE_HOME, "All editions"},
    {MSG_PAGE_SCREEN, "Game screen"},
    {MSG_PAGE_BAR, "Page controls"},
    {MSG_PAGE_KEYBOARD, "Keyboard"},
    {MSG_PAGE_TOUCH_HELP, "Tap: left button. Hold: right button (a flag; no, back). Double tap on a number: both buttons. Two fingers: zoom and move. Keyboard: type a name or a number."},
    // The page's lines about the saved files; the page fills in {file} (an
    // uploaded file's name), {saved}, {size}, {wanted}, {level} and {why}.
    {MSG_PAGE_CLOSE, "Close"},
    {MSG_PAGE_NO_STORAGE, "Best times and settings will not be kept: this browser keeps no data for this page."},
    {MSG_PAGE_NOT_KEPT, "The saved files could not be kept ({why}): best times and settings of this visit will be lost when the page closes."},
    {MSG_PAGE_TAKEN_SETTINGS, "“{file}” was taken as NIVELL, the board settings."},
    {MSG_PAGE_TAKEN_COLOURS, "“{file}” was taken as COLORS, the colour scheme."},
    {MSG_PAGE_TAKEN_BEST_TIMES, "“{file}” was taken as ALTES, the best times; the faster time of each level stays."},
    {MSG_PAGE_NOT_A_SAVED_FILE, "“{file}” was not taken: only NIVELL, COLORS and ALTES can be uploaded."},
    {MSG_PAGE_WRONG_SIZE, "“{file}” was not taken: it holds {size} bytes, and {saved} holds exactly {wanted}."},
    {MSG_PAGE_UNPLAYABLE_SETTINGS, "“{file}” was not taken: it holds no board the game can play."},
    {MSG_PAGE_BRIGHT_COLOURS, "“{file}” was not taken: its colour intensities go beyond 63."},
    {MSG_PAGE_DAMAGED_BEST_TIME, "“{file}” was not taken: its entry for level {level} is damaged."},
    {MSG_PAGE_NO_PLACE, "“{file}” was not taken: this browser keeps no data for this page."},
    {MSG_PAGE_UNREADABLE, "“{file}” could not be read."},
};
// clang-format on

}  // namespace lang

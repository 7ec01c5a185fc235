// Lines made of catalogue texts and numbers, drawn or printed as one text.
// Each is built here only, as code page 437 bytes; an absent text adds
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "lang/message_id.h"

// Title screen: the credit followed by the author's name.
std::string CreditLine();

// New-record box: "for level C!" for level 3 (levels 1-10 are A-J).
std::string RecordLevelLine(int level);

// Level screen: "Level C - 32 x 23, 145 mines", sizes right-aligned in 2
// characters and the mine count in 3.
std::string LevelLine(int level, int width, int height, int mines);

// Custom board: the current width or height right-aligned in 2 characters,
// and the mine prompt ending in the largest count right-aligned in 4 and "):".
std::string CurrentWidthLine(int width);
std::string CurrentHeightLine(int height);
std::string MinesPrompt(int largestCount);

// Colour editor: "Input red component brightness (from 0 to 63): ".
enum class ColourComponent : uint8_t { kRed, kGreen, kBlue };
std::string BrightnessPrompt(ColourComponent component);

// A fatal start-up message on the text screen: the first text as one line,
// then the second as another when it is given (not kMessageCount) and the
// edition has it.
void WriteStartUpMessage(MessageId first, MessageId second = kMessageCount);

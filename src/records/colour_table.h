// The sixteen colours of the playing screen and the colour editor.
#pragma once

#include <cstdint>

struct ColourEntry {
  uint8_t red, green, blue;  // 6-bit intensities, 0-63
};

// The one colour table of the run: built-in values, possibly replaced from the
// colour-scheme file, edited entry by entry by the colour editor.
extern ColourEntry ColourTable[16];
extern const ColourEntry kBuiltInColourTable[16];

void ResetColourTable();  // back to the built-in values

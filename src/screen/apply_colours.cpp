/*
 * Maps each of sixteen palette indices to itself, then loads its ColourTable intensities.
 */
#include "screen/apply_colours.h"

#include "bgi/graphics.h"
#include "records/colour_table.h"

void ApplyColourTable() {
  for (int i = 0; i < 16; ++i) {
    graphics::SetPalette(i, i);
    graphics::SetRGBPalette(i, ColourTable[i].red, ColourTable[i].green, ColourTable[i].blue);
  }
}

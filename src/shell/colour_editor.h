// The colour scheme editor (menu choice 3): 15 of the 16 colour table entries
// typed in as red, green and blue intensities, shown at once on a column of
// the 14 tile images.
#pragma once

#include <cstdint>

// Runs the editor in the 640 x 480 mode until Esc, Enter, Space or the right
// button alone (once released).
void ColourEditor();

// The 15 element names, each in its own colour on a highlight bar: colour 14
// where the element's colours equal the screen background's, else the
// background.
void DrawColourElements();

// Asks for the three intensities of one palette entry (each 0 to 63, asked
// again until valid) and shows the result. Sets ColoursChanged. A background
// (entry 0) that comes out near-white in every component becomes black.
void EditColourEntry(uint8_t entry);

// The palette entry of the element under a pointer position, or -1.
int ColourElementAt(int x, int y);

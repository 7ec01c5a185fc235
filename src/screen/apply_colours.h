// The colour table shown on the screen.
#pragma once

// Makes every palette index i show ColourTable entry i.
void ApplyColourTable();

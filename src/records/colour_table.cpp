/*
 * Keeps the sixteen colours twice: a constant set, and a working set that can be changed and then
 * restored from it.
 */
#include "records/colour_table.h"

#include <cstring>

const ColourEntry kBuiltInColourTable[16] = {
    {0, 35, 35},  {0, 0, 63},   {0, 37, 0},   {56, 0, 0},   {0, 0, 30},   {30, 0, 0},
    {0, 35, 35},  {43, 43, 43}, {28, 28, 28}, {63, 17, 0},  {63, 63, 63}, {0, 0, 0},
    {47, 47, 47}, {0, 0, 63},   {63, 63, 63}, {63, 63, 63},
};

// Repeats kBuiltInColourTable so the colours hold before any reset; change both together.
ColourEntry ColourTable[16] = {
    {0, 35, 35},  {0, 0, 63},   {0, 37, 0},   {56, 0, 0},   {0, 0, 30},   {30, 0, 0},
    {0, 35, 35},  {43, 43, 43}, {28, 28, 28}, {63, 17, 0},  {63, 63, 63}, {0, 0, 0},
    {47, 47, 47}, {0, 0, 63},   {63, 63, 63}, {63, 63, 63},
};

void ResetColourTable() {
  std::memcpy(ColourTable, kBuiltInColourTable, sizeof ColourTable);
}

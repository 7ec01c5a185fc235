// The Catalan edition's keys, placements and title word. It places many texts
// left-justified at fixed positions, and its menu's click band is narrower.
#include "lang/edition_tables.h"

namespace lang {

// clang-format off
const EditionProfile kCatalanProfile = {
    .code = "ca",
    .yesUpper = 'S', .yesLower = 's',
    .menuHotkeys = {'E', 'D', 'C', 'M', 'S'},
    .menuBandEndX = 420,
    .leave = {{Align::kLeft, 110, 180}, {Align::kLeft, 110, 205},
              {Align::kLeft, 130, 240}, {Align::kLeft, 130, 265}},
    .congrats = {Align::kLeft, 264, 220},
    .beaten = {Align::kLeft, 149, 245},
    .levelLine = {Align::kLeft, 272, 270},
    .askName = {Align::kLeft, 190, 305},
    .restoreColours = {Align::kLeft, 68, 87},
    .saveColours = {Align::kLeft, 92, 87},
    .credit = {Align::kLeft, 328, 72},
    .date = {Align::kLeft, 500, 90},
    .levelPrompt = {Align::kLeft, 126, 0},
    .levelLines = {Align::kLeft, 170, 20},
    .levelCustom = {Align::kLeft, 225, 170},
    .widthFieldX = 454, .heightFieldX = 454, .minesFieldX = 485,
    .recordsTitle = {Align::kLeft, 215, 0},
    .colourTitle = {Align::kLeft, 250, 5},
    .colourHint = {Align::kLeft, 125, 40},
    .colourBack = {Align::kLeft, 210, 60},
    .brightnessPromptX = 100,
    // Reaches the value boxes' right and bottom edges, as in the other editions.
    .clearedPromptArea = {100, 364, 600, 438},
    .titleLetterCount = 10,
    .titleLetters = {
        // rest x, seeds, seed x, seed y: printed by tools/title_fit
        {22, 1, {52, 0}, {68, 0}},  // T
        {93, 2, {108, 108}, {92, 61}},  // i
        {133, 1, {151, 0}, {83, 0}},  // r
        {187, 1, {226, 0}, {94, 0}},  // v
        {255, 1, {299, 0}, {90, 0}},  // a
        {326, 1, {341, 0}, {84, 0}},  // l
        {366, 1, {378, 0}, {92, 0}},  // o
        {438, 1, {479, 0}, {97, 0}},  // s
        {501, 1, {516, 0}, {83, 0}},  // c
        {563, 1, {607, 0}, {90, 0}},  // a
    },
};
// clang-format on

}  // namespace lang

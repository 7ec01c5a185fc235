// The English edition's keys, placements and title word.
#include "lang/edition_tables.h"

namespace lang {

// clang-format off
const EditionProfile kEnglishProfile = {
    .code = "en",
    .yesUpper = 'Y', .yesLower = 'y',
    .menuHotkeys = {'P', 'S', 'C', 'B', 'E'},
    .menuBandEndX = 600,
    .leave = {{Align::kLeft, 130, 180}, {Align::kLeft, 130, 205},
              {Align::kLeft, 120, 240}, {Align::kLeft, 120, 265}},
    .congrats = {Align::kCentre, 320, 220},
    .beaten = {Align::kCentre, 320, 245},
    .levelLine = {Align::kCentre, 320, 270},
    .askName = {Align::kCentre, 320, 305},
    .restoreColours = {Align::kCentre, 320, 87},
    .saveColours = {Align::kLeft, 65, 87},
    .credit = {Align::kRight, 619, 72},
    .date = {Align::kRight, 619, 90},
    .levelPrompt = {Align::kCentre, 320, 0},
    .levelLines = {Align::kCentre, 320, 20},
    .levelCustom = {Align::kCentre, 320, 170},
    .widthFieldX = 430, .heightFieldX = 430, .minesFieldX = 520,
    .recordsTitle = {Align::kCentre, 320, 0},
    .colourTitle = {Align::kCentre, 320, 5},
    .colourHint = {Align::kCentre, 320, 40},
    .colourBack = {Align::kCentre, 320, 60},
    .brightnessPromptX = 50,
    .clearedPromptArea = {50, 364, 600, 438},
    .titleLetterCount = 10,
    .titleLetters = {
        // rest x, seeds, seed x, seed y: printed by tools/title_fit
        {22, 1, {70, 0}, {68, 0}},  // Z
        {91, 1, {135, 0}, {90, 0}},  // a
        {156, 1, {174, 0}, {83, 0}},  // n
        {224, 1, {271, 0}, {82, 0}},  // d
        {293, 1, {305, 0}, {92, 0}},  // o
        {359, 1, {398, 0}, {94, 0}},  // v
        {422, 1, {436, 0}, {91, 0}},  // e
        {487, 1, {502, 0}, {84, 0}},  // l
        {522, 2, {537, 537}, {92, 61}},  // i
        {556, 1, {584, 0}, {92, 0}},  // x
    },
};
// clang-format on

}  // namespace lang

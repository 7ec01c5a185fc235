// The Spanish edition's keys, placements and title word.
#include "lang/edition_tables.h"

namespace lang {

// clang-format off
const EditionProfile kSpanishProfile = {
    .code = "es",
    .yesUpper = 'S', .yesLower = 's',
    .menuHotkeys = {'J', 'S', 'C', 'L', 'F'},
    .menuBandEndX = 600,
    .leave = {{Align::kLeft, 140, 180}, {Align::kLeft, 140, 205},
              {Align::kLeft, 130, 240}, {Align::kLeft, 130, 265}},
    .congrats = {Align::kCentre, 320, 220},
    .beaten = {Align::kCentre, 320, 245},
    .levelLine = {Align::kCentre, 320, 270},
    .askName = {Align::kCentre, 320, 305},
    .restoreColours = {Align::kLeft, 35, 87},
    .saveColours = {Align::kLeft, 65, 87},
    .credit = {Align::kRight, 619, 72},
    .date = {Align::kRight, 619, 90},
    .levelPrompt = {Align::kCentre, 320, 0},
    .levelLines = {Align::kCentre, 320, 20},
    .levelCustom = {Align::kCentre, 320, 170},
    .widthFieldX = 454, .heightFieldX = 454, .minesFieldX = 510,
    .recordsTitle = {Align::kCentre, 320, 0},
    .colourTitle = {Align::kCentre, 320, 5},
    .colourHint = {Align::kCentre, 320, 40},
    .colourBack = {Align::kCentre, 320, 60},
    .brightnessPromptX = 50,
    .clearedPromptArea = {50, 364, 600, 438},
    .titleLetterCount = 10,
    .titleLetters = {
        // rest x, seeds, seed x, seed y: printed by tools/title_fit
        {22, 1, {41, 0}, {68, 0}},  // M
        {113, 1, {125, 0}, {92, 0}},  // o
        {176, 1, {194, 0}, {83, 0}},  // r
        {221, 1, {268, 0}, {102, 0}},  // q
        {287, 1, {334, 0}, {101, 0}},  // u
        {352, 1, {366, 0}, {91, 0}},  // e
        {414, 1, {431, 0}, {77, 0}},  // t
        {458, 1, {502, 0}, {90, 0}},  // a
        {520, 1, {535, 0}, {84, 0}},  // l
        {551, 1, {563, 0}, {92, 0}},  // o
    },
};
// clang-format on

}  // namespace lang

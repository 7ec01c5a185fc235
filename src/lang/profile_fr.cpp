// The French edition's keys, placements and title word.
#include "lang/edition_tables.h"

namespace lang {

// clang-format off
const EditionProfile kFrenchProfile = {
    .code = "fr",
    .yesUpper = 'O', .yesLower = 'o',
    .menuHotkeys = {'E', 'D', 'C', 'M', 'S'},
    .menuBandEndX = 600,
    .leave = {{Align::kLeft, 130, 180}, {Align::kLeft, 130, 205},
              {Align::kLeft, 120, 240}, {Align::kLeft, 120, 265}},
    .congrats = {Align::kCentre, 320, 220},
    .beaten = {Align::kCentre, 320, 245},
    .levelLine = {Align::kCentre, 320, 270},
    .askName = {Align::kCentre, 320, 305},
    .restoreColours = {Align::kCentre, 320, 87},
    .saveColours = {Align::kCentre, 320, 87},
    .credit = {Align::kRight, 619, 72},
    .date = {Align::kRight, 619, 90},
    .levelPrompt = {Align::kCentre, 320, 0},
    .levelLines = {Align::kCentre, 320, 20},
    .levelCustom = {Align::kCentre, 320, 170},
    .widthFieldX = 485, .heightFieldX = 512, .minesFieldX = 508,
    .recordsTitle = {Align::kCentre, 320, 0},
    .colourTitle = {Align::kCentre, 320, 5},
    .colourHint = {Align::kCentre, 320, 40},
    .colourBack = {Align::kCentre, 320, 60},
    .brightnessPromptX = 50,
    .clearedPromptArea = {50, 364, 600, 438},
    .titleLetterCount = 11,
    .titleLetters = {
        // rest x, seeds, seed x, seed y: printed by tools/title_fit
        {22, 1, {41, 0}, {84, 0}},  // B
        {92, 1, {104, 0}, {92, 0}},  // o
        {154, 1, {201, 0}, {101, 0}},  // u
        {219, 1, {237, 0}, {83, 0}},  // r
        {263, 1, {278, 0}, {84, 0}},  // l
        {294, 1, {308, 0}, {91, 0}},  // e
        {356, 1, {375, 0}, {91, 0}},  // -
        {393, 1, {410, 0}, {77, 0}},  // t
        {437, 1, {481, 0}, {90, 0}},  // a
        {498, 1, {539, 0}, {97, 0}},  // s
        {552, 1, {566, 0}, {91, 0}},  // e
    },
};
// clang-format on

}  // namespace lang

// The German edition's keys, placements and title word.
#include "lang/edition_tables.h"

namespace lang {

// clang-format off
const EditionProfile kGermanProfile = {
    .code = "de",
    .yesUpper = 'J', .yesLower = 'j',
    .menuHotkeys = {'M', 'D', 'F', 'B', 'E'},
    .menuBandEndX = 600,
    .leave = {{Align::kLeft, 130, 180}, {Align::kLeft, 130, 205},
              {Align::kLeft, 102, 240}, {Align::kLeft, 88, 265}},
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
    .widthFieldX = 470, .heightFieldX = 470, .minesFieldX = 568,
    .recordsTitle = {Align::kCentre, 320, 0},
    .colourTitle = {Align::kCentre, 320, 5},
    .colourHint = {Align::kCentre, 320, 40},
    .colourBack = {Align::kCentre, 320, 60},
    .brightnessPromptX = 50,
    .clearedPromptArea = {50, 364, 600, 438},
    .titleLetterCount = 11,
    .titleLetters = {
        // rest x, seeds, seed x, seed y: printed by tools/title_fit
        {6, 1, {26, 0}, {85, 0}},  // K
        {79, 1, {91, 0}, {92, 0}},  // o
        {142, 1, {157, 0}, {84, 0}},  // l
        {173, 1, {222, 0}, {82, 0}},  // b
        {238, 1, {252, 0}, {91, 0}},  // e
        {300, 1, {317, 0}, {77, 0}},  // t
        {343, 1, {361, 0}, {83, 0}},  // r
        {387, 1, {431, 0}, {90, 0}},  // a
        {449, 1, {477, 0}, {92, 0}},  // x
        {507, 1, {521, 0}, {91, 0}},  // e
        {568, 1, {586, 0}, {83, 0}},  // n
    },
};
// clang-format on

}  // namespace lang

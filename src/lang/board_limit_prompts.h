// The custom board's prompts write its limits in words ("from 10 to 39"); the
// level table sets them. An edition whose width, height or mines prompt names
// other numbers does not compile.
#pragma once

#include <cstddef>

#include "lang/message_catalogue.h"
#include "records/game_settings.h"

namespace lang {

// The whole numbers written in a text, in order; at most four are kept.
struct NumbersInText {
  int values[4] = {};
  int count = 0;
};

// Reads the catalogue's bytes by index rather than through a pointer to
// them: a sanitized build cannot compare such a pointer while compiling.
template <size_t kCapacity>
constexpr NumbersInText NumbersIn(const Cp437Catalogue<kCapacity>& catalogue, MessageId id) {
  NumbersInText numbers;
  if (id >= kMessageCount || catalogue.start[id] == catalogue.kNoText) return numbers;
  for (size_t i = catalogue.start[id]; i < kCapacity && catalogue.bytes[i] != '\0';) {
    if (catalogue.bytes[i] < '0' || catalogue.bytes[i] > '9') {
      ++i;
      continue;
    }
    int value = 0;
    for (; i < kCapacity && catalogue.bytes[i] >= '0' && catalogue.bytes[i] <= '9'; ++i)
      value = value * 10 + (catalogue.bytes[i] - '0');
    if (numbers.count < 4) numbers.values[numbers.count] = value;
    ++numbers.count;
  }
  return numbers;
}

template <size_t kCapacity>
constexpr bool NamesExactly(const Cp437Catalogue<kCapacity>& catalogue, MessageId id, int first,
                            int second) {
  const NumbersInText numbers = NumbersIn(catalogue, id);
  return numbers.count == 2 && numbers.values[0] == first && numbers.values[1] == second;
}

// A throw reached while compiling is a compile error that points at its
// reason. The mines prompt names only the fewest: the most follows it.
template <size_t kCapacity>
consteval bool CheckBoardLimitPrompts(const Cp437Catalogue<kCapacity>& catalogue) {
  const BoardLimits& limits = kBoardLimits;
  if (!NamesExactly(catalogue, MSG_ASK_WIDTH, limits.fewestSide, limits.mostColumns))
    throw "the width prompt names other limits than the level table's";
  if (!NamesExactly(catalogue, MSG_ASK_HEIGHT, limits.fewestSide, limits.mostRows))
    throw "the height prompt names other limits than the level table's";
  const NumbersInText mines = NumbersIn(catalogue, MSG_ASK_MINES);
  if (mines.count != 1 || mines.values[0] != limits.fewestMines)
    throw "the mines prompt names another fewest count than the level table's";
  return true;
}

}  // namespace lang

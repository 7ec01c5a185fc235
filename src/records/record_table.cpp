/*
 * Inverts a name's characters but not its length byte, so a second call restores them.
 */
#include "records/record_table.h"

void ComplementName(uint8_t* lengthPrefixedName) {
  const int length = lengthPrefixedName[0];
  for (int i = 1; i <= length; ++i)
    lengthPrefixedName[i] = static_cast<uint8_t>(~lengthPrefixedName[i]);
}

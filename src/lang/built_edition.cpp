// Text() and Profile() of the one edition an executable ships; the build
// names it in BUILT_EDITION (kEnglishEdition, kSpanishEdition, ...).
#include "lang/edition_tables.h"

const char* Text(MessageId id) {
  return lang::BUILT_EDITION.text(id);
}

const EditionProfile& Profile() {
  return lang::BUILT_EDITION.profile;
}

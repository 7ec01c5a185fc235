// All five editions in one library, for test binaries.
#include "lang/edition_select.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lang/edition_tables.h"

namespace {

struct EditionByCode {
  const char* code;
  const lang::EditionTables* tables;
};

// Holds addresses, which are constant here although the tables are defined elsewhere.
constexpr EditionByCode kEditions[] = {
    {"en", &lang::kEnglishEdition}, {"es", &lang::kSpanishEdition}, {"de", &lang::kGermanEdition},
    {"fr", &lang::kFrenchEdition},  {"ca", &lang::kCatalanEdition},
};

// Read at each Text() and Profile() call, so a new choice takes effect at once.
const lang::EditionTables* selectedEdition = &lang::kEnglishEdition;

}  // namespace

void SelectEditionForTests(const char* code) {
  for (const EditionByCode& edition : kEditions) {
    // A null code matches no entry and ends in the abort below.
    if (code != nullptr && std::strcmp(code, edition.code) == 0) {
      selectedEdition = edition.tables;
      return;
    }
  }
  std::fprintf(stderr, "SelectEditionForTests: no edition \"%s\"\n", code ? code : "(null)");
  std::abort();
}

const char* Text(MessageId id) {
  return selectedEdition->text(id);
}

// A reference taken before a new selection still refers to the earlier edition's profile.
const EditionProfile& Profile() {
  return selectedEdition->profile;
}

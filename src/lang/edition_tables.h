// The five editions' catalogues and profiles, each in its own object files,
// so that an executable links exactly the edition it ships.
#pragma once

#include "lang/edition_profile.h"
#include "lang/message_id.h"

namespace lang {

struct EditionTables {
  const char* (*text)(MessageId);  // code page 437 bytes, or nullptr when absent
  const EditionProfile& profile;
};

extern const EditionProfile kEnglishProfile;
extern const EditionProfile kSpanishProfile;
extern const EditionProfile kGermanProfile;
extern const EditionProfile kFrenchProfile;
extern const EditionProfile kCatalanProfile;

extern const EditionTables kEnglishEdition;
extern const EditionTables kSpanishEdition;
extern const EditionTables kGermanEdition;
extern const EditionTables kFrenchEdition;
extern const EditionTables kCatalanEdition;

}  // namespace lang

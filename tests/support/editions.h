// The five editions, in the one order every test walks them.
#pragma once

#include "lang/edition_tables.h"

namespace test_support {

inline constexpr const char* kEditionCodes[] = {"en", "es", "de", "fr", "ca"};

inline const lang::EditionTables* const kEditionTables[] = {
    &lang::kEnglishEdition, &lang::kSpanishEdition, &lang::kGermanEdition,
    &lang::kFrenchEdition,  &lang::kCatalanEdition,
};

}  // namespace test_support

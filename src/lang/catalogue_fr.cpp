// The French edition's texts and profile.
#include "lang/board_limit_prompts.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_fr.h"

namespace lang {

static_assert(CheckBoardLimitPrompts(kCatalogueOf<kFrenchTexts>));
const EditionTables kFrenchEdition = {CatalogueText<kFrenchTexts>, kFrenchProfile};

}  // namespace lang

// The Catalan edition's texts and profile.
#include "lang/board_limit_prompts.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_ca.h"

namespace lang {

static_assert(CheckBoardLimitPrompts(kCatalogueOf<kCatalanTexts>));
const EditionTables kCatalanEdition = {CatalogueText<kCatalanTexts>, kCatalanProfile};

}  // namespace lang

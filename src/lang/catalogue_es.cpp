// The Spanish edition's texts and profile.
#include "lang/board_limit_prompts.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_es.h"

namespace lang {

static_assert(CheckBoardLimitPrompts(kCatalogueOf<kSpanishTexts>));
const EditionTables kSpanishEdition = {CatalogueText<kSpanishTexts>, kSpanishProfile};

}  // namespace lang

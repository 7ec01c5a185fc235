// The German edition's texts and profile.
#include "lang/board_limit_prompts.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_de.h"

namespace lang {

static_assert(CheckBoardLimitPrompts(kCatalogueOf<kGermanTexts>));
const EditionTables kGermanEdition = {CatalogueText<kGermanTexts>, kGermanProfile};

}  // namespace lang

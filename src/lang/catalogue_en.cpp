// The English edition's texts and profile.
#include "lang/board_limit_prompts.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_en.h"

namespace lang {

static_assert(CheckBoardLimitPrompts(kCatalogueOf<kEnglishTexts>));
const EditionTables kEnglishEdition = {CatalogueText<kEnglishTexts>, kEnglishProfile};

}  // namespace lang

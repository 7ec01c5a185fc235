// The English edition's texts and profile.
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_en.h"

namespace lang {

const EditionTables kEnglishEdition = {CatalogueText<kEnglishTexts>, kEnglishProfile};

}  // namespace lang

// The Spanish edition's texts and profile.
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_es.h"

namespace lang {

const EditionTables kSpanishEdition = {CatalogueText<kSpanishTexts>, kSpanishProfile};

}  // namespace lang

// The French edition's texts and profile.
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_fr.h"

namespace lang {

const EditionTables kFrenchEdition = {CatalogueText<kFrenchTexts>, kFrenchProfile};

}  // namespace lang

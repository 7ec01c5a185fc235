// The Catalan edition's texts and profile.
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_ca.h"

namespace lang {

const EditionTables kCatalanEdition = {CatalogueText<kCatalanTexts>, kCatalanProfile};

}  // namespace lang

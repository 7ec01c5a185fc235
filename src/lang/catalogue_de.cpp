// The German edition's texts and profile.
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/texts_de.h"

namespace lang {

const EditionTables kGermanEdition = {CatalogueText<kGermanTexts>, kGermanProfile};

}  // namespace lang

// Catalogues that must not compile. The build test compiles this file once
// per fault and expects the compiler to name the fault.
#include "lang/message_catalogue.h"

namespace {

using lang::CatalogueEntry;

#if CATALOGUE_FAULT == 1  // a character code page 437 lacks
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "Prix: 5 €"}};
#elif CATALOGUE_FAULT == 2                          // a byte sequence that is not UTF-8
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "caf\xC3("}};
#elif CATALOGUE_FAULT == 3 || CATALOGUE_FAULT == 6  // 256 characters; 6: 255, which fit
#define TEN "0123456789"
#define HUNDRED TEN TEN TEN TEN TEN TEN TEN TEN TEN TEN
#define CHARACTERS_255 HUNDRED HUNDRED TEN TEN TEN TEN TEN "abcdé"
#if CATALOGUE_FAULT == 3
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, CHARACTERS_255 "!"}};
#else
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, CHARACTERS_255}};  // only ids are missing
#endif
#elif CATALOGUE_FAULT == 4  // one id twice
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "a"}, {MSG_NEED_286, "b"}};
#elif CATALOGUE_FAULT == 5  // ids left out
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "a"}, {MSG_NEED_VGA, lang::kAbsent}};
#endif

constexpr auto kCatalogue = lang::ConvertCatalogue<lang::CatalogueCapacity(kTexts)>(kTexts);

}  // namespace

const char* FirstText() {
  return kCatalogue.Text(MSG_NEED_286);
}

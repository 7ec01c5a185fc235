// Catalogues that must not compile. The build test compiles this file once
// per fault and expects the compiler to name the fault.
#include "lang/message_catalogue.h"

#if CATALOGUE_FAULT >= 7
#include <iterator>

#include "lang/board_limit_prompts.h"
#include "lang/texts_en.h"
#endif

namespace {

using lang::CatalogueEntry;
#define TEN "0123456789"
#define HUNDRED TEN TEN TEN TEN TEN TEN TEN TEN TEN TEN
#define CHARACTERS_255 HUNDRED HUNDRED TEN TEN TEN TEN TEN "abcdé"

#if CATALOGUE_FAULT == 1  // a character code page 437 lacks
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "Prix: 5 €"}};
#elif CATALOGUE_FAULT == 2                          // a byte sequence that is not UTF-8
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "caf\xC3("}};
#elif CATALOGUE_FAULT == 3 || CATALOGUE_FAULT == 6  // 256 characters; 6: 255, which fit
#if CATALOGUE_FAULT == 3
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, CHARACTERS_255 "!"}};
#else
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, CHARACTERS_255}};  // only ids are missing
#endif
#elif CATALOGUE_FAULT == 4   // one id twice
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "a"}, {MSG_NEED_286, "b"}};
#elif CATALOGUE_FAULT == 5   // ids left out
constexpr CatalogueEntry kTexts[] = {{MSG_NEED_286, "a"}, {MSG_NEED_VGA, lang::kAbsent}};
#elif CATALOGUE_FAULT >= 7   // the English edition with one size prompt written wrong
struct EditedTexts {
  CatalogueEntry entries[std::size(lang::kEnglishTexts)];
};
constexpr EditedTexts Edited(MessageId id, const char* utf8) {
  EditedTexts edited{};
  for (size_t i = 0; i < std::size(lang::kEnglishTexts); ++i) {
    edited.entries[i] = lang::kEnglishTexts[i];
    if (edited.entries[i].id == id) edited.entries[i].utf8 = utf8;
  }
  return edited;
}
#if CATALOGUE_FAULT == 7     // one column more than the widest level
constexpr EditedTexts kEdited = Edited(MSG_ASK_WIDTH, "Please, input new size (from 10 to 40):");
#elif CATALOGUE_FAULT == 8   // the limits in the wrong order
constexpr EditedTexts kEdited = Edited(MSG_ASK_HEIGHT, "Please, input new size (from 27 to 10):");
#elif CATALOGUE_FAULT == 9   // a fewest count the table does not set
constexpr EditedTexts kEdited = Edited(MSG_ASK_MINES, "Please, input number of mines (from 9 to ");
#elif CATALOGUE_FAULT == 10  // a page text, free of code page 437, is still UTF-8
constexpr EditedTexts kEdited = Edited(MSG_PAGE_CLOSE, "\u201cClose\xC3(\u201d");
#elif CATALOGUE_FAULT == 11  // and still at most 255 characters
constexpr EditedTexts kEdited = Edited(MSG_PAGE_NO_STORAGE, CHARACTERS_255 "\u201d");
#endif
constexpr auto& kTexts = kEdited.entries;
#endif

constexpr auto kCatalogue = lang::ConvertCatalogue<lang::CatalogueCapacity(kTexts)>(kTexts);
#if CATALOGUE_FAULT >= 7
static_assert(lang::CheckBoardLimitPrompts(kCatalogue));
#endif

}  // namespace

const char* FirstText() {
  return kCatalogue.Text(MSG_NEED_286);
}

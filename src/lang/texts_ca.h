// The Catalan texts as written, in UTF-8. Only their code page 437 form,
// made while compiling, goes into a program.
#pragma once

#include "lang/message_catalogue.h"

namespace lang {

// clang-format off
inline constexpr CatalogueEntry kCatalanTexts[] = {
    // Start-up messages, on the text screen before graphics start.
    {MSG_NEED_286, "Es requereix un processador 80286 o superior."},
    {MSG_NEED_VGA, "Aquest programa requereix adaptador de vídeo VGA"},
    {MSG_NEED_MOUSE, "Aquest programa requereix un ratolí i el controlador necessari instal·lats"},
    {MSG_NEED_MOUSE_2, kAbsent},
    {MSG_NO_MEMORY, "No hi ha suficient memòria convencional disponible"},
    {MSG_NO_IMAGES_1, "Falten un o més arxius necessaris per a l'execució d'aquest programa"},
    {MSG_NO_IMAGES_2, "Assegureu-vos que el crideu des del directori adequat."},
    // Colour-scheme questions at start-up and at exit.
    {MSG_RESTORE_COLOURS, "Voleu restablir la combinació de colors desada? (S/N)"},
    {MSG_SAVE_COLOURS, "Voleu desar la nova combinació de colors? (S/N)"},
    // Title and main menu.
    {TITLE_WORD, "Tirvalosca"},
    {MSG_CREDIT, "Programat per "},
    {MSG_AUTHOR, "Tovan Quirl"},
    {MSG_DATE, "AGOST 1999"},
    {MSG_MENU_PLAY, "E: Execució del tirvalosca"},
    {MSG_MENU_LEVEL, "D: Definició del joc"},
    {MSG_MENU_COLOURS, "C: Canvi de colors"},
    {MSG_MENU_RECORDS, "M: Els millors tirvalosca"},
    {MSG_MENU_EXIT, "S: Sortida"},
    // Leave-game box.
    {MSG_LEAVE_1, "N'esteu segurs de voler abandonar"},
    {MSG_LEAVE_2, "la partida actual?"},
    {MSG_LEAVE_3, "botó esquerre o bé S  abandona"},
    {MSG_LEAVE_4, "botó dret o bé N  cancel·la"},
    // New-record box.
    {MSG_CONGRATS, "Felicitats!"},
    {MSG_BEATEN, "Ha superat el millor temps del"},
    {MSG_FOR_LEVEL, "nivell "},
    {MSG_FOR_LEVEL_END, kAbsent},
    {MSG_ASK_NAME, "Introdueixi el seu nom:"},
    {MSG_NEWREC_HEAD, "Nv. Nom                      Temps"},
    // Level screen.
    {MSG_LEVEL_PROMPT, "Premeu la lletra desitjada o bé feu clic"},
    {MSG_LEVEL_WORD, "Nivell "},
    {MSG_LEVEL_MINES, " mines"},
    {MSG_LEVEL_CUSTOM, "P - Personalització"},
    // Custom board.
    {MSG_CUR_WIDTH, "La mida horitzontal actual és: "},
    {MSG_ASK_WIDTH, "Introduïu la nova grandària (de 10 a 39):"},
    {MSG_CUR_HEIGHT, "La mida vertical actual és: "},
    {MSG_ASK_HEIGHT, "Introduïu la nova grandària (de 10 a 27):"},
    {MSG_ASK_MINES, "Introduïu el nombre de mines (de 10 a "},
    // Best-times screen.
    {MSG_RECORDS_TITLE, "Els millors tirvalosca"},
    {MSG_RECORDS_HEAD_NAME, "Nv.Nom"},
    {MSG_RECORDS_HEAD_TIME, "Temps"},
    // Colour editor.
    {MSG_COLOUR_TITLE, "Canvi de colors"},
    {MSG_COLOUR_HINT, "Feu clic a l'element que voleu configurar"},
    {MSG_COLOUR_BACK, "Botó dret o ESC finalitza"},
    {MSG_INPUT, "Introduïu intensitat del "},
    {MSG_RED, "vermell"},
    {MSG_GREEN, "verd"},
    {MSG_BLUE, "blau"},
    {MSG_BRIGHTNESS, " (de 0 a 63): "},
    // Colour editor elements; the first character selects the element.
    {MSG_ELEMENT_1, "A. Fons de l'aplicació"},
    {MSG_ELEMENT_2, "1. Nombre 1"},
    {MSG_ELEMENT_3, "2. Nombre 2"},
    {MSG_ELEMENT_4, "3. Nombre 3"},
    {MSG_ELEMENT_5, "4. Nombre 4"},
    {MSG_ELEMENT_6, "5. Nombre 5"},
    {MSG_ELEMENT_7, "6. Nombre 6"},
    {MSG_ELEMENT_8, "B. Fons de la zona de joc"},
    {MSG_ELEMENT_9, "C. Vores de les caselles"},
    {MSG_ELEMENT_10, "7. Nombre 7"},
    {MSG_ELEMENT_11, "8. Nombre 8"},
    {MSG_ELEMENT_12, "D. Mina"},
    {MSG_ELEMENT_13, "E. Caselles"},
    {MSG_ELEMENT_14, "F. Nombres dels marcadors"},
    {MSG_ELEMENT_15, "G. Punter del ratolí"},
    // The message window of a start-up message, under the lines: the folders
    // where the pictures were looked for follow this.
    {MSG_LOOKED_IN, "S'han cercat a:"},
    // --help (the command and its options follow the first).
    {MSG_USAGE, "Forma d'ús:"},
    {MSG_USAGE_ABOUT, "Un joc de buscar mines per al ratolí. Obre una finestra; els altres arguments s'ignoren."},
    {MSG_USAGE_HELP, "mostra aquesta ajuda"},
    {MSG_USAGE_VERSION, "mostra la versió"},
    // The browser page's own words, around the game's picture.
    {MSG_PAGE_ENDED, "El joc ha acabat."},
    {MSG_PAGE_AGAIN, "Torna a jugar"},
    {MSG_PAGE_FULL_SCREEN, "Pantalla completa"},
    {MSG_PAGE_DOWNLOAD, "Baixa els fitxers desats"},
    {MSG_PAGE_UPLOAD, "Puja fitxers desats"},
    {MSG_PAGE_HOME, "Totes les edicions"},
    {MSG_PAGE_SCREEN, "Pantalla del joc"},
    {MSG_PAGE_BAR, "Controls de la pàgina"},
    {MSG_PAGE_KEYBOARD, "Teclat"},
    {MSG_PAGE_TOUCH_HELP, "Toc: botó esquerre. Mantenir: botó dret (bandera; no, tornar). Doble toc en un número: els dos botons. Dos dits: ampliar i moure. Teclat: escriure un nom o un número."},
    // The page's lines about the saved files; the page fills in {file} (an
    // uploaded file's name), {saved}, {size}, {wanted}, {level} and {why}.
    {MSG_PAGE_CLOSE, "Tanca"},
    {MSG_PAGE_NO_STORAGE, "Els millors temps i els ajustos no es desaran: aquest navegador no desa dades d’aquesta pàgina."},
    {MSG_PAGE_NOT_KEPT, "No s’han pogut desar els fitxers ({why}): els millors temps i els ajustos d’aquesta visita es perdran en tancar la pàgina."},
    {MSG_PAGE_TAKEN_SETTINGS, "«{file}» s’ha pres com a NIVELL, els ajustos del tauler."},
    {MSG_PAGE_TAKEN_COLOURS, "«{file}» s’ha pres com a COLORS, l’esquema de colors."},
    {MSG_PAGE_TAKEN_BEST_TIMES, "«{file}» s’ha pres com a ALTES, els millors temps; de cada nivell queda el temps més ràpid."},
    {MSG_PAGE_NOT_A_SAVED_FILE, "«{file}» no s’ha pres: només es poden pujar NIVELL, COLORS i ALTES."},
    {MSG_PAGE_WRONG_SIZE, "«{file}» no s’ha pres: té {size} bytes, i {saved} en té exactament {wanted}."},
    {MSG_PAGE_UNPLAYABLE_SETTINGS, "«{file}» no s’ha pres: no conté cap tauler que el joc pugui jugar."},
    {MSG_PAGE_BRIGHT_COLOURS, "«{file}» no s’ha pres: les seves intensitats de color passen de 63."},
    {MSG_PAGE_DAMAGED_BEST_TIME, "«{file}» no s’ha pres: la seva entrada del nivell {level} està malmesa."},
    {MSG_PAGE_NO_PLACE, "«{file}» no s’ha pres: aquest navegador no desa dades d’aquesta pàgina."},
    {MSG_PAGE_UNREADABLE, "«{file}» no s’ha pogut llegir."},
};
// clang-format on

}  // namespace lang

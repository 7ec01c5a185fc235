// The Spanish texts as written, in UTF-8. Only their code page 437 form,
// made while compiling, goes into a program.
#pragma once

#include "lang/message_catalogue.h"

namespace lang {

// clang-format off
inline constexpr CatalogueEntry kSpanishTexts[] = {
    // Start-up messages, on the text screen before graphics start.
    {MSG_NEED_286, "Se requiere un procesador de tipo 80286 o posterior."},
    {MSG_NEED_VGA, "Este programa requiere un dispositivo de vídeo compatible con VGA."},
    {MSG_NEED_MOUSE, "Para ejecutar Morquetalo debe instalar un ratón y cargar un controlador de"},
    {MSG_NEED_MOUSE_2, "dispositivo adecuado."},
    {MSG_NO_MEMORY, "No hay suficiente memoria convencional."},
    {MSG_NO_IMAGES_1, "Morquetalo no encuentra los archivos de gráficos necesarios para su"},
    {MSG_NO_IMAGES_2, "funcionamiento. Asegúrese de que el directorio de trabajo apunta correctamente."},
    // Colour-scheme questions at start-up and at exit.
    {MSG_RESTORE_COLOURS, "¿Desea establecer la combinación de colores guardada? (S/N)"},
    {MSG_SAVE_COLOURS, "¿Desea guardar la nueva combinación de colores? (S/N)"},
    // Title and main menu.
    {TITLE_WORD, "Morquetalo"},
    {MSG_CREDIT, "Programación, diseño y traducción: "},
    {MSG_AUTHOR, "Tovan Quirl"},
    {MSG_DATE, "AGOSTO 1999"},
    {MSG_MENU_PLAY, "J: Jugar al Morquetalo"},
    {MSG_MENU_LEVEL, "S: Selección del nivel de dificultad"},
    {MSG_MENU_COLOURS, "C: Selección de los colores del juego"},
    {MSG_MENU_RECORDS, "L: Los morquetalo más rápidos"},
    {MSG_MENU_EXIT, "F: Final del juego"},
    // Leave-game box.
    {MSG_LEAVE_1, "¿Seguro que desea abandonar"},
    {MSG_LEAVE_2, "esta partida?"},
    {MSG_LEAVE_3, "botón izquierdo o S  abandona"},
    {MSG_LEAVE_4, "botón derecho o N  reanuda"},
    // New-record box.
    {MSG_CONGRATS, "¡Felicidades!"},
    {MSG_BEATEN, "¡Acaba de superar el mejor tiempo"},
    {MSG_FOR_LEVEL, "del nivel "},
    {MSG_FOR_LEVEL_END, "!"},
    {MSG_ASK_NAME, "Introduzca su nombre:"},
    {MSG_NEWREC_HEAD, "Nv. Nombre                  Tiempo"},
    // Level screen.
    {MSG_LEVEL_PROMPT, "Pulse la tecla correspondiente o haga clic sobre la opción deseada"},
    {MSG_LEVEL_WORD, "Nivel "},
    {MSG_LEVEL_MINES, " minas"},
    {MSG_LEVEL_CUSTOM, "P - Personalizar"},
    // Custom board.
    {MSG_CUR_WIDTH, "El tamaño horizontal ahora es: "},
    {MSG_ASK_WIDTH, "Introduzca el nuevo tamaño  (de 10 a 39):"},
    {MSG_CUR_HEIGHT, "El tamaño vertical ahora es: "},
    {MSG_ASK_HEIGHT, "Introduzca el nuevo tamaño  (de 10 a 27):"},
    {MSG_ASK_MINES, "Introduzca la cantidad de minas (de 10 a "},
    // Best-times screen.
    {MSG_RECORDS_TITLE, "Los morquetalo más rápidos son:"},
    {MSG_RECORDS_HEAD_NAME, "Nv.Nombre"},
    {MSG_RECORDS_HEAD_TIME, "Tiempo"},
    // Colour editor.
    {MSG_COLOUR_TITLE, "Selección de los colores"},
    {MSG_COLOUR_HINT, "Haga clic sobre el elemento cuyo color desea cambiar"},
    {MSG_COLOUR_BACK, "Pulse el botón derecho del ratón o la tecla ESC para volver"},
    {MSG_INPUT, "Introduzca el brillo del componente "},
    {MSG_RED, "rojo"},
    {MSG_GREEN, "verde"},
    {MSG_BLUE, "azul"},
    {MSG_BRIGHTNESS, " (de 0 a 63): "},
    // Colour editor elements; the first character selects the element.
    {MSG_ELEMENT_1, "A. Fondo de la pantalla"},
    {MSG_ELEMENT_2, "1. Número 1"},
    {MSG_ELEMENT_3, "2. Número 2"},
    {MSG_ELEMENT_4, "3. Número 3"},
    {MSG_ELEMENT_5, "4. Número 4"},
    {MSG_ELEMENT_6, "5. Número 5"},
    {MSG_ELEMENT_7, "6. Número 6"},
    {MSG_ELEMENT_8, "B. Fondo del juego"},
    {MSG_ELEMENT_9, "C. Bordes de las casillas"},
    {MSG_ELEMENT_10, "7. Número 7"},
    {MSG_ELEMENT_11, "8. Número 8"},
    {MSG_ELEMENT_12, "D. Minas"},
    {MSG_ELEMENT_13, "E. Casillas"},
    {MSG_ELEMENT_14, "F. Números del título"},
    {MSG_ELEMENT_15, "G. Puntero del ratón"},
    // The message window of a start-up message, under the lines: the folders
    // where the pictures were looked for follow this.
    {MSG_LOOKED_IN, "Se han buscado en:"},
    // --help (the command and its options follow the first).
    {MSG_USAGE, "Uso:"},
    {MSG_USAGE_ABOUT, "Un juego de buscar minas para el ratón. Abre una ventana; los demás argumentos se ignoran."},
    {MSG_USAGE_HELP, "muestra esta ayuda"},
    {MSG_USAGE_VERSION, "muestra la versión"},
    // The browser page's own words, around the game's picture.
    {MSG_PAGE_ENDED, "El juego ha terminado."},
    {MSG_PAGE_AGAIN, "Jugar otra vez"},
    {MSG_PAGE_FULL_SCREEN, "Pantalla completa"},
    {MSG_PAGE_DOWNLOAD, "Descargar archivos guardados"},
    {MSG_PAGE_UPLOAD, "Subir archivos guardados"},
    {MSG_PAGE_HOME, "Todas las ediciones"},
    {MSG_PAGE_SCREEN, "Pantalla del juego"},
    {MSG_PAGE_BAR, "Controles de la página"},
    {MSG_PAGE_KEYBOARD, "Teclado"},
    {MSG_PAGE_TOUCH_HELP, "Toque: botón izquierdo. Mantener: botón derecho (bandera; no, volver). Doble toque en un número: los dos botones. Dos dedos: ampliar y mover. Teclado: escribir un nombre o un número."},
    // The page's lines about the saved files; the page fills in {file} (an
    // uploaded file's name), {saved}, {size}, {wanted}, {level} and {why}.
    {MSG_PAGE_CLOSE, "Cerrar"},
    {MSG_PAGE_NO_STORAGE, "Los mejores tiempos y los ajustes no se guardarán: este navegador no guarda datos de esta página."},
    {MSG_PAGE_NOT_KEPT, "No se han podido guardar los archivos ({why}): los mejores tiempos y los ajustes de esta visita se perderán al cerrar la página."},
    {MSG_PAGE_TAKEN_SETTINGS, "«{file}» se ha tomado como NIVELL, los ajustes del tablero."},
    {MSG_PAGE_TAKEN_COLOURS, "«{file}» se ha tomado como COLORS, el esquema de colores."},
    {MSG_PAGE_TAKEN_BEST_TIMES, "«{file}» se ha tomado como ALTES, los mejores tiempos; de cada nivel queda el tiempo más rápido."},
    {MSG_PAGE_NOT_A_SAVED_FILE, "«{file}» no se ha tomado: solo se pueden subir NIVELL, COLORS y ALTES."},
    {MSG_PAGE_WRONG_SIZE, "«{file}» no se ha tomado: tiene {size} bytes, y {saved} tiene exactamente {wanted}."},
    {MSG_PAGE_UNPLAYABLE_SETTINGS, "«{file}» no se ha tomado: no contiene ningún tablero que el juego pueda jugar."},
    {MSG_PAGE_BRIGHT_COLOURS, "«{file}» no se ha tomado: sus intensidades de color pasan de 63."},
    {MSG_PAGE_DAMAGED_BEST_TIME, "«{file}» no se ha tomado: su entrada del nivel {level} está dañada."},
    {MSG_PAGE_NO_PLACE, "«{file}» no se ha tomado: este navegador no guarda datos de esta página."},
    {MSG_PAGE_UNREADABLE, "«{file}» no se ha podido leer."},
};
// clang-format on

}  // namespace lang

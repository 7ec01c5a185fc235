// The German texts as written, in UTF-8. Only their code page 437 form,
// made while compiling, goes into a program.
#pragma once

#include "lang/message_catalogue.h"

namespace lang {

// clang-format off
inline constexpr CatalogueEntry kGermanTexts[] = {
    // Start-up messages, on the text screen before graphics start.
    {MSG_NEED_286, "Dieses Programm benötigt eine 80286 oder höhere Verarbeitung."},
    {MSG_NEED_VGA, "Dieses Programm verlangt einen kompatibel mit VGA Videoadapter."},
    {MSG_NEED_MOUSE, "Dieses Programm muß eine Maus und ihre entsprechende Steuerung einrichten haben."},
    {MSG_NEED_MOUSE_2, kAbsent},
    {MSG_NO_MEMORY, "Es gibt nicht genug verfügbaren Speicher."},
    {MSG_NO_IMAGES_1, "Die nötigen .DSS Archive werden nicht gefunden, um dieses Programm auszuführen."},
    {MSG_NO_IMAGES_2, "Sichern Sie sich davor, daß Sie das Programm vom richtigen Direktorium rufen."},
    // Colour-scheme questions at start-up and at exit.
    {MSG_RESTORE_COLOURS, "Möchten Sie die bewahrte Farben-stellung wiederherstellen? (J/N)"},
    {MSG_SAVE_COLOURS, "Möchten Sie die neue Farben-stellung bewahren? (J/N)"},
    // Title and main menu.
    {TITLE_WORD, "Kolbetraxen"},
    {MSG_CREDIT, "Programmiert von "},
    {MSG_AUTHOR, "Tovan Quirl"},
    {MSG_DATE, "August 1999"},
    {MSG_MENU_PLAY, "M: Kolbetraxenausführung"},
    {MSG_MENU_LEVEL, "D: Die Niveauschwierigkeit entscheiden"},
    {MSG_MENU_COLOURS, "F: Die Farben wechseln"},
    {MSG_MENU_RECORDS, "B: Die bestenen Rekords"},
    {MSG_MENU_EXIT, "E: Ende"},
    // Leave-game box.
    {MSG_LEAVE_1, "Sind Sie sicher Sie wollen das"},
    {MSG_LEAVE_2, "laufende Spiel aufgeben?"},
    {MSG_LEAVE_3, "linke Maustaste oder J: aufgeben"},
    {MSG_LEAVE_4, "rechte Maustaste oder N: ungültig machen"},
    // New-record box.
    {MSG_CONGRATS, "Herzlichen Glückwunsch!"},
    {MSG_BEATEN, "Sie haben den bestenen Rekord"},
    {MSG_FOR_LEVEL, "des Niveau "},
    {MSG_FOR_LEVEL_END, " geschlagen."},
    {MSG_ASK_NAME, "Geben Sie bitte ihren Name ein:"},
    {MSG_NEWREC_HEAD, "Nv.Name                       Zeit"},
    // Level screen.
    {MSG_LEVEL_PROMPT, "Drücken Sie auf den gewünschten Buchstabe oder klicken Sie"},
    {MSG_LEVEL_WORD, "Niveau "},
    {MSG_LEVEL_MINES, " Minen"},
    {MSG_LEVEL_CUSTOM, "P - Die Gestaltungen auswählen"},
    // Custom board.
    {MSG_CUR_WIDTH, "Das jetztige-waagerechte Längenmaß ist: "},
    {MSG_ASK_WIDTH, "Geben Sie das neue Maß ein (von 10 zu 39):"},
    {MSG_CUR_HEIGHT, "Das jetztige-senkrechte Längenmaß ist: "},
    {MSG_ASK_HEIGHT, "Geben Sie das neue Maß ein (von 10 zu 27):"},
    {MSG_ASK_MINES, "  Geben Sie die Zahl von Minen ein (von 10 zu "},
    // Best-times screen.
    {MSG_RECORDS_TITLE, "Die bestenen Kolbetraxen"},
    {MSG_RECORDS_HEAD_NAME, "Nv.Name"},
    {MSG_RECORDS_HEAD_TIME, " Zeit"},
    // Colour editor.
    {MSG_COLOUR_TITLE, "Die Farben wechseln"},
    {MSG_COLOUR_HINT, "Auswählen Sie die Elemente, die Sie gestalten möchten."},
    {MSG_COLOUR_BACK, "Rechte Maustaste oder ESC schließt ab."},
    {MSG_INPUT, "Geben Sie die "},
    {MSG_RED, "Rot"},
    {MSG_GREEN, "Grün"},
    {MSG_BLUE, "Blau"},
    {MSG_BRIGHTNESS, "stärke ein (von 0 zu 63): "},
    // Colour editor elements; the first character selects the element.
    {MSG_ELEMENT_1, "A. Hintergrundfarbe"},
    {MSG_ELEMENT_2, "1. Nummer 1"},
    {MSG_ELEMENT_3, "2. Nummer 2"},
    {MSG_ELEMENT_4, "3. Nummer 3"},
    {MSG_ELEMENT_5, "4. Nummer 4"},
    {MSG_ELEMENT_6, "5. Nummer 5"},
    {MSG_ELEMENT_7, "6. Nummer 6"},
    {MSG_ELEMENT_8, "B. Spielfeldhintergrund"},
    {MSG_ELEMENT_9, "C. Tabellenrandfarbe"},
    {MSG_ELEMENT_10, "7. Nummer 7"},
    {MSG_ELEMENT_11, "8. Nummer 8"},
    {MSG_ELEMENT_12, "D. Minenfarbe"},
    {MSG_ELEMENT_13, "E. Tabellenfarbe"},
    {MSG_ELEMENT_14, "F. Titelnummernfarbe"},
    {MSG_ELEMENT_15, "G. Mausstichelfarbe"},
    // The message window of a start-up message, under the lines: the folders
    // where the pictures were looked for follow this.
    {MSG_LOOKED_IN, "Gesucht wurde in:"},
    // --help (the command and its options follow the first).
    {MSG_USAGE, "Aufruf:"},
    {MSG_USAGE_ABOUT, "Ein Minensuchspiel für die Maus. Es öffnet ein Fenster; andere Argumente werden übergangen."},
    {MSG_USAGE_HELP, "zeigt diese Hilfe"},
    {MSG_USAGE_VERSION, "zeigt die Version"},
    // The browser page's own words, around the game's picture.
    {MSG_PAGE_ENDED, "Das Spiel ist beendet."},
    {MSG_PAGE_AGAIN, "Noch einmal spielen"},
    {MSG_PAGE_FULL_SCREEN, "Vollbild"},
    {MSG_PAGE_DOWNLOAD, "Gespeicherte Dateien herunterladen"},
    {MSG_PAGE_UPLOAD, "Gespeicherte Dateien hochladen"},
    {MSG_PAGE_HOME, "Alle Ausgaben"},
    {MSG_PAGE_SCREEN, "Spielbildschirm"},
    {MSG_PAGE_BAR, "Seitensteuerung"},
    {MSG_PAGE_KEYBOARD, "Tastatur"},
    {MSG_PAGE_TOUCH_HELP, "Tippen: linke Taste. Halten: rechte Taste (Fahne; nein, zurück). Doppelt auf eine Zahl tippen: beide Tasten. Zwei Finger: zoomen und verschieben. Tastatur: Namen oder Zahl eingeben."},
    // The page's lines about the saved files; the page fills in {file} (an
    // uploaded file's name), {saved}, {size}, {wanted}, {level} and {why}.
    {MSG_PAGE_CLOSE, "Schließen"},
    {MSG_PAGE_NO_STORAGE, "Bestzeiten und Einstellungen werden nicht gespeichert: Dieser Browser speichert keine Daten für diese Seite."},
    {MSG_PAGE_NOT_KEPT, "Die Dateien konnten nicht gespeichert werden ({why}): Bestzeiten und Einstellungen dieses Besuchs gehen beim Schließen der Seite verloren."},
    {MSG_PAGE_TAKEN_SETTINGS, "„{file}“ wurde als NIVELL übernommen, die Einstellungen des Spielfelds."},
    {MSG_PAGE_TAKEN_COLOURS, "„{file}“ wurde als COLORS übernommen, das Farbschema."},
    {MSG_PAGE_TAKEN_BEST_TIMES, "„{file}“ wurde als ALTES übernommen, die Bestzeiten; für jedes Niveau bleibt die schnellere Zeit."},
    {MSG_PAGE_NOT_A_SAVED_FILE, "„{file}“ wurde nicht übernommen: Nur NIVELL, COLORS und ALTES können hochgeladen werden."},
    {MSG_PAGE_WRONG_SIZE, "„{file}“ wurde nicht übernommen: Die Datei hat {size} Bytes, {saved} hat genau {wanted}."},
    {MSG_PAGE_UNPLAYABLE_SETTINGS, "„{file}“ wurde nicht übernommen: Sie enthält kein Spielfeld, das sich spielen lässt."},
    {MSG_PAGE_BRIGHT_COLOURS, "„{file}“ wurde nicht übernommen: Ihre Farbwerte gehen über 63 hinaus."},
    {MSG_PAGE_DAMAGED_BEST_TIME, "„{file}“ wurde nicht übernommen: Ihr Eintrag für Niveau {level} ist beschädigt."},
    {MSG_PAGE_NO_PLACE, "„{file}“ wurde nicht übernommen: Dieser Browser speichert keine Daten für diese Seite."},
    {MSG_PAGE_UNREADABLE, "„{file}“ konnte nicht gelesen werden."},
};
// clang-format on

}  // namespace lang

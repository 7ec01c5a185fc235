// The French texts as written, in UTF-8. Only their code page 437 form,
// made while compiling, goes into a program.
#pragma once

#include "lang/message_catalogue.h"

namespace lang {

// clang-format off
inline constexpr CatalogueEntry kFrenchTexts[] = {
    // Start-up messages, on the text screen before graphics start.
    {MSG_NEED_286, "Il faut un processeur 80286 ou supérieur."},
    {MSG_NEED_VGA, "Ce programme a besoin d'un vidéo-adaptateur VGA."},
    {MSG_NEED_MOUSE, "Ce programme a besoin d'avoir installés une souris et un contrôleur."},
    {MSG_NEED_MOUSE_2, kAbsent},
    {MSG_NO_MEMORY, "Il n'y a pas de suffisante mémoire conventionnelle à disposition."},
    {MSG_NO_IMAGES_1, "Un ou plus fichiers nécessaires manquent pour éxécuter ce programme."},
    {MSG_NO_IMAGES_2, "Assurez-vous que vous appelez le programme depuis le directoire correct."},
    // Colour-scheme questions at start-up and at exit.
    {MSG_RESTORE_COLOURS, "Désirez-vous restituer la combinaison de couleurs préservée? (O/N)"},
    {MSG_SAVE_COLOURS, "Désirez-vous préserver la nouvelle combinaison de couleurs? (O/N)"},
    // Title and main menu.
    {TITLE_WORD, "Bourle-tase"},
    {MSG_CREDIT, "Programmé par "},
    {MSG_AUTHOR, "Tovan Quirl"},
    {MSG_DATE, "Août 1999"},
    {MSG_MENU_PLAY, "E: Exécuter le bourle-tase"},
    {MSG_MENU_LEVEL, "D: Etablir les difficultés du jeu"},
    {MSG_MENU_COLOURS, "C: Changement des couleurs"},
    {MSG_MENU_RECORDS, "M: Les meilleurs records"},
    {MSG_MENU_EXIT, "S: Sortir"},
    // Leave-game box.
    {MSG_LEAVE_1, "Etes-vous sûr que vous voulez"},
    {MSG_LEAVE_2, "laisser tomber votre jeu?"},
    {MSG_LEAVE_3, "touche gauche ou O  abandonner"},
    {MSG_LEAVE_4, "touche droite ou N  annuler"},
    // New-record box.
    {MSG_CONGRATS, "Mes meilleurs voeux!"},
    {MSG_BEATEN, "Vous avez dépassé le meilleur record"},
    {MSG_FOR_LEVEL, "du niveau "},
    {MSG_FOR_LEVEL_END, kAbsent},
    {MSG_ASK_NAME, "Introduisez votre prénom:"},
    {MSG_NEWREC_HEAD, "Nv.Prénom                    Temps"},
    // Level screen.
    {MSG_LEVEL_PROMPT, "Appuyez la lettre désirée ou cliquez"},
    {MSG_LEVEL_WORD, "Niveau "},
    {MSG_LEVEL_MINES, " mines"},
    {MSG_LEVEL_CUSTOM, "P - Choississez les arrangements"},
    // Custom board.
    {MSG_CUR_WIDTH, "La mesure horizontale actuelle est: "},
    {MSG_ASK_WIDTH, "Introduisez la nouvelle mesure (de 10 à 39):"},
    {MSG_CUR_HEIGHT, "La mesure verticale actuelle est: "},
    {MSG_ASK_HEIGHT, "Introduisez la nouvelle mesure (de 10 à 27):"},
    {MSG_ASK_MINES, "Introduisez le nombre de mines (de 10 à "},
    // Best-times screen.
    {MSG_RECORDS_TITLE, "Les meilleurs records"},
    {MSG_RECORDS_HEAD_NAME, "Nv.Prénom"},
    {MSG_RECORDS_HEAD_TIME, " Temps"},
    // Colour editor.
    {MSG_COLOUR_TITLE, "Changement des couleurs"},
    {MSG_COLOUR_HINT, "Sélectionnez l'élément à changer"},
    {MSG_COLOUR_BACK, "Touche droite ou ESC finit"},
    {MSG_INPUT, "Introduisez l'intensité du "},
    {MSG_RED, "rouge"},
    {MSG_GREEN, "vert"},
    {MSG_BLUE, "bleu"},
    {MSG_BRIGHTNESS, " (de 0 à 63): "},
    // Colour editor elements; the first character selects the element.
    {MSG_ELEMENT_1, "A. Arrière-plan"},
    {MSG_ELEMENT_2, "1. Nombre 1"},
    {MSG_ELEMENT_3, "2. Nombre 2"},
    {MSG_ELEMENT_4, "3. Nombre 3"},
    {MSG_ELEMENT_5, "4. Nombre 4"},
    {MSG_ELEMENT_6, "5. Nombre 5"},
    {MSG_ELEMENT_7, "6. Nombre 6"},
    {MSG_ELEMENT_8, "B. Arrière-plan du jeu"},
    {MSG_ELEMENT_9, "C. Bords des cases"},
    {MSG_ELEMENT_10, "7. Nombre 7"},
    {MSG_ELEMENT_11, "8. Nombre 8"},
    {MSG_ELEMENT_12, "D. Mine"},
    {MSG_ELEMENT_13, "E. Cases"},
    {MSG_ELEMENT_14, "F. Numéros du titre"},
    {MSG_ELEMENT_15, "G. Pointeur de la souris"},
    // The message window of a start-up message, under the lines: the folders
    // where the pictures were looked for follow this.
    {MSG_LOOKED_IN, "Cherchés dans :"},
    // --help (the command and its options follow the first).
    {MSG_USAGE, "Usage :"},
    {MSG_USAGE_ABOUT, "Un jeu de déminage pour la souris. Il ouvre une fenêtre ; les autres arguments sont ignorés."},
    {MSG_USAGE_HELP, "affiche cette aide"},
    {MSG_USAGE_VERSION, "affiche la version"},
    // The browser page's own words, around the game's picture.
    {MSG_PAGE_ENDED, "Le jeu est terminé."},
    {MSG_PAGE_AGAIN, "Rejouer"},
    {MSG_PAGE_FULL_SCREEN, "Plein écran"},
    {MSG_PAGE_DOWNLOAD, "Télécharger les fichiers sauvegardés"},
    {MSG_PAGE_UPLOAD, "Charger des fichiers sauvegardés"},
    {MSG_PAGE_HOME, "Toutes les éditions"},
    {MSG_PAGE_SCREEN, "L'écran du jeu"},
    {MSG_PAGE_BAR, "Commandes de la page"},
    {MSG_PAGE_KEYBOARD, "Clavier"},
    {MSG_PAGE_TOUCH_HELP, "Toucher : bouton gauche. Appui long : bouton droit (drapeau ; non, retour). Double toucher sur un chiffre : les deux boutons. Deux doigts : zoomer et déplacer. Clavier : taper un nom ou un nombre."},
    // The page's lines about the saved files; the page fills in {file} (an
    // uploaded file's name), {saved}, {size}, {wanted}, {level} and {why}.
    {MSG_PAGE_CLOSE, "Fermer"},
    {MSG_PAGE_NO_STORAGE, "Les meilleurs temps et les réglages ne seront pas gardés : ce navigateur ne garde aucune donnée pour cette page."},
    {MSG_PAGE_NOT_KEPT, "Les fichiers n’ont pas pu être gardés ({why}) : les meilleurs temps et les réglages de cette visite seront perdus à la fermeture de la page."},
    {MSG_PAGE_TAKEN_SETTINGS, "« {file} » a été pris comme NIVELL, les réglages du plateau."},
    {MSG_PAGE_TAKEN_COLOURS, "« {file} » a été pris comme COLORS, le jeu de couleurs."},
    {MSG_PAGE_TAKEN_BEST_TIMES, "« {file} » a été pris comme ALTES, les meilleurs temps ; pour chaque niveau, le temps le plus rapide reste."},
    {MSG_PAGE_NOT_A_SAVED_FILE, "« {file} » n’a pas été pris : seuls NIVELL, COLORS et ALTES peuvent être chargés."},
    {MSG_PAGE_WRONG_SIZE, "« {file} » n’a pas été pris : il fait {size} octets, et {saved} en fait exactement {wanted}."},
    {MSG_PAGE_UNPLAYABLE_SETTINGS, "« {file} » n’a pas été pris : il ne contient aucun plateau jouable."},
    {MSG_PAGE_BRIGHT_COLOURS, "« {file} » n’a pas été pris : ses intensités de couleur dépassent 63."},
    {MSG_PAGE_DAMAGED_BEST_TIME, "« {file} » n’a pas été pris : son entrée du niveau {level} est abîmée."},
    {MSG_PAGE_NO_PLACE, "« {file} » n’a pas été pris : ce navigateur ne garde aucune donnée pour cette page."},
    {MSG_PAGE_UNREADABLE, "« {file} » n’a pas pu être lu."},
};
// clang-format on

}  // namespace lang

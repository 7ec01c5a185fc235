// What the page says about the saved files, in each edition's language: that
// the browser keeps nothing, that a write was refused, and what became of
// each uploaded file. f is the uploaded file's name, k the saved file's.
'use strict';

var StorageWords = (function () {
  function quoted(open, close) {
    return function (text) { return open + text + close; };
  }
  var english = quoted('\u201c', '\u201d');
  var spanish = quoted('\u00ab', '\u00bb');
  var german = quoted('\u201e', '\u201c');
  var french = quoted('\u00ab\u00a0', '\u00a0\u00bb');
  var catalan = spanish;
  var letter = function (level) { return String.fromCharCode(65 + level); };

  return {
    en: {
      close: 'Close',
      noStorage: 'Best times and settings will not be kept: this browser keeps no data for this page.',
      notKept: function (why) { return 'The saved files could not be kept (' + why + '): best times and settings of this visit will be lost when the page closes.'; },
      taken: {
        NIVELL: function (f) { return english(f) + ' was taken as NIVELL, the board settings.'; },
        COLORS: function (f) { return english(f) + ' was taken as COLORS, the colour scheme.'; },
        ALTES: function (f) { return english(f) + ' was taken as ALTES, the best times; the faster time of each level stays.'; },
      },
      notSaved: function (f) { return english(f) + ' was not taken: only NIVELL, COLORS and ALTES can be uploaded.'; },
      size: function (f, k, size, wanted) { return english(f) + ' was not taken: it holds ' + size + ' bytes, and ' + k + ' holds exactly ' + wanted + '.'; },
      values: {
        NIVELL: function (f) { return english(f) + ' was not taken: it holds no board the game can play.'; },
        COLORS: function (f) { return english(f) + ' was not taken: its colour intensities go beyond 63.'; },
        ALTES: function (f, level) { return english(f) + ' was not taken: its entry for level ' + letter(level) + ' is damaged.'; },
      },
      noPlace: function (f) { return english(f) + ' was not taken: this browser keeps no data for this page.'; },
      unreadable: function (f) { return english(f) + ' could not be read.'; },
    },
    es: {
      close: 'Cerrar',
      noStorage: 'Los mejores tiempos y los ajustes no se guardarán: este navegador no guarda datos de esta página.',
      notKept: function (why) { return 'No se han podido guardar los archivos (' + why + '): los mejores tiempos y los ajustes de esta visita se perderán al cerrar la página.'; },
      taken: {
        NIVELL: function (f) { return spanish(f) + ' se ha tomado como NIVELL, los ajustes del tablero.'; },
        COLORS: function (f) { return spanish(f) + ' se ha tomado como COLORS, el esquema de colores.'; },
        ALTES: function (f) { return spanish(f) + ' se ha tomado como ALTES, los mejores tiempos; de cada nivel queda el tiempo más rápido.'; },
      },
      notSaved: function (f) { return spanish(f) + ' no se ha tomado: solo se pueden subir NIVELL, COLORS y ALTES.'; },
      size: function (f, k, size, wanted) { return spanish(f) + ' no se ha tomado: tiene ' + size + ' bytes, y ' + k + ' tiene exactamente ' + wanted + '.'; },
      values: {
        NIVELL: function (f) { return spanish(f) + ' no se ha tomado: no contiene ningún tablero que el juego pueda jugar.'; },
        COLORS: function (f) { return spanish(f) + ' no se ha tomado: sus intensidades de color pasan de 63.'; },
        ALTES: function (f, level) { return spanish(f) + ' no se ha tomado: su entrada del nivel ' + letter(level) + ' está dañada.'; },
      },
      noPlace: function (f) { return spanish(f) + ' no se ha tomado: este navegador no guarda datos de esta página.'; },
      unreadable: function (f) { return spanish(f) + ' no se ha podido leer.'; },
    },
    de: {
      close: 'Schließen',
      noStorage: 'Bestzeiten und Einstellungen werden nicht gespeichert: Dieser Browser speichert keine Daten für diese Seite.',
      notKept: function (why) { return 'Die Dateien konnten nicht gespeichert werden (' + why + '): Bestzeiten und Einstellungen dieses Besuchs gehen beim Schließen der Seite verloren.'; },
      taken: {
        NIVELL: function (f) { return german(f) + ' wurde als NIVELL übernommen, die Einstellungen des Spielfelds.'; },
        COLORS: function (f) { return german(f) + ' wurde als COLORS übernommen, das Farbschema.'; },
        ALTES: function (f) { return german(f) + ' wurde als ALTES übernommen, die Bestzeiten; für jedes Niveau bleibt die schnellere Zeit.'; },
      },
      notSaved: function (f) { return german(f) + ' wurde nicht übernommen: Nur NIVELL, COLORS und ALTES können hochgeladen werden.'; },
      size: function (f, k, size, wanted) { return german(f) + ' wurde nicht übernommen: Die Datei hat ' + size + ' Bytes, ' + k + ' hat genau ' + wanted + '.'; },
      values: {
        NIVELL: function (f) { return german(f) + ' wurde nicht übernommen: Sie enthält kein Spielfeld, das sich spielen lässt.'; },
        COLORS: function (f) { return german(f) + ' wurde nicht übernommen: Ihre Farbwerte gehen über 63 hinaus.'; },
        ALTES: function (f, level) { return german(f) + ' wurde nicht übernommen: Ihr Eintrag für Niveau ' + letter(level) + ' ist beschädigt.'; },
      },
      noPlace: function (f) { return german(f) + ' wurde nicht übernommen: Dieser Browser speichert keine Daten für diese Seite.'; },
      unreadable: function (f) { return german(f) + ' konnte nicht gelesen werden.'; },
    },
    fr: {
      close: 'Fermer',
      noStorage: 'Les meilleurs temps et les réglages ne seront pas gardés : ce navigateur ne garde aucune donnée pour cette page.',
      notKept: function (why) { return 'Les fichiers n\u2019ont pas pu être gardés (' + why + ') : les meilleurs temps et les réglages de cette visite seront perdus à la fermeture de la page.'; },
      taken: {
        NIVELL: function (f) { return french(f) + ' a été pris comme NIVELL, les réglages du plateau.'; },
        COLORS: function (f) { return french(f) + ' a été pris comme COLORS, le jeu de couleurs.'; },
        ALTES: function (f) { return french(f) + ' a été pris comme ALTES, les meilleurs temps ; pour chaque niveau, le temps le plus rapide reste.'; },
      },
      notSaved: function (f) { return french(f) + ' n\u2019a pas été pris : seuls NIVELL, COLORS et ALTES peuvent être chargés.'; },
      size: function (f, k, size, wanted) { return french(f) + ' n\u2019a pas été pris : il fait ' + size + ' octets, et ' + k + ' en fait exactement ' + wanted + '.'; },
      values: {
        NIVELL: function (f) { return french(f) + ' n\u2019a pas été pris : il ne contient aucun plateau jouable.'; },
        COLORS: function (f) { return french(f) + ' n\u2019a pas été pris : ses intensités de couleur dépassent 63.'; },
        ALTES: function (f, level) { return french(f) + ' n\u2019a pas été pris : son entrée du niveau ' + letter(level) + ' est abîmée.'; },
      },
      noPlace: function (f) { return french(f) + ' n\u2019a pas été pris : ce navigateur ne garde aucune donnée pour cette page.'; },
      unreadable: function (f) { return french(f) + ' n\u2019a pas pu être lu.'; },
    },
    ca: {
      close: 'Tanca',
      noStorage: 'Els millors temps i els ajustos no es desaran: aquest navegador no desa dades d\u2019aquesta pàgina.',
      notKept: function (why) { return 'No s\u2019han pogut desar els fitxers (' + why + '): els millors temps i els ajustos d\u2019aquesta visita es perdran en tancar la pàgina.'; },
      taken: {
        NIVELL: function (f) { return catalan(f) + ' s\u2019ha pres com a NIVELL, els ajustos del tauler.'; },
        COLORS: function (f) { return catalan(f) + ' s\u2019ha pres com a COLORS, l\u2019esquema de colors.'; },
        ALTES: function (f) { return catalan(f) + ' s\u2019ha pres com a ALTES, els millors temps; de cada nivell queda el temps més ràpid.'; },
      },
      notSaved: function (f) { return catalan(f) + ' no s\u2019ha pres: només es poden pujar NIVELL, COLORS i ALTES.'; },
      size: function (f, k, size, wanted) { return catalan(f) + ' no s\u2019ha pres: té ' + size + ' bytes, i ' + k + ' en té exactament ' + wanted + '.'; },
      values: {
        NIVELL: function (f) { return catalan(f) + ' no s\u2019ha pres: no conté cap tauler que el joc pugui jugar.'; },
        COLORS: function (f) { return catalan(f) + ' no s\u2019ha pres: les seves intensitats de color passen de 63.'; },
        ALTES: function (f, level) { return catalan(f) + ' no s\u2019ha pres: la seva entrada del nivell ' + letter(level) + ' està malmesa.'; },
      },
      noPlace: function (f) { return catalan(f) + ' no s\u2019ha pres: aquest navegador no desa dades d\u2019aquesta pàgina.'; },
      unreadable: function (f) { return catalan(f) + ' no s\u2019ha pogut llegir.'; },
    },
  };
})();

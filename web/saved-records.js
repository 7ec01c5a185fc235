// What the page knows of the three saved files' records, for uploads and for
// keeping every best time when two tabs write ALTES: which saved file an
// uploaded file's name stands for, whether its bytes are a usable record of
// that kind, and the merge of two best-times tables. The layouts are the
// game's own (src/store/record_bytes.cpp); the browser tests check this file's
// verdicts against the game's on the same bytes.
'use strict';

var SavedRecords = (function () {
  // Sizes, levels and limits, as the game's sources set them (protocol.js).
  var records = (typeof Protocol === 'object' ? Protocol : require('./protocol.js')).records;
  var levels = records.levels;  // width, height, mines of each level, A first
  var limits = records.limits;
  var noTime = records.noTime;
  var nameCapacity = records.nameCapacity;
  var entryBytes = records.entryBytes;
  var sizes = records.sizes;
  var settings = records.settings;  // where each field starts
  var entry = records.bestTime;

  function word(bytes, at) {
    return bytes[at] | (bytes[at + 1] << 8);
  }

  function settingsFit(b) {
    var width = b[settings.width], height = b[settings.height], level = b[settings.level];
    var mines = word(b, settings.mines), ranked = b[settings.ranked];
    if (width < limits.fewestSide || width > limits.mostColumns) return false;
    if (height < limits.fewestSide || height > limits.mostRows) return false;
    if (mines < limits.fewestMines || mines > width * height - limits.freeCells) return false;
    if (level > levels.length) return false;
    if (level === 0) return ranked === 0;
    var row = levels[level - 1];
    return ranked === 1 && width === row[0] && height === row[1] && mines === row[2];
  }

  function intensitiesFit(b) {
    for (var i = 0; i < sizes.COLORS; ++i) if (b[i] > records.mostIntensity) return false;
    return true;
  }

  function entryFits(b, level) {
    var at = level * entryBytes;
    return word(b, at + entry.time) <= noTime && b[at + entry.nameLength] <= nameCapacity;
  }

  // The first damaged level (0 for A), or -1 when every entry fits.
  function damagedLevel(b) {
    for (var k = 0; k < levels.length; ++k) if (!entryFits(b, k)) return k;
    return -1;
  }

  // The saved file a file's name stands for: the name itself in any case, or
  // as a browser names a second download of it ("ALTES (1)", "ALTES(2)",
  // "ALTES-3"), with or without an extension it may have added (".bin").
  var namePattern = new RegExp('^\\s*(' + records.names.join('|') +
                               ')\\s*(?:\\(\\d+\\)|[-_ ]\\d+)?\\s*(?:\\.(?:bin|dat))?\\s*$', 'i');
  function savedNameOf(fileName) {
    var m = namePattern.exec(String(fileName));
    return m ? m[1].toUpperCase() : null;
  }

  // Why bytes are no usable record of the kind, or null when they are one:
  // { size: true } for the wrong length, { values: true, level } for values
  // out of range (level: the damaged best-times entry).
  function problemOf(kind, size, bytes) {
    if (size !== sizes[kind]) return { size: true };
    if (kind === 'NIVELL' && !settingsFit(bytes)) return { values: true };
    if (kind === 'COLORS' && !intensitiesFit(bytes)) return { values: true };
    if (kind === 'ALTES') {
      var level = damagedLevel(bytes);
      if (level >= 0) return { values: true, level: level };
    }
    return null;
  }

  // An entry's time, or one above every real time when it is damaged.
  function timeOf(b, level) {
    return entryFits(b, level) ? word(b, level * entryBytes + entry.time) : noTime + 1;
  }

  // The table that keeps the best of both, entry by entry: the written
  // entry where it is strictly faster than the stored one, else the stored
  // one (an equal time is no record). A written file too short for the table
  // (ALTES created empty after a win that set no record) leaves the stored
  // one; what follows the table in the written file stays.
  function mergeBestTimes(stored, written) {
    var size = sizes.ALTES;
    var storedWhole = stored && stored.length >= size;
    if (written.length < size) return storedWhole ? stored : written;
    if (!storedWhole) return written;
    var merged = new Uint8Array(written);
    for (var k = 0; k < levels.length; ++k) {
      if (timeOf(written, k) < timeOf(stored, k)) continue;
      merged.set(stored.subarray(k * entryBytes, (k + 1) * entryBytes), k * entryBytes);
    }
    return merged;
  }

  return {
    names: records.names,
    letters: records.letters,
    sizes: sizes,
    savedNameOf: savedNameOf,
    problemOf: problemOf,
    mergeBestTimes: mergeBestTimes,
  };
})();

if (typeof module === 'object') module.exports = SavedRecords;

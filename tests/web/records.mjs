// The page's own judgement of saved records (saved-records.js), without a
// browser: its verdicts on records near the edges agree with the game's
// (record_cases.json, made by the game's own unpacking), the names a browser
// gives a second download are understood, and two best-times tables merge
// so that no faster time is lost. The sizes, limits and words come from the
// game's sources through protocol.js, and no page script holds a copy.
import { createRequire } from 'node:module';
import { readFile, readdir } from 'node:fs/promises';
import { join, resolve } from 'node:path';

const [siteDir, referenceDir] = process.argv.slice(2);
const required = createRequire(import.meta.url);
const records = required(resolve(siteDir, 'saved-records.js'));
const protocol = required(resolve(siteDir, 'protocol.js'));
let failed = 0;
function check(condition, text) {
  if (!condition) {
    console.error('FAIL: ' + text);
    failed++;
  }
}

const cases = JSON.parse(await readFile(join(referenceDir, 'record_cases.json'), 'utf8'));
check(cases.length > 40, `only ${cases.length} record cases`);
for (const c of cases) {
  const bytes = Uint8Array.from(c.bytes);
  const problem = records.problemOf(c.kind, bytes.length, bytes);
  check((problem === null) === c.usable, `${c.kind} [${c.bytes}]: the game says usable ${c.usable}, the page ${problem === null}`);
  if (c.damaged >= 0) check(problem && problem.level === c.damaged, `${c.kind}: damaged level ${problem && problem.level}, not ${c.damaged}`);
  // One byte more or less is no record of the kind.
  for (const size of [bytes.length - 1, bytes.length + 1]) {
    const other = new Uint8Array(size);
    other.set(bytes.subarray(0, size));
    check(records.problemOf(c.kind, size, other)?.size === true, `${c.kind} of ${size} bytes is not refused for its size`);
  }
}

// The game's own records have the sizes protocol.js gives.
for (const kind of protocol.records.names) {
  const usable = cases.filter((c) => c.kind === kind && c.usable);
  check(usable.length > 0 && usable.every((c) => c.bytes.length === protocol.records.sizes[kind]),
        `${kind}: the game's records are not of ${protocol.records.sizes[kind]} bytes`);
}

// No page script writes the records' figures or the page's words by hand:
// what protocol.js holds appears in none of them (comments aside).
const scripts = (await readdir(siteDir)).filter((f) => f.endsWith('.js') && f !== 'protocol.js' &&
                                                        !/^game-/.test(f) && f !== 'service-worker.js');
check(scripts.includes('storage.js') && scripts.includes('saved-records.js'), `page scripts: ${scripts}`);
const r = protocol.records;
const figures = [...Object.values(r.sizes), r.entryBytes, r.noTime, r.nameCapacity, r.mostIntensity,
                 r.limits.mostColumns, r.limits.mostRows, r.levels.length, r.levels[0][2]];
const fragments = [];
for (const [edition, words] of Object.entries(protocol.words)) {
  check(JSON.stringify(Object.keys(words)) === JSON.stringify(Object.keys(protocol.words.en)),
        `${edition} has other page words than English`);
  for (const [key, text] of Object.entries(words)) {
    for (const place of text.match(/\{\w+\}/g) || []) {
      check(['{file}', '{saved}', '{size}', '{wanted}', '{level}', '{why}'].includes(place),
            `${edition}.${key} has a place the page does not fill: ${place}`);
    }
    const longest = text.split(/\{\w+\}|[\u201c\u201d\u201e\u00ab\u00bb\u00a0]/).sort((a, b) => b.length - a.length)[0];
    if (longest.length >= 12) fragments.push([`${edition}.${key}`, longest]);
  }
}
check(fragments.length > 50, `only ${fragments.length} page words to look for`);
for (const script of scripts) {
  const code = (await readFile(join(siteDir, script), 'utf8')).replace(/\/\*[\s\S]*?\*\/|\/\/.*$/gm, '');
  // The scripts that read records hold none of their figures.
  for (const figure of ['storage.js', 'saved-records.js'].includes(script) ? new Set(figures) : []) {
    check(!new RegExp(`(^|[^\\w.])${figure}(?![\\w.])`).test(code), `${script} writes ${figure} by hand`);
  }
  check(!code.includes(r.letters) && !code.includes('fromCharCode(65'), `${script} writes the level letters by hand`);
  for (const [word, fragment] of fragments) {
    check(!code.includes(fragment), `${script} writes the page word ${word} by hand`);
  }
}

const names = [
  ['ALTES', 'ALTES'], ['altes', 'ALTES'], ['ALTES (1)', 'ALTES'], ['ALTES(2)', 'ALTES'], ['ALTES-3', 'ALTES'],
  ['NIVELL (12).bin', 'NIVELL'], ['Colors', 'COLORS'], [' COLORS ', 'COLORS'],
  ['notes.txt', null], ['ALTES.txt', null], ['ALTESX', null], ['MY ALTES', null], ['ALTES (1) (2)', null],
  ['NORMAL.DSS', null], ['', null],
];
for (const [file, saved] of names) {
  check(records.savedNameOf(file) === saved, `"${file}" stands for ${records.savedNameOf(file)}, not ${saved}`);
}

// Best-times tables with a time per level (null: the default entry).
function table(times, nameByte = 0x41) {
  const b = new Uint8Array(510);
  times.forEach((t, k) => {
    const at = k * 51;
    const time = t === null ? 9999 : t;
    b[at] = time & 0xff;
    b[at + 1] = time >> 8;
    b[at + 2] = 1;
    b[at + 3] = ~nameByte & 0xff;
  });
  return b;
}
const timesOf = (b) => Array.from({ length: 10 }, (_, k) => b[k * 51] | (b[k * 51 + 1] << 8));
const holderOf = (b, k) => ~b[k * 51 + 3] & 0xff;
const none = Array(10).fill(null);
const tab = (pairs) => { const t = none.slice(); for (const [k, v] of pairs) t[k] = v; return t; };

// Tab A set J, tab B (which never saw it) set I: both stay.
let merged = records.mergeBestTimes(table(tab([[9, 30]]), 0x41), table(tab([[8, 50]]), 0x42));
check(timesOf(merged)[9] === 30 && holderOf(merged, 9) === 0x41, 'the stored record of level J is lost');
check(timesOf(merged)[8] === 50 && holderOf(merged, 8) === 0x42, 'the written record of level I is lost');
// The same level: the faster stays, either way round; an equal time keeps the stored holder.
merged = records.mergeBestTimes(table(tab([[9, 30]]), 0x41), table(tab([[9, 29]]), 0x42));
check(timesOf(merged)[9] === 29 && holderOf(merged, 9) === 0x42, 'a faster written time does not win');
merged = records.mergeBestTimes(table(tab([[9, 29]]), 0x41), table(tab([[9, 30]]), 0x42));
check(timesOf(merged)[9] === 29 && holderOf(merged, 9) === 0x41, 'a slower written time wins');
merged = records.mergeBestTimes(table(tab([[9, 30]]), 0x41), table(tab([[9, 30]]), 0x42));
check(holderOf(merged, 9) === 0x41, 'an equal time takes the record from its holder');
// A damaged stored entry gives way; a damaged written one does not win.
const damaged = table(tab([[0, 5]]), 0x41);
damaged[2] = 49;
merged = records.mergeBestTimes(damaged, table(tab([[0, 70]]), 0x42));
check(timesOf(merged)[0] === 70, 'a damaged stored entry keeps its place');
merged = records.mergeBestTimes(table(tab([[0, 70]]), 0x41), damaged);
check(timesOf(merged)[0] === 70 && merged[2] === 1, 'a damaged written entry wins');
// An empty file written (a win that set no record) or nothing stored.
const stored = table(tab([[3, 40]]));
check(records.mergeBestTimes(stored, new Uint8Array(0)) === stored, 'an empty ALTES written replaces the stored one');
const written = table(tab([[3, 41]]));
check(records.mergeBestTimes(null, written) === written, 'with nothing stored the written table is not kept');
check(records.mergeBestTimes(new Uint8Array(0), written) === written, 'an empty stored ALTES is kept');
// What follows the table in the written file stays.
const longer = new Uint8Array(512);
longer.set(written);
longer[511] = 7;
merged = records.mergeBestTimes(stored, longer);
check(merged.length === 512 && merged[511] === 7 && timesOf(merged)[3] === 40, 'the tail or the table is wrong');

console.log(`${cases.length} records judged as the game does; ${names.length} names; best times merged`);
process.exitCode = failed ? 1 : 0;

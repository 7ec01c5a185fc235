// The saved files of the page: the game reads and writes /saved in its own
// file system, and this file keeps that folder in the site's IndexedDB, which
// every tab and every edition of the site share.
//
// - Each file the game writes (renamed into place, or closed after writing)
//   is kept by one read-write transaction that reads the stored file, merges
//   and puts the result. IndexedDB runs read-write transactions over the same
//   store one at a time, across tabs and editions: that is the lock. ALTES
//   merges entry by entry (the faster time of each level stays); NIVELL and
//   COLORS follow the last writer. The merged file is then the tab's own copy,
//   and the other tabs take it too (a BroadcastChannel tells them).
// - A file the game still has open for writing (ALTES while a name is typed)
//   is kept once it is closed: storage never holds a half-written file.
// - No storage at all (site data or cookies blocked, no IndexedDB): the game
//   plays on its own copy and the page says that nothing will be kept. A
//   refused write (quota, private mode) is said too, and tried again with the
//   next write.
// - Nothing is written when the tab closes: that is the power switch.
// - An upload is taken only when its name is a saved file's and its bytes are
//   a usable record of that kind; every file uploaded gets a line saying what
//   became of it.
// The words are the edition's catalogue texts (protocol.js); their {file},
// {saved}, {size}, {wanted}, {level} and {why} are filled in here.
'use strict';

var SavedStorage = function (page, words) {
  var folder = '/saved';
  var names = SavedRecords.names;
  // Earlier pages kept the folder under these names, and copies of the
  // pictures beside the saved files: the files stay, the copies go.
  var databaseName = '/saved';
  var storeName = 'FILE_DATA';
  var databaseVersion = 21;
  var pictureCopies = ['NORMAL.DSS', 'TITOL.DSS', 'BANDERA.DSS'];
  var fileMode = 33206;  // a regular file, read and write for all

  var FS = null;
  var rename = null;         // the file system's own rename, which keeps nothing
  var database = null;
  var noStorage = false;     // the browser keeps nothing for the page
  var unkept = new Set();    // names the game wrote that storage does not hold yet
  var writes = Promise.resolve();  // one transaction of this tab's at a time
  var channel = openChannel();
  page.syncs = 0;           // transactions that kept the tab's files
  page.storageErrors = 0;
  page.keeps = true;        // false when nothing can be kept

  // A browser that keeps nothing for the page (Firefox with cookies blocked)
  // refuses the channel too: there is nothing shared to tell other tabs of.
  function openChannel() {
    try {
      return typeof BroadcastChannel === 'function' ? new BroadcastChannel('saved files') : null;
    } catch (e) {
      return null;
    }
  }

  // A text of the page's words with its places filled in.
  function line(text, values) {
    return text.replace(/\{(\w+)\}/g, function (place, key) {
      return key in values ? String(values[key]) : place;
    });
  }

  function pathOf(name) {
    return folder + '/' + name;
  }

  function savedNameOf(path) {
    path = String(path);
    if (path.indexOf(folder + '/') !== 0) return null;
    var name = path.slice(folder.length + 1);
    return names.indexOf(name) >= 0 ? name : null;
  }

  function localCopy(name) {
    return FS.analyzePath(pathOf(name)).exists ? FS.readFile(pathOf(name)) : null;
  }

  function same(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function openForWriting(name) {
    var node;
    try { node = FS.lookupPath(pathOf(name)).node; } catch (e) { return false; }
    return FS.streams.some(function (s) { return s && s.node === node && (s.flags & 3) !== 0; });
  }

  // A new content takes the name in one step, so that a file the game has
  // open keeps what it had, as a file replaced by rename does on a disk.
  function place(name, bytes) {
    var spare = pathOf('.' + name + '.in');
    FS.writeFile(spare, bytes);
    rename.call(FS, spare, pathOf(name));
  }

  function contentsOf(entry) {
    var c = entry && entry.contents;
    if (!c) return null;
    return c instanceof Uint8Array ? c : new Uint8Array(c);
  }

  function merged(name, stored, written) {
    return name === 'ALTES' ? SavedRecords.mergeBestTimes(stored, written) : written;
  }

  function reasonOf(error) {
    return (error && (error.name || error.message)) || String(error);
  }

  function openDatabase() {
    return new Promise(function (done, failed) {
      var request;
      try {
        request = indexedDB.open(databaseName, databaseVersion);
      } catch (e) {
        failed(e);  // no IndexedDB at all, or one that refuses this page
        return;
      }
      request.onupgradeneeded = function () {
        var db = request.result;
        var store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                            : db.createObjectStore(storeName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () {
        var db = request.result;
        // Site data cleared while the page is open: the next write opens again.
        db.onclose = function () { if (database === db) database = null; };
        db.onversionchange = function () { db.close(); if (database === db) database = null; };
        done(db);
      };
      request.onerror = function (e) {
        e.preventDefault();
        failed(request.error);
      };
    });
  }

  function readStored(db) {
    return new Promise(function (done, failed) {
      var files = {};
      var transaction = db.transaction([storeName], 'readonly');
      var store = transaction.objectStore(storeName);
      names.forEach(function (name) {
        store.get(pathOf(name)).onsuccess = function (e) {
          var bytes = contentsOf(e.target.result);
          if (bytes) files[name] = bytes;
        };
      });
      transaction.oncomplete = function () { done(files); };
      transaction.onabort = function () { failed(transaction.error); };
    });
  }

  // Puts the tab's written files into storage, each merged with what storage
  // holds at that moment, in one transaction.
  function keepWritten(db) {
    var taking = Array.from(unkept).filter(function (name) { return !openForWriting(name); });
    var written = {};
    taking.forEach(function (name) {
      unkept.delete(name);
      var bytes = localCopy(name);
      if (bytes) written[name] = bytes;
    });
    if (!taking.length) return Promise.resolve();
    return new Promise(function (done) {
      var kept = {};
      var transaction;
      try {
        transaction = db.transaction([storeName], 'readwrite');
      } catch (e) {
        refused(taking, e);
        done();
        return;
      }
      var store = transaction.objectStore(storeName);
      Object.keys(written).forEach(function (name) {
        store.get(pathOf(name)).onsuccess = function (e) {
          kept[name] = merged(name, contentsOf(e.target.result), written[name]);
          store.put({ timestamp: new Date(), mode: fileMode, contents: kept[name] }, pathOf(name));
        };
      });
      pictureCopies.forEach(function (name) { store.delete(pathOf(name)); });
      transaction.oncomplete = function () {
        // The merge becomes the tab's copy, unless the game wrote again since.
        Object.keys(kept).forEach(function (name) {
          if (!same(kept[name], written[name]) && same(localCopy(name), written[name]) && !openForWriting(name)) {
            place(name, kept[name]);
          }
        });
        page.syncs++;
        if (channel) channel.postMessage('kept');
        done();
      };
      transaction.onabort = function () {
        refused(taking, transaction.error);
        done();
      };
    });
  }

  function refused(taking, error) {
    taking.forEach(function (name) { unkept.add(name); });
    page.storageErrors++;
    say([line(words.notKept, { why: reasonOf(error) })]);
  }

  function keep() {
    writes = writes.then(function () {
      if (noStorage || !unkept.size) return;
      var ready = database ? Promise.resolve(database) : openDatabase().then(function (db) { return (database = db); });
      return ready.then(keepWritten, function (e) { refused([], e); });
    });
    return writes;
  }

  // The game runs on until it waits, so a write asked for now starts after the
  // rename that follows a close.
  function written(name) {
    unkept.add(name);
    Promise.resolve().then(keep);
  }

  function watch() {
    var close = FS.close;
    FS.close = function (stream) {
      var name = savedNameOf(stream.path);
      var wrote = name && (stream.flags & 3) !== 0;
      close.apply(FS, arguments);
      if (wrote) written(name);
    };
    FS.rename = function (from, to) {
      rename.apply(FS, arguments);
      var name = savedNameOf(to);
      if (name) written(name);
    };
  }

  // Another tab kept its files: this tab takes them, except those it has
  // written itself and not kept yet (its own write merges them).
  function takeOthers() {
    if (!database) return;
    return readStored(database).then(function (files) {
      Object.keys(files).forEach(function (name) {
        if (unkept.has(name) || openForWriting(name) || same(localCopy(name), files[name])) return;
        place(name, files[name]);
      });
    }, function (e) {
      page.storageErrors++;
      console.warn('the saved files of other tabs could not be read: ' + reasonOf(e));
    });
  }
  if (channel) channel.onmessage = function () { writes = writes.then(takeOthers); };

  // ---- what the page says: a line per fact, until the player closes it
  var note = document.createElement('div');
  note.id = 'note';
  note.setAttribute('role', 'status');
  note.hidden = true;
  var noteText = document.createElement('div');
  var noteClose = document.createElement('button');
  noteClose.type = 'button';
  noteClose.textContent = '\u00d7';
  noteClose.title = words.close;
  noteClose.setAttribute('aria-label', words.close);
  noteClose.addEventListener('click', function () {
    note.hidden = true;
    noteText.textContent = '';
    var canvas = document.getElementById('screen');
    if (canvas) canvas.focus();
  });
  note.appendChild(noteText);
  note.appendChild(noteClose);
  document.body.appendChild(note);

  function say(lines) {
    lines.forEach(function (line) {
      var p = document.createElement('p');
      p.textContent = line;
      noteText.appendChild(p);
    });
    note.hidden = false;
  }

  // Lines said just before the page started again (after an upload).
  var carried = /^#said=(.*)$/.exec(location.hash);
  if (carried) {
    try { say(JSON.parse(decodeURIComponent(carried[1]))); } catch (e) { /* a hand-made address */ }
    history.replaceState(null, '', location.pathname + location.search);
  }

  // ---- uploads
  // What becomes of one uploaded file: { line } and, when it is taken, the
  // saved file's name and bytes. A file of the wrong size is never read.
  function judge(file) {
    var name = SavedRecords.savedNameOf(file.name);
    var about = function (text, values) {
      return line(text, Object.assign({ file: file.name, saved: name }, values));
    };
    if (!name) return Promise.resolve({ line: about(words.notSaved) });
    if (noStorage) return Promise.resolve({ line: about(words.noPlace) });
    var wanted = SavedRecords.sizes[name];
    if (file.size !== wanted) return Promise.resolve({ line: about(words.size, { size: file.size, wanted: wanted }) });
    return file.arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var problem = SavedRecords.problemOf(name, bytes.length, bytes);
      if (problem && problem.size) return { line: about(words.size, { size: bytes.length, wanted: wanted }) };
      if (problem) return { line: about(words['values' + name], { level: SavedRecords.letters.charAt(problem.level) }) };
      return { line: about(words['taken' + name]), name: name, bytes: bytes };
    }, function () {
      return { line: about(words.unreadable) };
    });
  }

  // The files taken are kept, then the game starts again to read them; the
  // lines are said on the new page. With none taken, nothing changes.
  function upload(files) {
    return Promise.all(Array.from(files).map(judge)).then(function (verdicts) {
      var lines = verdicts.map(function (v) { return v.line; });
      var taken = verdicts.filter(function (v) { return v.bytes; });
      if (!taken.length) {
        say(lines);
        return;
      }
      taken.forEach(function (v) {
        var local = localCopy(v.name);
        place(v.name, local ? merged(v.name, local, v.bytes) : v.bytes);
        unkept.add(v.name);
      });
      return keep().then(function () {
        if (taken.some(function (v) { return unkept.has(v.name); })) return;  // refused: said already
        history.replaceState(null, '', location.pathname + location.search +
                             '#said=' + encodeURIComponent(JSON.stringify(lines)));
        location.reload();
      });
    });
  }

  // Loads the stored files into the game's folder; never fails: without
  // storage the game plays on with no saved files.
  function load(fs) {
    FS = fs;
    rename = fs.rename;
    return openDatabase().then(function (db) {
      database = db;
      return readStored(db).then(function (files) {
        Object.keys(files).forEach(function (name) { place(name, files[name]); });
      }, function (e) {
        page.storageErrors++;
        say([line(words.notKept, { why: reasonOf(e) })]);
      });
    }, function () {
      noStorage = true;
      page.keeps = false;
      say([words.noStorage]);
    }).then(watch);
  }

  return {
    load: load,
    upload: upload,
    // Keeps every saved file now, as any write of the game's would.
    keepAll: function () {
      names.forEach(function (name) { if (FS.analyzePath(pathOf(name)).exists) unkept.add(name); });
      return keep();
    },
  };
};

// Sets up one edition's page for the game module that follows it: the
// canvas and its size, pointer and keyboard events in arrival order, the bell
// through Web Audio, the saved files (storage.js), and the page's own words.
// The module's backend (web_library.js) reaches all of it through Module.page.
'use strict';

var Module = (function () {
  var edition = document.body.dataset.edition;
  var words = {
    en: ['The game has ended.', 'Play again', 'Full screen', 'Download saved files', 'Upload saved files'],
    es: ['El juego ha terminado.', 'Jugar otra vez', 'Pantalla completa', 'Descargar archivos guardados', 'Subir archivos guardados'],
    de: ['Das Spiel ist beendet.', 'Noch einmal spielen', 'Vollbild', 'Gespeicherte Dateien herunterladen', 'Gespeicherte Dateien hochladen'],
    fr: ['Le jeu est terminé.', 'Rejouer', 'Plein écran', 'Télécharger les fichiers sauvegardés', 'Charger des fichiers sauvegardés'],
    ca: ['El joc ha acabat.', 'Torna a jugar', 'Pantalla completa', 'Baixa els fitxers desats', 'Puja fitxers desats'],
  }[edition] || [];
  var pictureNames = ['NORMAL.DSS', 'TITOL.DSS', 'BANDERA.DSS'];
  var savedNames = SavedRecords.names;
  var picturesFolder = '/pictures';
  var savedFolder = '/saved';
  var playFolder = '/home/web_user';

  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var message = document.getElementById('message');
  var printed = document.getElementById('printed');

  var page = {
    events: [],     // raw events: [kind, field, field, field]
    running: true,  // until the program ends
    presents: 0,    // canvas updates, for tests and the benchmark
    tones: 0,       // bell tones scheduled, for tests
    firstPicture: 0 // performance.now() of the first canvas update
  };
  var wakeUp = null;
  var wakeTimer = 0;

  function push(event) {
    if (!page.running) return;
    var last = page.events[page.events.length - 1];
    // Moves that nothing has read yet are replaced by the newest.
    if (event[0] === 1 && last && last[0] === 1) page.events[page.events.length - 1] = event;
    else page.events.push(event);
    // The game goes on once the handler is done, so that events dispatched
    // together reach it together.
    if (wakeUp) queueMicrotask(wake);
  }

  function wake() {
    if (!wakeUp) return;
    var resume = wakeUp;
    wakeUp = null;
    clearTimeout(wakeTimer);
    resume();
  }

  // A negative time: until an event, with no timer at all.
  page.waitForEvent = function (milliseconds, resume) {
    wakeUp = resume;
    if (milliseconds < 0) { wakeTimer = 0; return; }
    wakeTimer = setTimeout(function () {
      if (wakeUp !== resume) return;
      wakeUp = null;
      resume();
    }, milliseconds);
  };

  // ---- picture
  page.show = function (heap, pixels, width, height, firstRow, rowCount, frameHeight) {
    page.frameHeight = frameHeight;
    page.heapBytes = heap.length;
    if (canvas.width !== width || canvas.height !== height) return;  // a resize is on its way
    var image = new ImageData(new Uint8ClampedArray(heap.buffer, pixels, width * height * 4), width, height);
    context.putImageData(image, 0, 0, 0, firstRow, width, rowCount);
    if (page.presents++ === 0) page.firstPicture = performance.now();
  };

  page.setTitle = function (title) {
    document.title = title;
  };

  // The canvas's size in device pixels: the browser's own count where it has
  // one that agrees with the ratio (an emulated ratio may not reach it).
  function canvasSize(entry) {
    var ratio = window.devicePixelRatio || 1;
    var size = [Math.round(entry.contentRect.width * ratio), Math.round(entry.contentRect.height * ratio)];
    var box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    if (box && Math.abs(box.inlineSize - size[0]) <= 1 && Math.abs(box.blockSize - size[1]) <= 1) {
      return [box.inlineSize, box.blockSize];
    }
    return size;
  }
  var sizes = new ResizeObserver(function (entries) {
    var size = canvasSize(entries[entries.length - 1]);
    if (size[0] === canvas.width && size[1] === canvas.height) return;
    canvas.width = size[0];
    canvas.height = size[1];
    push([5, size[0], size[1], 0]);
  });
  // Watching the device pixels also sees a change of devicePixelRatio (a zoom,
  // another screen), where the page's size stays.
  try {
    sizes.observe(canvas, { box: 'device-pixel-content-box' });
  } catch (e) {
    sizes.observe(canvas);
  }

  // ---- pointer
  var buttonsDown = [false, false, false];
  var buttonOf = [0, 2, 1];  // the page's left, middle, right: the game's 0, 2, 1

  function canvasPoint(e) {
    var r = canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * canvas.width / r.width),
            Math.floor((e.clientY - r.top) * canvas.height / r.height)];
  }
  canvas.addEventListener('mousedown', function (e) {
    e.preventDefault();  // no text selection, no middle-button scrolling
    canvas.focus();
    startAudio();
    var button = buttonOf[e.button];
    if (button === undefined) return;
    buttonsDown[button] = true;
    var p = canvasPoint(e);
    push([2, button, p[0], p[1]]);
  });
  window.addEventListener('mouseup', function (e) {
    var button = buttonOf[e.button];
    if (button === undefined || !buttonsDown[button]) return;
    buttonsDown[button] = false;
    var p = canvasPoint(e);
    push([3, button, p[0], p[1]]);
  });
  window.addEventListener('mousemove', function (e) {
    var p = canvasPoint(e);
    push([1, p[0], p[1], 0]);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  canvas.addEventListener('auxclick', function (e) { e.preventDefault(); });

  // ---- keyboard: keys by their place, named as web_keys.h numbers them
  var namedKeys = {
    Enter: 1, NumpadEnter: 2, Backspace: 3, Escape: 4, Tab: 5, ArrowUp: 6, ArrowDown: 7,
    ArrowLeft: 8, ArrowRight: 9, Home: 10, End: 11, PageUp: 12, PageDown: 13, Insert: 14, Delete: 15,
  };
  var keyF1 = 16, keyKeypad0 = 28, keyKeypadPoint = 38, keyLetterA = 39, keyDigit0 = 65;
  var leftAltDown = false;
  var rightAltDown = false;

  function keyNumber(e) {
    var code = e.code, m;
    if (namedKeys[code]) return namedKeys[code];
    if ((m = /^F([1-9]|1[0-2])$/.exec(code))) return keyF1 + Number(m[1]) - 1;
    if ((m = /^Numpad([0-9])$/.exec(code))) return keyKeypad0 + Number(m[1]);
    if (code === 'NumpadDecimal') return keyKeypadPoint;
    // A letter is the layout's letter, as Ctrl+letter means it.
    if (/^[a-z]$/i.test(e.key)) return keyLetterA + e.key.toLowerCase().charCodeAt(0) - 97;
    if ((m = /^Key([A-Z])$/.exec(code))) return keyLetterA + m[1].charCodeAt(0) - 65;
    if ((m = /^Digit([0-9])$/.exec(code))) return keyDigit0 + Number(m[1]);
    return 0;
  }

  function modifiers(e) {
    var altGr = rightAltDown || e.getModifierState('AltGraph');
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (leftAltDown && e.altKey ? 4 : 0) |
           (altGr ? 8 : 0) | (e.getModifierState('NumLock') ? 16 : 0);
  }

  // The character the key types (dead keys give theirs with the next key).
  function typed(e, mods) {
    if ((mods & 2) && !(mods & 8)) return 0;
    var chars = Array.from(e.key);
    return chars.length === 1 ? chars[0].codePointAt(0) : 0;
  }

  window.addEventListener('keydown', function (e) {
    if (e.code === 'AltLeft') leftAltDown = true;
    if (e.code === 'AltRight') rightAltDown = true;
    if (!page.running || e.isComposing || e.metaKey) return;
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement) return;
    startAudio();
    if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.code !== 'F11' && e.code !== 'F12') e.preventDefault();
    var mods = modifiers(e);
    push([4, keyNumber(e), mods, typed(e, mods)]);
  });
  window.addEventListener('keyup', function (e) {
    if (e.code === 'AltLeft') leftAltDown = false;
    if (e.code === 'AltRight') rightAltDown = false;
  });
  window.addEventListener('blur', function () { leftAltDown = rightAltDown = false; });

  // ---- bell: a square wave of 900 Hz for a quarter second. Every ring is
  // heard: one rung while another plays follows it after 50 ms of silence.
  var toneSeconds = 0.25;
  var gapSeconds = 0.05;
  var audio = null;
  var bellFreeAt = 0;
  function startAudio() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
  }
  page.beep = function () {
    if (!audio || audio.state !== 'running') return;
    var start = bellFreeAt > audio.currentTime ? bellFreeAt + gapSeconds : audio.currentTime;
    var tone = audio.createOscillator();
    var gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 900;
    gain.gain.value = 0.08;
    tone.connect(gain).connect(audio.destination);
    tone.start(start);
    tone.stop(start + toneSeconds);
    bellFreeAt = start + toneSeconds;
    page.tones++;
  };

  // ---- full screen
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }

  // ---- text and the end of the program
  var output = '';
  page.print = function (text) {
    output += text;
  };
  page.fatalMessage = function (title, text) {
    if (output.indexOf(text) < 0) output += text;
  };
  page.ended = function (code) {
    page.running = false;
    page.exitCode = code;
    printed.textContent = output.replace(/\s+$/, '');
    document.getElementById('said').textContent = words[0];
    message.hidden = false;
    document.getElementById('again').focus();
  };
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  // ---- saved files: /saved, kept in IndexedDB by storage.js
  var storage = SavedStorage(page, StorageWords[edition] || StorageWords.en);
  page.storage = storage;

  function loadPictures(FS) {
    return Promise.all(pictureNames.map(function (name) {
      return fetch(name).then(function (r) {
        if (!r.ok) return;  // the game says which picture file is missing
        return r.arrayBuffer().then(function (b) {
          FS.writeFile(picturesFolder + '/' + name, new Uint8Array(b));
        });
      }).catch(function () {});
    }));
  }

  function setUpFolders() {
    var FS = Module.FS;
    FS.mkdir(picturesFolder);
    FS.mkdir(savedFolder);
    Module.addRunDependency('folders');
    Promise.all([loadPictures(FS), storage.load(FS)]).then(function () {
      // The current folder holds no pictures: the game takes them from
      // /pictures/ and keeps its files in /saved/, as an installed game does.
      FS.chdir(playFolder);
      Module.removeRunDependency('folders');
    });
  }

  // ---- download and upload of the saved files
  function download() {
    var FS = Module.FS;
    savedNames.forEach(function (name) {
      var path = savedFolder + '/' + name;
      if (!FS.analyzePath(path).exists) return;
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    });
  }
  // A shortened word is read whole where the pointer rests on it.
  [['fullscreen', 2], ['download', 3], ['upload-label', 4]].forEach(function (named) {
    document.getElementById(named[0]).title = words[named[1]];
  });
  document.getElementById('fullscreen').textContent = words[2];
  document.getElementById('download').textContent = words[3];
  document.getElementById('upload-text').textContent = words[4];
  document.getElementById('again').textContent = words[1];
  document.getElementById('fullscreen').addEventListener('click', function () { toggleFullscreen(); canvas.focus(); });
  document.getElementById('download').addEventListener('click', function () { download(); canvas.focus(); });
  document.getElementById('upload').addEventListener('change', function (e) {
    storage.upload(e.target.files);
    e.target.value = '';  // the same file chosen again is another upload
  });
  canvas.focus();

  return {
    page: page,
    preRun: [setUpFolders],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) {
      output += String(what);
      page.ended(-1);
    },
  };
})();

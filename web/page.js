// Sets up one edition's page for the game module that follows it: the
// canvas, its size and place, pointer events in arrival order, the bell
// through Web Audio, the saved files (storage.js), and the page's own words
// (from protocol.js). keys.js and touch.js add the keyboard and the fingers.
// The module's backend (web_library.js) reaches all of it through Module.page.
'use strict';

var Module = (function () {
  var edition = document.body.dataset.edition;
  var words = Protocol.words[edition] || Protocol.words.en;
  var pictureNames = ['NORMAL.DSS', 'TITOL.DSS', 'BANDERA.DSS'];
  var savedNames = SavedRecords.names;
  var picturesFolder = '/pictures';
  var savedFolder = '/saved';
  var playFolder = '/home/web_user';

  var canvas = document.getElementById('screen');
  // A desynchronized canvas hands its changed pixels straight to the screen
  // instead of a copy of the whole canvas each frame: a pointer move costs
  // what it changed, not the canvas's size.
  var context = canvas.getContext('2d', { alpha: false, desynchronized: true });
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
    var move = Protocol.events.move;
    if (event[0] === move && last && last[0] === move) page.events[page.events.length - 1] = event;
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
  // Draws the canvas pixels firstColumn.. (columnCount across) of rows
  // firstRow.. (rowCount down) from the module's copy of the whole canvas.
  page.show = function (heap, pixels, width, height, firstRow, rowCount, firstColumn, columnCount, frameHeight) {
    page.frameHeight = frameHeight;
    page.heapBytes = heap.length;
    if (canvas.width !== width || canvas.height !== height) return;  // a resize is on its way
    var image = new ImageData(new Uint8ClampedArray(heap.buffer, pixels, width * height * 4), width, height);
    context.putImageData(image, 0, 0, firstColumn, firstRow, columnCount, rowCount);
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
    push([Protocol.events.resize, size[0], size[1], 0]);
  });
  // Watching the device pixels also sees a change of devicePixelRatio (a zoom,
  // another screen), where the page's size stays.
  try {
    sizes.observe(canvas, { box: 'device-pixel-content-box' });
  } catch (e) {
    sizes.observe(canvas);
  }

  // ---- place: the picture's 4:3 box as large as the stage allows, times
  // the zoom (touch.js pinches it), moved by the pan within the stage.
  var stage = document.getElementById('stage');
  page.zoom = 1;
  page.pan = [0, 0];  // CSS pixels of the canvas left and above the stage
  page.placeCanvas = function () {
    var w = stage.clientWidth, h = stage.clientHeight;
    var fitWidth = Math.min(w, h * 4 / 3);
    var cw = fitWidth * page.zoom, ch = fitWidth * 3 / 4 * page.zoom;
    var place = function (size, room, pan) {
      return size <= room ? (room - size) / 2 : Math.min(0, Math.max(room - size, pan));
    };
    page.pan = [place(cw, w, page.pan[0]), place(ch, h, page.pan[1])];
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    canvas.style.left = page.pan[0] + 'px';
    canvas.style.top = page.pan[1] + 'px';
  };
  new ResizeObserver(page.placeCanvas).observe(stage);

  // ---- pointer
  var buttonsDown = [false, false, false];
  var buttons = Protocol.buttons;
  var buttonOf = [buttons.left, buttons.middle, buttons.right];  // the page's left, middle, right

  page.canvas = canvas;
  // The canvas pixel under an event's client point; `rect`, when given, is
  // where the canvas was when the point was aimed.
  page.canvasPoint = function (e, rect) {
    var r = rect || canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * canvas.width / r.width),
            Math.floor((e.clientY - r.top) * canvas.height / r.height)];
  };
  page.push = push;
  canvas.addEventListener('mousedown', function (e) {
    e.preventDefault();  // no text selection, no middle-button scrolling
    canvas.focus();
    startAudio();
    var button = buttonOf[e.button];
    if (button === undefined) return;
    buttonsDown[button] = true;
    var p = page.canvasPoint(e);
    push([Protocol.events.press, button, p[0], p[1]]);
  });
  window.addEventListener('mouseup', function (e) {
    var button = buttonOf[e.button];
    if (button === undefined || !buttonsDown[button]) return;
    buttonsDown[button] = false;
    var p = page.canvasPoint(e);
    push([Protocol.events.release, button, p[0], p[1]]);
  });
  window.addEventListener('mousemove', function (e) {
    var p = page.canvasPoint(e);
    push([Protocol.events.move, p[0], p[1], 0]);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  canvas.addEventListener('auxclick', function (e) { e.preventDefault(); });

  // ---- bell: a square wave, as the desktop sounds it. Every ring is heard:
  // one rung while another plays follows it after a short silence.
  var bell = Protocol.bell;
  var toneSeconds = bell.milliseconds / 1000;
  var gapSeconds = bell.gapMilliseconds / 1000;
  var audio = null;
  var bellFreeAt = 0;
  page.startAudio = startAudio;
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
    tone.frequency.value = bell.hertz;
    gain.gain.value = bell.level;
    tone.connect(gain).connect(audio.destination);
    tone.start(start);
    tone.stop(start + toneSeconds);
    bellFreeAt = start + toneSeconds;
    page.tones++;
  };

  // ---- full screen
  page.toggleFullscreen = toggleFullscreen;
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
    document.getElementById('said').textContent = words.ended;
    message.hidden = false;
    document.getElementById('again').focus();
  };
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  // ---- saved files: /saved, kept in IndexedDB by storage.js
  var storage = SavedStorage(page, words);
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
  // A shortened word is read whole where the pointer rests on it; every
  // control has a name in the edition's language.
  function name(id, text, shown) {
    var element = document.getElementById(id);
    element.title = text;
    element.setAttribute('aria-label', text);
    if (shown) document.getElementById(shown).textContent = text;
  }
  name('fullscreen', words.fullScreen, 'fullscreen');
  name('download', words.download, 'download');
  name('upload-label', words.upload, 'upload-text');
  name('home', words.home);
  name('screen', words.screen);
  name('bar', words.bar);
  document.getElementById('again').textContent = words.again;
  page.words = words;
  document.getElementById('fullscreen').addEventListener('click', function () { toggleFullscreen(); canvas.focus(); });
  document.getElementById('download').addEventListener('click', function () { download(); canvas.focus(); });
  document.getElementById('upload').addEventListener('change', function (e) {
    storage.upload(e.target.files);
    e.target.value = '';  // the same file chosen again is another upload
  });
  setUpKeys(page);
  setUpTouch(page);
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

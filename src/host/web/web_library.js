// The page's half of the web backend: the calls web_backend.cpp makes. The
// page script (page.js) owns the canvas, the listeners and the stores; these
// calls only read its queue and hand it pictures, text and sounds.
mergeInto(LibraryManager.library, {
  web_set_title: function (utf8) {
    Module.page.setTitle(UTF8ToString(utf8));
  },

  web_show: function (pixels, width, height, firstRow, rowCount, firstColumn, columnCount, frameHeight) {
    Module.page.show(HEAPU8, pixels, width, height, firstRow, rowCount, firstColumn, columnCount, frameHeight);
  },

  web_has_event: function () {
    return Module.page.events.length > 0 ? 1 : 0;
  },

  // Copies the oldest raw event's fields (four ints) and returns its kind.
  web_take_event: function (fields) {
    var e = Module.page.events.shift();
    if (!e) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = e[i + 1] | 0;
    return e[0];
  },

  web_wait__deps: ['$Asyncify'],
  web_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.waitForEvent(milliseconds, wakeUp);
    });
  },

  web_write_stdout: function (utf8, size) {
    Module.page.print(UTF8ArrayToString(HEAPU8, utf8, size));
  },

  web_beep: function () {
    Module.page.beep();
  },

  web_fatal_message: function (title, text) {
    Module.page.fatalMessage(UTF8ToString(title), UTF8ToString(text));
  },

  // The program has ended: the page says so, and the game never resumes.
  web_halt__deps: ['$Asyncify'],
  web_halt: function (code) {
    return Asyncify.handleSleep(function () {
      Module.page.ended(code);
    });
  },
});

// Fingers on the page. On the picture one finger is the mouse: a tap is the
// left button; a hold is the right button (the square under the finger shows
// pressed until it is let go, as with the mouse); a slide holds the left
// button and the move happens where it is let go; a second tap on the same
// place soon after the first is both buttons together (the chord). Two
// fingers zoom the picture (always drawn at the screen's own resolution) and
// move it. The keys a touch screen lacks (Esc, Enter, the yes and no
// letters) are buttons, and the keyboard button brings up the device's own
// keyboard for a name or a number.
'use strict';

function setUpTouch(page) {
  var holdMs = 450;       // a touch held this long is the right button
  var doubleTapMs = 350;  // a second tap within this is the chord
  var slopPx = 12;        // CSS pixels a finger may drift and still tap
  var mostZoom = 4;
  var events = Protocol.events;
  var buttons = Protocol.buttons;
  var canvas = page.canvas;
  var stage = document.getElementById('stage');
  var finger = null;    // the one finger on the picture
  var pinch = null;     // two fingers zooming
  var lastTap = null;   // where and when the last tap ended
  var waitForNoTouch = false;

  function becomeTouchPage() {
    if (!document.body.classList.contains('touch')) {
      document.body.classList.add('touch');
      page.placeCanvas();
    }
  }
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) becomeTouchPage();

  function click(button, point) {
    page.push([events.press, button, point[0], point[1]]);
    page.push([events.release, button, point[0], point[1]]);
  }

  function hold() {
    if (!finger || finger.button !== null) return;
    finger.button = buttons.right;
    page.push([events.press, buttons.right, finger.point[0], finger.point[1]]);
    if (navigator.vibrate) navigator.vibrate(15);
  }

  function forgetFinger() {
    if (!finger) return;
    clearTimeout(finger.timer);
    if (finger.button !== null) {
      page.push([events.release, finger.button, finger.point[0], finger.point[1]]);
    }
    finger = null;
  }

  function distance(a, b) {
    return Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY);
  }

  function startPinch(touches) {
    var a = touches[0], b = touches[1];
    pinch = { spread: Math.max(distance(a, b), 1), zoom: page.zoom, pan: page.pan.slice(),
              middle: [(a.clientX + b.clientX) / 2, (a.clientY + b.clientY) / 2] };
  }

  // The point under the fingers' middle stays under it as they spread.
  function movePinch(touches) {
    var a = touches[0], b = touches[1];
    var zoom = Math.min(mostZoom, Math.max(1, pinch.zoom * distance(a, b) / pinch.spread));
    var middle = [(a.clientX + b.clientX) / 2, (a.clientY + b.clientY) / 2];
    var box = stage.getBoundingClientRect();
    var grown = zoom / pinch.zoom;
    page.zoom = zoom;
    page.pan = [middle[0] - box.left - (pinch.middle[0] - box.left - pinch.pan[0]) * grown,
                middle[1] - box.top - (pinch.middle[1] - box.top - pinch.pan[1]) * grown];
    page.placeCanvas();
  }

  stage.addEventListener('touchstart', function (e) {
    e.preventDefault();  // no mouse events made up after it, no page zoom
    var aimedAt = canvas.getBoundingClientRect();
    becomeTouchPage();
    page.startAudio();
    if (e.touches.length >= 2) {
      // A finger that has not pressed a button yet becomes part of a pinch.
      if (finger && finger.button === null) {
        clearTimeout(finger.timer);
        finger = null;
      }
      if (!finger) startPinch(e.touches);
      return;
    }
    if (waitForNoTouch) return;
    var t = e.changedTouches[0];
    // The finger's points are read against the picture it was put on: the
    // first touch of a page laid out for the mouse has just moved it.
    var point = page.canvasPoint(t, aimedAt);
    // The events' own times judge a hold and a double tap: a busy page runs
    // its handlers late, but the finger came and went when they say.
    finger = { id: t.identifier, start: [t.clientX, t.clientY], point: point, button: null,
               rect: aimedAt, since: e.timeStamp, timer: setTimeout(hold, holdMs) };
    page.push([events.move, point[0], point[1], 0]);
  }, { passive: false });

  stage.addEventListener('touchmove', function (e) {
    e.preventDefault();
    if (pinch && e.touches.length >= 2) { movePinch(e.touches); return; }
    if (!finger) return;
    var t = Array.from(e.changedTouches).find(function (c) { return c.identifier === finger.id; });
    if (!t) return;
    finger.point = page.canvasPoint(t, finger.rect);
    if (finger.button === null &&
        Math.hypot(t.clientX - finger.start[0], t.clientY - finger.start[1]) > slopPx) {
      clearTimeout(finger.timer);
      finger.button = buttons.left;
      page.push([events.press, buttons.left, finger.point[0], finger.point[1]]);
    }
    page.push([events.move, finger.point[0], finger.point[1], 0]);
  }, { passive: false });

  function touchEnd(e) {
    e.preventDefault();
    if (pinch) {
      if (e.touches.length < 2) { pinch = null; waitForNoTouch = e.touches.length > 0; }
      return;
    }
    if (e.touches.length === 0) waitForNoTouch = false;
    if (!finger) return;
    var t = Array.from(e.changedTouches).find(function (c) { return c.identifier === finger.id; });
    if (!t) return;
    if (finger.button !== null || e.type === 'touchcancel') { forgetFinger(); return; }
    clearTimeout(finger.timer);
    var now = e.timeStamp;
    var point = finger.point;
    if (now - finger.since >= holdMs) {  // held long, the timer held up
      finger = null;
      click(buttons.right, point);
      return;
    }
    var again = lastTap && now - lastTap.time < doubleTapMs &&
                Math.hypot(t.clientX - lastTap.at[0], t.clientY - lastTap.at[1]) <= slopPx;
    click(again ? buttons.middle : buttons.left, point);
    lastTap = again ? null : { time: now, at: [t.clientX, t.clientY] };
    finger = null;
  }
  stage.addEventListener('touchend', touchEnd, { passive: false });
  stage.addEventListener('touchcancel', touchEnd, { passive: false });

  // ---- the keys a touch screen lacks, as buttons
  var keys = Protocol.keys;
  var yes = page.words.yes;
  var keyButtons = {
    'key-esc': [keys.Escape, 0],
    'key-enter': [keys.Enter, 0],
    'key-yes': [keys['Key' + yes], yes.toLowerCase().charCodeAt(0)],
    'key-no': [keys.KeyN, 'n'.charCodeAt(0)],
  };
  document.getElementById('key-yes').textContent = yes;
  Object.keys(keyButtons).forEach(function (id) {
    var button = document.getElementById(id);
    // The device's keyboard stays up while these are pressed.
    button.addEventListener('pointerdown', function (e) { e.preventDefault(); });
    button.addEventListener('click', function () {
      page.startAudio();
      page.push([events.key, keyButtons[id][0], 0, keyButtons[id][1]]);
    });
  });

  // ---- the device's own keyboard, through a text field the player never
  // sees: what it types goes to the game character by character, Backspace
  // and Enter as their keys.
  var typing = document.getElementById('typing');
  var keyboardButton = document.getElementById('keyboard');
  var kept = '~~';  // the field always holds this, so a Backspace has something to take
  keyboardButton.textContent = page.words.keyboard;
  keyboardButton.setAttribute('aria-label', page.words.keyboard);
  keyboardButton.addEventListener('pointerdown', function (e) { e.preventDefault(); });
  keyboardButton.addEventListener('click', function () {
    if (document.activeElement === typing) { typing.blur(); return; }
    typing.value = kept;
    typing.focus();
  });
  function sendKey(number, ch) {
    page.startAudio();
    page.push([events.key, number, 0, ch]);
  }
  function takeTyped() {
    var value = typing.value;
    if (value.indexOf(kept) === 0) {
      Array.from(value.slice(kept.length)).forEach(function (ch) {
        if (ch === '\n') sendKey(keys.Enter, 0);
        else sendKey(0, ch.codePointAt(0));
      });
    } else if (value.length < kept.length && kept.indexOf(value) === 0) {
      for (var i = value.length; i < kept.length; ++i) sendKey(keys.Backspace, 0);
    } else {
      Array.from(value.replace(/~/g, '')).forEach(function (ch) { sendKey(0, ch.codePointAt(0)); });
    }
    typing.value = kept;
  }
  typing.addEventListener('input', function (e) { if (!e.isComposing) takeTyped(); });
  typing.addEventListener('compositionend', takeTyped);
  typing.addEventListener('keydown', function (e) {
    if (e.key === 'Enter') { e.preventDefault(); sendKey(keys.Enter, 0); }
    if (e.key === 'Escape') { e.preventDefault(); sendKey(keys.Escape, 0); }
  });
  document.getElementById('touch-help').textContent = page.words.touchHelp;
}

// The keyboard on the page: every key the game reads goes to it by its place
// (protocol.js numbers the places as the backend does), with the modifiers
// held and the character it types, and only those keys are kept from the
// browser. The browser's own keys (reload, find, zoom, print, the address
// bar, back and forward, full screen, developer tools) and Tab, which moves
// the focus between the picture and the bar, stay the browser's.
'use strict';

function setUpKeys(page) {
  var keys = Protocol.keys;
  var bits = Protocol.modifiers;
  var leftAltDown = false;
  var rightAltDown = false;
  // With Ctrl: find, the address bar, print, reload, new tab or window,
  // close, quit, zoom.
  var browserCtrlKeys = /^(Key[FLPRTWNQ]|Equal|Minus|Digit0|Numpad0|NumpadAdd|NumpadSubtract|Tab|PageUp|PageDown)$/;

  function keyNumber(e) {
    if (keys[e.code]) return keys[e.code];
    // A letter is the layout's letter, as Ctrl+letter means it.
    if (/^[a-z]$/i.test(e.key)) return keys['Key' + e.key.toUpperCase()];
    return 0;
  }

  function modifiers(e) {
    var altGr = rightAltDown || e.getModifierState('AltGraph');
    return (e.shiftKey ? bits.shift : 0) | (e.ctrlKey ? bits.ctrl : 0) |
           (leftAltDown && e.altKey ? bits.leftAlt : 0) | (altGr ? bits.altGr : 0) |
           (e.getModifierState('NumLock') ? bits.numLock : 0);
  }

  // The character the key types (dead keys give theirs with the next key).
  function typed(e, mods) {
    if ((mods & bits.ctrl) && !(mods & bits.altGr)) return 0;
    var chars = Array.from(e.key);
    return chars.length === 1 ? chars[0].codePointAt(0) : 0;
  }

  function isBrowsersKey(e) {
    if (e.code === 'Tab' && !e.ctrlKey && !e.altKey) return true;
    if (/^F(5|11|12)$/.test(e.code)) return true;
    if (e.ctrlKey && e.shiftKey && /^Key[IJC]$/.test(e.code)) return true;  // developer tools
    if (e.ctrlKey && !e.altKey && browserCtrlKeys.test(e.code)) return true;
    if (leftAltDown && e.altKey && /^(ArrowLeft|ArrowRight|Home)$/.test(e.code)) return true;
    return false;
  }

  // The game's key event for a keydown, or null when the game reads nothing.
  page.keyEvent = function (e) {
    var mods = modifiers(e);
    var number = keyNumber(e);
    var ch = typed(e, mods);
    if (number === 0 && ch === 0) return null;
    return [Protocol.events.key, number, mods, ch];
  };

  window.addEventListener('keydown', function (e) {
    if (e.code === 'AltLeft') leftAltDown = true;
    if (e.code === 'AltRight') rightAltDown = true;
    if (!page.running || e.isComposing || e.metaKey) return;
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement ||
        e.target instanceof HTMLAnchorElement || e.target instanceof HTMLLabelElement) return;
    if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
      e.preventDefault();
      if (!e.repeat) page.toggleFullscreen();
      return;
    }
    if (isBrowsersKey(e)) return;
    var event = page.keyEvent(e);
    if (!event) return;
    e.preventDefault();
    page.startAudio();
    page.push(event);
  });
  window.addEventListener('keyup', function (e) {
    if (e.code === 'AltLeft') leftAltDown = false;
    if (e.code === 'AltRight') rightAltDown = false;
  });
  window.addEventListener('blur', function () { leftAltDown = rightAltDown = false; });

  // The upload control is a label: Enter or Space on it opens the file chooser.
  var uploadLabel = document.getElementById('upload-label');
  uploadLabel.addEventListener('keydown', function (e) {
    if (e.key !== 'Enter' && e.key !== ' ') return;
    e.preventDefault();
    document.getElementById('upload').click();
  });
}

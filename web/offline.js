// Lets the site play offline: the service worker (made by web/seal-site)
// keeps one build of the site and serves it; an edition's page asks it to
// keep that edition's files too. offlineReady settles true once the page
// would load offline. A page where that fails (no service workers, a page
// opened from a file) plays as before.
'use strict';

var offlineReady = new Promise(function (done) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') {
    done(false);
    return;
  }
  var edition = document.body.dataset.edition;
  navigator.serviceWorker.register('service-worker.js').then(function () {
    return navigator.serviceWorker.ready;
  }).then(function (registration) {
    if (!edition) {
      done(true);
      return;
    }
    navigator.serviceWorker.addEventListener('message', function (e) {
      if (e.data && e.data.kept === edition) done(e.data.whole);
    });
    registration.active.postMessage({ keep: edition });
  }).catch(function (e) {
    console.warn('the site will not play offline: ' + e);
    done(false);
  });
});

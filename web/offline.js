// Lets the site play offline: the service worker (made by web/seal-site)
// keeps one whole build of the site and serves it. A page where that fails
// (no service workers, a page opened from a file) plays as before.
'use strict';

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch(function (e) {
    console.warn('the site will not play offline: ' + e);
  });
}

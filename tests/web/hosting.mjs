// The site served by Debian's nginx with the configuration in web/nginx.conf,
// on 127.0.0.1: every file goes out as its brotli or gzip copy when the
// browser takes that encoding and as it is otherwise, with its type, and
// chromium plays the page through it. Prints the bytes of each edition raw,
// gzip and brotli.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { mkdtemp, readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { withSiteAndBrowser, settle, playSteps, compareWithFrame, loadReference, siteDir, check } from './site.mjs';

const [nginxPath, serverConf] = process.argv.slice(5);
const site = resolve(siteDir);
const menu = (await loadReference('scenes.json')).find((s) => s.name === 'menu' && s.edition === 'en');

function freePort() {
  return new Promise((done) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

function get(port, path, encoding) {
  return new Promise((done, failed) => {
    const headers = encoding ? { 'Accept-Encoding': encoding } : {};
    request({ host: '127.0.0.1', port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', failed).end();
  });
}

// Waits until nginx answers, or it has ended.
async function answering(port, server) {
  for (let tries = 0; tries < 200 && server.exitCode === null; ++tries) {
    try {
      return (await get(port, '/index.html')).status === 200;
    } catch {
      await new Promise((done) => setTimeout(done, 25));
    }
  }
  return false;
}

const folder = await mkdtemp(join(tmpdir(), 'nginx-'));
const port = await freePort();
const conf = (await readFile(serverConf, 'utf8'))
  .replace(/^(\s*)listen [^;]*;/m, `$1listen 127.0.0.1:${port};`).replace(/^(\s*)root [^;]*;/m, `$1root ${site};`);
await writeFile(join(folder, 'site.conf'), conf);
await writeFile(join(folder, 'nginx.conf'), `daemon off;
master_process off;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
load_module /usr/share/nginx/modules/ngx_http_brotli_static_module.so;
events {}
http {
  access_log off;
  client_body_temp_path ${folder}/body;
  proxy_temp_path ${folder}/proxy;
  fastcgi_temp_path ${folder}/fastcgi;
  uwsgi_temp_path ${folder}/uwsgi;
  scgi_temp_path ${folder}/scgi;
  include ${folder}/site.conf;
}
`);
const server = spawn(nginxPath, ['-p', folder, '-c', join(folder, 'nginx.conf')], { stdio: 'inherit' });
try {
  if (!await answering(port, server)) throw new Error(`nginx does not answer on port ${port}: ${await readFile(join(folder, 'error.log'), 'utf8').catch(() => '')}`);
  const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm', webmanifest: 'application/manifest+json', css: 'text/css' };
  const files = (await readdir(site)).filter((f) => !/\.(gz|br)$/.test(f));
  for (const file of files) {
    const raw = await readFile(join(site, file));
    const type = types[file.split('.').pop()];
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz'], ['', '']]) {
      const expected = file.endsWith('.png') ? raw : await readFile(join(site, file + suffix));
      const answer = await get(port, '/' + file, encoding && `${encoding}, deflate`);
      const sentEncoding = answer.headers['content-encoding'] || '';
      check(answer.status === 200 && Buffer.compare(answer.body, expected) === 0 &&
            sentEncoding === (file.endsWith('.png') ? '' : encoding),
            `${file} asked for "${encoding}": ${answer.status}, ${answer.body.length} bytes, encoding "${sentEncoding}"`);
      if (type) check((answer.headers['content-type'] || '').startsWith(type), `${file} is sent as ${answer.headers['content-type']}`);
    }
  }
  // The bytes a player of one edition fetches.
  const shared = ['page.js', 'page.css', 'saved-records.js', 'storage.js', 'offline.js',
                  'NORMAL.DSS', 'TITOL.DSS', 'BANDERA.DSS'];
  for (const edition of ['en', 'es', 'de', 'fr', 'ca']) {
    const own = [`game-${edition}.html`, `game-${edition}.js`, `game-${edition}.wasm`];
    const sum = async (suffix) => {
      let total = 0;
      for (const f of [...own, ...shared]) total += (await stat(join(site, f + suffix))).size;
      return total;
    };
    console.log(`${edition}: ${await sum('')} bytes raw, ${await sum('.gz')} gzip, ${await sum('.br')} brotli`);
  }
  await withSiteAndBrowser(async (browser) => {
    const player = await browser.newPlayer();
    const page = await player.newPage();
    const encodings = [];
    page.on('response', (r) => encodings.push(r.headers()['content-encoding'] || 'none'));
    await page.goto(`http://127.0.0.1:${port}/game-en.html`);
    await page.waitForFunction(() => Module.page.presents > 0, null, { timeout: 20000 });
    await playSteps(page, menu.steps, () => page.evaluate(() => Module.page.frameHeight));
    await settle(page);
    const { differing } = await compareWithFrame(page, menu.frame);
    check(differing === 0, `through nginx the menu differs in ${differing} pixels`);
    check(encodings.includes('br'), `chromium was sent the encodings ${encodings}`);
    console.log(`${files.length} files served as brotli, gzip and raw by nginx; the page plays through it`);
  });
} finally {
  server.kill();
  await rm(folder, { recursive: true, force: true });
}

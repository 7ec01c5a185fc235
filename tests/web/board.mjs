// A level J board read off a 640 x 480 picture of the canvas, and the cells
// that are surely safe or surely mined, for the tests that win a game.
export const columns = 10, rows = 10, mines = 10;  // level J
export const left = 320 - 8 * columns, top = 251 - 8 * rows;
const tileNames = ['1', '2', '3', '4', '5', '6', '7', '8', 'mine', 'exploded', 'flag', 'wrong flag', 'covered', 'empty'];

// What each cell shows: the tile it matches with at most `tolerance` of its
// 256 pixels off (the tile nearest the picture), or '?' for a picture no tile
// comes near.
export function readBoard(pixels, cellPictures, tolerance = 0) {
  const board = [];
  for (let r = 0; r < rows; ++r) {
    board.push([]);
    for (let c = 0; c < columns; ++c) {
      let shown = '?', fewest = tolerance + 1;
      for (let t = 0; t < tileNames.length; ++t) {
        let differing = 0;
        for (let y = 0; y < 16; ++y) {
          for (let x = 0; x < 16; ++x) {
            const p = ((top + 16 * r + y) * 640 + left + 16 * c + x) * 4;
            const q = ((t * 16 + y) * 16 + x) * 3;
            const d = Math.abs(pixels[p] - cellPictures[q]) + Math.abs(pixels[p + 1] - cellPictures[q + 1]) +
                      Math.abs(pixels[p + 2] - cellPictures[q + 2]);
            if (d > 96) ++differing;
          }
        }
        if (differing < fewest) { fewest = differing; shown = tileNames[t]; }
      }
      board[r].push(shown);
    }
  }
  return board;
}

export function neighbours(c, r) {
  const list = [];
  for (let dr = -1; dr <= 1; ++dr) {
    for (let dc = -1; dc <= 1; ++dc) {
      const cc = c + dc, rr = r + dr;
      if ((dc || dr) && cc >= 0 && cc < columns && rr >= 0 && rr < rows) list.push([cc, rr]);
    }
  }
  return list;
}

// Cells surely free of mines, from single numbers and pairs of numbers;
// `known` collects the cells surely mined.
export function safeCells(board, known) {
  const key = ([c, r]) => `${c},${r}`;
  const constraints = [];
  for (let r = 0; r < rows; ++r) {
    for (let c = 0; c < columns; ++c) {
      const n = Number(board[r][c]);
      if (!(n >= 1)) continue;
      const hidden = neighbours(c, r).filter(([cc, rr]) => board[rr][cc] === 'covered');
      const unknown = hidden.filter((p) => !known.has(key(p)));
      const left = n - (hidden.length - unknown.length);
      if (unknown.length) constraints.push({ cells: unknown.map(key), left });
    }
  }
  const safe = new Set();
  let changed = true;
  while (changed) {
    changed = false;
    for (const k of constraints) {
      k.cells = k.cells.filter((p) => !known.has(p) || ((k.left -= 1), false)).filter((p) => !safe.has(p));
      if (k.left === 0) k.cells.forEach((p) => safe.add(p));
      else if (k.left === k.cells.length) k.cells.forEach((p) => { if (!known.has(p)) { known.add(p); changed = true; } });
      if (k.left === 0 && k.cells.length) { k.cells = []; changed = true; }
    }
    // A number whose cells hold another's: the rest holds the difference.
    for (const a of constraints) {
      for (const b of constraints) {
        if (a === b || !a.cells.length || a.cells.length >= b.cells.length) continue;
        if (!a.cells.every((p) => b.cells.includes(p))) continue;
        const rest = b.cells.filter((p) => !a.cells.includes(p));
        if (b.left === a.left) rest.forEach((p) => { if (!safe.has(p)) { safe.add(p); changed = true; } });
        else if (b.left - a.left === rest.length) rest.forEach((p) => { if (!known.has(p)) { known.add(p); changed = true; } });
      }
    }
  }
  return [...safe].map((p) => p.split(',').map(Number));
}


// The game's screen as a document a screen reader can follow: the game describes what it shows
// whenever that changed (src/platform/reader_page.h: the board's cells, the free tiles, the
// buttons, the card shown with its texts, and a sentence for what the last move did), and this
// keeps a mirror of it over the canvas: a dialog holding the card's texts, a grid of named cells,
// named buttons, the texts read outside a card and a polite live region. Each part lies over what
// it names, unseen and letting the pointer through, so a phone's reader finds it by touch too;
// activating one is a tap on its middle. The reader's focus and the keys' focus ring follow each
// other.
'use strict';

const velmoraReader = (function () {
  const UNSEEN = 'position:absolute;margin:0;padding:0;border:0;opacity:0;overflow:hidden;';
  let root = null;
  let card = null;
  let notes = null;
  let grid = null;
  let controls = null;
  let live = null;
  let spoken = '0';
  let ring = '';
  let following = false;  // while the focus goes where the ring went

  function element(tag, role, style) {
    const e = document.createElement(tag);
    if (role) e.setAttribute('role', role);
    if (style) e.style.cssText = style;
    return e;
  }

  function build() {
    root = element('div', null, 'position:fixed;inset:0;pointer-events:none;overflow:hidden;');
    root.id = 'reader';
    card = element('div', 'dialog', UNSEEN + 'left:0;top:0;width:1px;height:1px;');
    notes = element('div', null, UNSEEN + 'left:0;top:0;width:1px;height:1px;');
    grid = element('div', 'grid', 'position:absolute;inset:0;');
    controls = element('div', null, 'position:absolute;inset:0;');
    live = element('div', 'status', UNSEEN + 'width:1px;height:1px;');
    live.setAttribute('aria-live', 'polite');
    root.append(card, notes, grid, controls, live);
    root.addEventListener('click', function (e) {
      const part = e.target.closest('[data-x]');
      if (part) tap(part);
    });
    // The reader's focus on a cell or a free tile takes the keys' focus ring there.
    root.addEventListener('focusin', function (e) {
      if (following || !Module.calledRun) return;
      const cells = [...grid.querySelectorAll('[role=gridcell]')];
      const tiles = [...controls.querySelectorAll('[data-kind=tile]')];
      if (cells.includes(e.target)) Module._velmora_reader_focus(0, cells.indexOf(e.target));
      else if (tiles.includes(e.target)) Module._velmora_reader_focus(1, tiles.indexOf(e.target));
    });
    // Enter and Space on a part are its activation, never also the game's keys.
    root.addEventListener('keydown', function (e) {
      if (e.key !== 'Enter' && e.key !== ' ') return;
      e.stopPropagation();
      if (e.target.getAttribute('role') !== 'gridcell') return;
      e.preventDefault();
      tap(e.target);
    });
    document.body.append(root);
    // The picture says nothing a reader could read: the mirror speaks for it.
    const canvas = document.getElementById('canvas');
    if (canvas) canvas.setAttribute('aria-hidden', 'true');
  }

  function tap(part) {
    if (!Module.calledRun || part.getAttribute('aria-disabled') === 'true') return;
    const d = part.dataset;
    Module._velmora_reader_tap(Number(d.x) + Number(d.w) / 2, Number(d.y) + Number(d.h) / 2);
  }

  // The i-th child of `parent` made as `make()` when missing, and the children after `count` gone:
  // a part kept across descriptions keeps the reader's focus.
  function child(parent, i, make) {
    while (parent.children.length <= i) parent.append(make());
    return parent.children[i];
  }

  function trim(parent, count) {
    while (parent.children.length > count) parent.lastChild.remove();
  }

  function lay(part, fields) {
    const [x, y, w, h, name] = fields;
    Object.assign(part.dataset, { x: x, y: y, w: w, h: h });
    part.style.cssText = UNSEEN + `left:${x}px;top:${y}px;width:${w}px;height:${h}px;`;
    if (part.getAttribute('aria-label') !== name) part.setAttribute('aria-label', name);
  }

  function showCells(cells, name) {
    const n = Math.round(Math.sqrt(cells.length));
    grid.hidden = n === 0;
    grid.setAttribute('aria-label', name);
    for (let r = 0; r < n; ++r) {
      const row = child(grid, r, function () { return element('div', 'row'); });
      for (let c = 0; c < n; ++c) {
        const cell = child(row, c, function () {
          const e = element('div', 'gridcell');
          e.tabIndex = 0;
          return e;
        });
        lay(cell, cells[r * n + c]);
      }
      trim(row, n);
    }
    trim(grid, n);
  }

  // A paragraph under `parent` for each of `texts`.
  function showTexts(parent, texts) {
    texts.forEach(function (text, i) {
      const paragraph = child(parent, i, function () { return element('p'); });
      if (paragraph.textContent !== text) paragraph.textContent = text;
    });
    trim(parent, texts.length);
  }

  // The card shown, named by its title, a paragraph for each of its texts; hidden without one.
  function showCard(title, texts) {
    card.hidden = title === null;
    if (card.hidden) return;
    if (card.getAttribute('aria-label') !== title) card.setAttribute('aria-label', title);
    showTexts(card, texts);
  }

  function showControls(parts) {
    parts.forEach(function (fields, i) {
      const button = child(controls, i, function () { return element('button'); });
      lay(button, fields.slice(1));
      button.dataset.kind = fields[0];
      button.setAttribute('aria-disabled', fields[0] === 'dimmed' ? 'true' : 'false');
    });
    trim(controls, parts.length);
  }

  // The keys' focus ring moved: the reader's focus goes with it.
  function followRing(kind, index) {
    const parts = kind === 'cell' ? grid.querySelectorAll('[role=gridcell]')
      : controls.querySelectorAll('[data-kind=tile]');
    const part = parts[index];
    if (!part) return;
    following = true;
    part.focus({ preventScroll: true });
    following = false;
  }

  function describe(text) {
    if (!root) build();
    const cells = [];
    const parts = [];
    let board = '';
    let ringNow = '';
    let title = null;
    const texts = [];
    const noted = [];
    for (const line of text.split('\n')) {
      const fields = line.split('\t');
      if (fields[0] === 'board') board = fields[1];
      else if (fields[0] === 'cell') cells.push(fields.slice(1));
      else if (fields[0] === 'tile' || fields[0] === 'button' || fields[0] === 'dimmed') parts.push(fields);
      else if (fields[0] === 'ring') ringNow = fields[1] + '\t' + fields[2];
      else if (fields[0] === 'card') title = fields[1];
      else if (fields[0] === 'text') texts.push(fields[1]);
      else if (fields[0] === 'note') noted.push(fields[1]);
      else if (fields[0] === 'say' && fields[1] !== spoken) {
        spoken = fields[1];
        live.textContent = fields[2];
      }
    }
    showCard(title, texts);
    showTexts(notes, noted);
    showCells(cells, board);
    showControls(parts);
    if (ringNow !== ring && ringNow) followRing(...ringNow.split('\t'));
    ring = ringNow;
  }

  return { describe: describe };
})();
window.velmoraReader = velmoraReader;

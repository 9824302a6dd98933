// Reading the game's screenshots: a small PNG decoder (the 8-bit RGB and RGBA images Chromium
// writes) and the colour rules that tell the cookie's plate pieces from everything else.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  signature.forEach((byte, i) => {
    if (buffer[i] !== byte) throw new Error('not a PNG');
  });
  let width = 0, height = 0, channels = 0;
  const idat = [];
  for (let at = 8; at < buffer.length; ) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6))
        throw new Error(`unsupported PNG (depth ${depth}, colour ${colour}, interlace ${interlace})`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rgba = new Uint8Array(width * height * 4);
  const line = new Uint8Array(stride);
  const previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let value = src[i];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = value & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 3; ++c) rgba[(y * width + x) * 4 + c] = line[x * channels + c];
      rgba[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous.set(line);
  }
  return { width, height, rgba };
}

function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
}

// The plate's pieces are a light biscuit yellow; the figure's are a deeper orange, the groove
// around it and the board under the pieces are browns.
export function isPlate(image, x, y) {
  const [r, g, b] = pixel(image, x, y);
  return r >= 235 && g >= 188 && b >= 95 && b <= 170;
}

// A broken piece shows the brown board under it (not the needle's grey, nor a flying coin).
function isBoard(image, x, y) {
  const [r, g, b] = pixel(image, x, y);
  return r >= 100 && r <= 175 && g >= 55 && g <= 120 && b >= 25 && b <= 85 && r - b >= 45;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[sorted.length >> 1] : NaN;
}

// Pixels that were plate before and show the board after: the pieces a stroke broke.
export function brokenPieces(before, after) {
  const xs = [], ys = [];
  for (let y = 0; y < before.height; ++y)
    for (let x = 0; x < before.width; ++x)
      if (isPlate(before, x, y) && isBoard(after, x, y)) {
        xs.push(x);
        ys.push(y);
      }
  return { count: xs.length, centerX: median(xs), centerY: median(ys) };
}

// On one pixel row: the plate's extent and the wide gaps in it (the figure and its groove),
// joining the small gaps between pieces.
function scanRow(image, y, gap, minRun) {
  const runs = [];
  for (let x = 0; x < image.width; ++x) {
    if (!isPlate(image, x, y)) continue;
    const last = runs[runs.length - 1];
    if (last && x - last.to <= gap) last.to = x;
    else runs.push({ from: x, to: x });
  }
  const wide = runs.filter((r) => r.to - r.from >= minRun);
  if (wide.length === 0) return null;
  const gaps = [];
  for (let i = 1; i < wide.length; ++i) gaps.push({ from: wide[i - 1].to, to: wide[i].from });
  return { from: wide[0].from, to: wide[wide.length - 1].to, gaps };
}

// Every pixel row's scan: the plate's extent and the wide gaps in it.
function scanRows(image, gap, margin) {
  const scans = [];
  for (let y = 0; y < image.height; ++y) scans.push(scanRow(image, y, gap, 2 * margin));
  return scans;
}

// The stretches of row `y` a stroke must not touch: every wide gap within `margin` pixels of the
// row (above, below and to the sides), sorted.
function blockedAt(scans, y, margin) {
  const blocked = [];
  for (let yy = Math.max(0, y - margin); yy <= Math.min(scans.length - 1, y + margin); ++yy)
    for (const g of scans[yy]?.gaps ?? []) blocked.push({ from: g.from - margin, to: g.to + margin });
  return blocked.sort((a, b) => a.from - b.from);
}

// The parts of [from, to] on row `y` that keep clear of every blocked stretch.
function clearSpans(blocked, from, to) {
  const spans = [];
  let at = from;
  for (const b of blocked) {
    if (b.to < at) continue;
    if (b.from > at) spans.push({ from: at, to: Math.min(b.from, to) });
    at = Math.max(at, b.to);
  }
  if (at < to) spans.push({ from: at, to });
  return spans.filter((s) => s.to - s.from > 4);
}

// The rows to sweep, every `rowStep` pixels from `rowStart`: the plate's extent, run past the rim by `overrun`,
// less every wide gap within `margin` pixels of the row, so no stroke comes closer than that to
// the figure.
function plateRows(image, { rowStep, rowStart, margin, gap, overrun }) {
  const scans = scanRows(image, gap, margin);
  const rows = [];
  for (let y = rowStart; y < image.height; y += rowStep) {
    const scan = scans[y];
    if (!scan) continue;
    const kept = clearSpans(blockedAt(scans, y, margin), Math.max(0, scan.from - overrun),
                            Math.min(image.width - 1, scan.to + overrun));
    if (kept.length === 1) rows.push({ y, whole: kept[0] });
    else if (kept.length > 1) rows.push({ y, left: kept[0], right: kept[kept.length - 1] });
  }
  return rows;
}

// Strokes that sweep the plate and keep off the figure: zigzags over consecutive rows of the same
// shape (whole rows above and below the figure; the parts left and right of it), so the needle goes
// down once per zigzag. A turn at the figure's side goes round the corner farther from it, so the
// step between two rows never cuts into the figure; turns at the rim are beyond the cookie.
export function planStrokes(image, { rowStep, rowStart = 0, margin, gap = 14, overrun = 12 }) {
  const rows = plateRows(image, { rowStep, rowStart, margin, gap, overrun });
  const strokes = [];
  // side: which span of the rows; figureAt: +1 when the figure lies toward larger x, -1 toward
  // smaller, 0 for whole rows.
  const zigzag = (group, side, figureAt) => {
    const points = [];
    group.forEach((row, i) => {
      const span = row[side];
      // Start every zigzag at the rim, so the first turn is the one at the figure.
      let ends = [{ x: span.from, y: row.y }, { x: span.to, y: row.y }];
      if (figureAt < 0) ends.reverse();
      if (i % 2 === 1) ends.reverse();
      if (i > 0 && figureAt !== 0 && i % 2 === 1) {
        const previous = points[points.length - 1];
        const next = ends[0];
        const previousFarther = figureAt * (next.x - previous.x) > 0;
        points.push(previousFarther ? { x: previous.x, y: next.y } : { x: next.x, y: previous.y });
      }
      points.push(...ends);
    });
    if (points.length) strokes.push(points);
  };
  for (let i = 0; i < rows.length; ) {
    const split = !rows[i].whole;
    let j = i;
    while (j < rows.length && !rows[j].whole === split) ++j;
    const group = rows.slice(i, j);
    if (split) {
      zigzag(group, 'left', +1);
      zigzag(group, 'right', -1);
    } else {
      zigzag(group, 'whole', 0);
    }
    i = j;
  }
  return strokes;
}

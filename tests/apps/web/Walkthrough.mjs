// A runner script played in the browser through touches at the points the
// runner computes: the wasm runner plays it under node first, and its trace
// ("   1.250s  tap Card at (640, 300)", "   9.000s  pinch") gives each
// gesture's game time and pixels.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The wasm runner under node; node's own fetch cannot load its .wasm from a path.
// A failure carries what the runner printed.
export function runWasmRunner(runner, args) {
  try {
    return execFileSync(process.execPath, ["--no-experimental-fetch", runner, ...args], { encoding: "utf8" });
  } catch (e) {
    e.message += "\n" + e.stdout + e.stderr;
    throw e;
  }
}

// The page's canvas as the game sees it: its pixels and the CSS size the page
// shows them at. A CSS pixel is a 96th of an inch (WebGame::kCssDotsPerInch).
export const pageScreen = page => page.evaluate(() => {
  const canvas = Module.canvas;
  return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
});
const dotsPerInch = screen => (96 * screen.width) / screen.cssWidth;

// The taps and pinches up to the script's end, or up to a line that only the
// runner can play (loading a scene by name), whose time is then the end. The
// runner plays on the page's own screen, so each tap lands on a pixel the page
// has: at its own size, the runner may aim at a target's last pixel, which a
// page drawing fewer pixels would miss. The script starts once the room's
// opening camera flight is over: the page's first frames are long, so the
// flight's frames cannot be matched one by one.
export const kSettleSeconds = 1;
export function runnerTaps({ runner, content, scene, script, screen }) {
  const folder = mkdtempSync(join(tmpdir(), "eq-web-script-"));
  const settled = join(folder, "settled.run");
  writeFileSync(settled, `wait ${kSettleSeconds}\n` + readFileSync(script, "utf8"));
  let trace;
  try {
    trace = runWasmRunner(runner, ["--content", content, "--scene", scene,
                                   "--screen", `${screen.width}x${screen.height}@${dotsPerInch(screen)}`, settled]);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const taps = [];
  let end = null;
  for (const line of trace.split("\n")) {
    const stamp = /^\s*([\d.]+)s\s+(.*)$/.exec(line);
    if (!stamp) continue;
    const [, at, what] = stamp;
    if (/^(load scene|script done)/.test(what)) {
      end = Number(at);
      break;
    }
    if (what === "pinch") {
      taps.push({ at: Number(at), what, steps: pinchSteps(screen) });
      continue;
    }
    const m = /^(?:tap|press) (.+) at \(([-\d.]+), ([-\d.]+)\)$/.exec(what);
    if (!m) continue;
    const point = pagePoint(screen, Number(m[2]), Number(m[3]));
    taps.push({ at: Number(at), what: m[1], ...point, steps: [[point]] });
  }
  if (!taps.length || end === null) throw new Error(`the runner reported no taps for ${script}:\n${trace}`);
  return { taps, end };
}

// A canvas pixel from the bottom-left becomes a page point from the top-left
// inside it: the page reports touches in whole CSS pixels (WebGame::toPixels),
// so the point is the whole one nearest the pixel's own corner, bottom-left. A
// canvas pixel at least a CSS pixel wide always holds one.
function pagePoint(screen, x, y) {
  const across = screen.cssWidth / screen.width, down = screen.cssHeight / screen.height;
  return { x: Math.ceil(x * across), y: Math.floor(screen.cssHeight - y * down) };
}

// The runner's pinch, a frame to each step: two fingers three tenths of the
// width either side of the middle close in to a tenth in six moves.
const kPinchMoves = 6;
function pinchSteps(screen) {
  const { width, height } = screen;
  const fingers = spread => [-1, 1].map(side => pagePoint(screen, Math.round(width * (0.5 + side * spread)),
                                                          Math.round(height * 0.5)));
  const steps = [];
  for (let i = 0; i <= kPinchMoves; ++i) steps.push(fingers(0.3 - (0.2 * i) / kPinchMoves));
  return steps;
}

// One of the game's frames: it runs in the page's animation frames, before
// callbacks asked for after it, so what was sent before has been seen.
const oneFrame = page => page.evaluate(() => new Promise(resolve => requestAnimationFrame(resolve)));

// The page's own touch events, sent through the browser's input as a
// touch screen sends them: fingers down, their moves, all up, each seen by a
// frame of its own as in the runner.
async function touch(page, cdp, steps) {
  const send = (type, points) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, id) => ({ ...p, id })) });
  await send("touchStart", steps[0]);
  await oneFrame(page);
  for (const step of steps.slice(1)) {
    await send("touchMove", step);
    await oneFrame(page);
  }
  await send("touchEnd", []);
  await oneFrame(page);
}

// A page that draws fewer than ten frames a second plays a tenth of a second
// of game time a frame (WebGame::kLongestFrame): a wait gets a minute, and
// as long again as a page at half a frame a second needs for its game time.
const kSlowestFramesPerSecond = 0.5, kLongestFrameSeconds = 0.1;
const gameTime = page => page.evaluate(() => Module._eq_web_game_time());
async function gameTimeReaches(page, seconds) {
  const toGo = Math.max(0, seconds - (await gameTime(page)));
  const timeout = 60000 + (1000 * toGo) / (kSlowestFramesPerSecond * kLongestFrameSeconds);
  await page.waitForFunction(t => Module._eq_web_game_time() >= t, seconds, { polling: "raf", timeout });
}

// Gestures as far apart in game time as the runner's, read from the page's
// game clock: a page's frames are longer than the runner's, so a gesture may
// land a frame late, and the next keeps its distance from it.
export async function playTaps(page, { taps, end }) {
  const cdp = await page.context().newCDPSession(page);
  let shift = 0;
  try {
    for (const tap of taps) {
      await gameTimeReaches(page, tap.at + shift);
      shift = (await gameTime(page)) - tap.at;
      await touch(page, cdp, tap.steps);
    }
  } finally {
    await cdp.detach();
  }
  await gameTimeReaches(page, end + shift);
}

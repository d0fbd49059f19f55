// A runner script played in the browser through touches at the points the
// runner computes: the wasm runner plays it under node first, and its trace
// ("   1.250s  tap Card at (640, 300)") gives each tap's game time and pixel.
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

// The taps up to the script's end, or up to a line that only the runner can
// play (loading a scene by name), whose time is then the end. The script
// starts once the room's opening camera flight is over: the page's first
// frames are long, so the flight's frames cannot be matched one by one.
export const kSettleSeconds = 1;
export function runnerTaps({ runner, content, scene, script, height }) {
  const folder = mkdtempSync(join(tmpdir(), "eq-web-script-"));
  const settled = join(folder, "settled.run");
  writeFileSync(settled, `wait ${kSettleSeconds}\n` + readFileSync(script, "utf8"));
  let trace;
  try {
    trace = runWasmRunner(runner, ["--content", content, "--scene", scene, settled]);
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
    const m = /^(?:tap|press) (.+) at \(([-\d.]+), ([-\d.]+)\)$/.exec(what);
    // Pixels from the bottom-left become page points from the top-left, at the
    // middle of the pixel (the page here has one pixel to a point).
    if (m) taps.push({ at: Number(at), what: m[1], x: Number(m[2]) + 0.5, y: height - Number(m[3]) - 0.5 });
  }
  if (!taps.length || end === null) throw new Error(`the runner reported no taps for ${script}:\n${trace}`);
  return { taps, end };
}

// Two of the game's frames: it runs in the page's animation frames, before
// callbacks asked for after it.
export const twoFrames = page =>
  page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));

const gameTime = page => page.evaluate(() => Module._eq_web_game_time());
const gameTimeReaches = (page, seconds) =>
  page.waitForFunction(t => Module._eq_web_game_time() >= t, seconds, { polling: "raf", timeout: 60000 });

// Taps as far apart in game time as the runner's, read from the page's game
// clock: a page's frames are longer than the runner's, so a tap may land a
// frame late, and the next keeps its distance from it. Each tap has its
// finger's down and up seen in frames of their own, as in the runner.
export async function playTaps(page, { taps, end }) {
  let shift = 0;
  for (const tap of taps) {
    await gameTimeReaches(page, tap.at + shift);
    shift = (await gameTime(page)) - tap.at;
    await page.touchscreen.tap(tap.x, tap.y);
    await twoFrames(page);
  }
  await gameTimeReaches(page, end + shift);
}

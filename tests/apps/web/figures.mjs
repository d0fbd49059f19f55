// The browser build's figures: what a first visit transfers (raw and gzipped),
// the time from navigation to the first drawn frame, and the frame rate and
// drawing time of the menu, a fixture room and each chapter's first view at
// 1920x1080 under software GL: as the chapter opens, under its page, and once
// Start is pressed, as it is played; and of the busiest rooms, the Lab's
// entrance and chemical room (the taps from the wasm RUNNER on CONTENT).
//
//     node figures.mjs SITE FIXTURE_SITE RUNNER CONTENT [LOADS]
//
// Run from the build folder's tests/apps/web, after the web.npm_ci test filled
// node_modules (see tests/apps/web/CMakeLists.txt).
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { openBrowser, openGame } from "./Browser.mjs";
import { startServer } from "./StaticServer.mjs";
import { pageScreen, playTaps, runnerTaps } from "./Walkthrough.mjs";

const [site, fixtureSite, runner, content, loadsArg] = process.argv.slice(2);
if (!site || !fixtureSite || !runner || !content) {
  console.error("usage: node figures.mjs SITE FIXTURE_SITE RUNNER CONTENT [LOADS]");
  process.exit(2);
}
const script = name => fileURLToPath(new URL(name, import.meta.url));
const loads = Number(loadsArg || 5);
const kb = n => (n / 1024).toFixed(0) + " KB";

let raw = 0, zipped = 0;
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const z = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  zipped += z;
  console.log(`${name.padEnd(22)} ${kb(bytes.length).padStart(8)} ${kb(z).padStart(8)} gzipped`);
}
console.log(`${"transferred".padEnd(22)} ${kb(raw).padStart(8)} ${kb(zipped).padStart(8)} gzipped`);

// The page's frames over `ms`: how many a second, and the time the game's own
// frame function took (its work and its GL calls; the drawing itself happens
// in the browser's GPU process after).
const frameTimes = (page, ms) => page.evaluate(ms => new Promise(resolve => {
  const work = [], frames = [];
  let began = 0, last = 0;
  Module.preMainLoop = () => { began = performance.now(); };
  Module.postMainLoop = () => {
    const now = performance.now();
    work.push(now - began);
    if (last) frames.push(now - last);
    last = now;
  };
  setTimeout(() => {
    Module.preMainLoop = Module.postMainLoop = undefined;
    const mean = xs => xs.reduce((a, b) => a + b, 0) / xs.length;
    resolve({ fps: 1000 / mean(frames), work: mean(work), frames: frames.length,
              canvas: `${Module.canvas.width}x${Module.canvas.height}` });
  }, ms);
}), ms);

const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// How long software GL takes to draw a frame, from a trace of `ms`: with the
// GPU off, the page waits for each frame in a read-back of the canvas, whose
// time is the frame's drawing. Frames a second move in steps of the display's
// rate; this moves with every change to what is drawn. Null where this
// browser's trace names it otherwise.
const kFrameReadBack = "ImageHelper::readPixelsImpl - CPU Readback";
async function glFrameTime(browser, ms) {
  const cdp = await browser.context.newCDPSession(browser.page);
  const events = [];
  cdp.on("Tracing.dataCollected", e => events.push(...e.value));
  const complete = new Promise(resolve => cdp.once("Tracing.tracingComplete", resolve));
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: ["gpu.angle"] }, transferMode: "ReportEvents" });
  await browser.page.waitForTimeout(ms);
  await cdp.send("Tracing.end");
  await complete;
  const times = events.filter(e => e.ph === "X" && e.name === kFrameReadBack).map(e => e.dur / 1000);
  return times.length ? median(times) : null;
}

const game = await startServer([site]), rooms = await startServer([fixtureSite, site]);
try {
  const firstFrames = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await openBrowser();
    firstFrames.push(await openGame(browser.page, game.url));
    await browser.close();
  }
  console.log(`first frame after navigation: median ${median(firstFrames).toFixed(0)} ms of ${loads} fresh loads ` +
              `(${firstFrames.map(t => t.toFixed(0)).join(", ")})`);

  // Each chapter from its start: the car outside and the chapter's page over
  // it; then the same view played, the page gone.
  const chapters = ["House", "Lab", "School", "Office", "Warehouse", "Hospital"];
  const views = [["menu", game.url], ["fixture room", rooms.url + "?scene=Rewards"],
                 ...chapters.flatMap(c => [[c, `${game.url}?scene=${c}`],
                                           [`${c} played`, `${game.url}?scene=${c}`, c, "opening.run"]]),
                 ["Lab's entrance", `${game.url}?scene=Lab`, "Lab", "lab-entrance.run"],
                 ["Lab's chemical room", `${game.url}?scene=Lab`, "Lab", "lab-chemical.run"]];
  for (const [what, url, played, walk] of views) {
    const browser = await openBrowser({ width: 1920, height: 1080, touch: true });
    await openGame(browser.page, url);
    if (played)
      await playTaps(browser.page, runnerTaps({ runner, content, scene: played, script: script(walk),
                                                screen: await pageScreen(browser.page) }));
    await browser.page.waitForTimeout(1000);
    const f = await frameTimes(browser.page, 3000);
    const gl = await glFrameTime(browser, 2000);
    console.log(`${what} at 1920x1080 (a ${f.canvas} canvas): ${f.fps.toFixed(1)} frames a second, the game's ` +
                `work and drawing ${f.work.toFixed(2)} ms a frame (${f.frames} frames), software GL's drawing ` +
                `${gl === null ? "not in the trace" : gl.toFixed(1) + " ms a frame"}`);
    await browser.close();
  }
} finally {
  await game.stop();
  await rooms.stop();
}

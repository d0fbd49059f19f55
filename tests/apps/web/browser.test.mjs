// The game's page in headless chromium with real touch events, against a
// static server of the test's own. Run by ctest (tests/apps/web/CMakeLists.txt)
// with the sites, the wasm runner and the fixture named in the environment.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, rmSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { join } from "node:path";

import { dataFolderStored, env, noErrors, openGame, pictureFacts, readDataFolder, waitForFirstFrame,
         withBrowser as withBrowserOf } from "./Browser.mjs";
import { startServer } from "./StaticServer.mjs";
import { pageScreen, playTaps, runnerTaps, runWasmRunner } from "./Walkthrough.mjs";

const site = env("EQ_WEB_SITE"), fixtureSite = env("EQ_WEB_FIXTURE_SITE"), runner = env("EQ_RUN_JS");
const fixture = env("EQ_WEB_FIXTURE_CONTENT"), scripts = env("EQ_WEB_FIXTURE_SCRIPTS"), shots = env("EQ_WEB_SHOTS");
const WIDTH = 1280, HEIGHT = 720;
// A fixture room's flat paint: the background, its wall, door and key, the
// inventory's slots (software GL draws without multisampling).
const kRoomColours = 5;

let game, rooms;
before(async () => {
  mkdirSync(shots, { recursive: true });
  game = await startServer([site]);
  rooms = await startServer([fixtureSite, site]);
});
after(async () => {
  await game?.stop();
  await rooms?.stop();
});

const withBrowser = (options, body) => withBrowserOf({ width: WIDTH, height: HEIGHT, ...options }, body);

test("the page loads and draws the menu", () => withBrowser({}, async ({ page, log }) => {
  const firstFrame = await openGame(page, game.url);
  assert.ok(await page.locator("#cover").isHidden(), "the loading cover is gone");
  // The opening fades in the title and its lines: wait for a rich picture.
  let colours = 0;
  for (let tries = 0; tries < 30 && colours <= 100; ++tries) {
    await page.waitForTimeout(500);
    colours = (await pictureFacts(page, await page.screenshot({ path: join(shots, "menu.png") }))).colours;
  }
  assert.ok(colours > 100, `the menu's texts are drawn: ${colours} colours`);
  noErrors(log);
  console.log(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
}));

// The program and the content are fetched gzipped; every other test's host
// sends them as they are.
test("the page starts where the host names the gzipped files' encoding", () => withBrowser({}, async ({ page, log }) => {
  const named = await startServer([site], { gzipEncoding: true });
  try {
    await openGame(page, named.url);
    assert.ok(await page.locator("#cover").isHidden(), "the game runs, no message over it");
    for (const file of ["game.wasm.gz", "content.data.gz"])
      assert.ok(named.requests.some(r => r.endsWith(file)), `${file} was fetched`);
    noErrors(log);
  } finally {
    await named.stop();
  }
}));

// The canvas follows the window at its pixel ratio; where WebGL is drawn on
// the processor it holds no more pixels than a 768x432 one, in the window's shape.
test("the canvas holds the window's pixels, up to a budget under software GL", () => withBrowser({ width: 640, height: 360 },
  async ({ page }) => {
  await openGame(page, game.url);
  const software = await page.evaluate(() => Module.eqSoftwareGl);
  const windows = [[640, 360, [640, 360]], [1280, 720, [768, 432]], [1920, 1080, [768, 432]], [1000, 1000, [576, 576]]];
  for (const [width, height, budgeted] of windows) {
    await page.setViewportSize({ width, height });
    // The page handles the window's resize event before its next frames.
    await page.waitForFunction(([w, h]) => Module.canvas.clientWidth === w && Module.canvas.clientHeight === h,
                               [width, height]);
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, software ? budgeted : [width, height], `the canvas of a ${width}x${height} window`);
  }
}));

test("a room draws a rich picture, and a tap through touch events reaches the game", () =>
  withBrowser({ touch: true }, async ({ page, log }) => {
    await openGame(page, rooms.url + "?scene=Rewards");
    const { taps } = runnerTaps({ runner, content: fixture, scene: "Rewards", script: fileURLToPath(new URL("door.run", import.meta.url)),
                                  screen: await pageScreen(page) });
    await page.waitForTimeout(500);
    const outside = await page.screenshot({ path: join(shots, "outside.png") });
    const before = await pictureFacts(page, outside);
    assert.ok(before.colours >= kRoomColours, `the room is drawn: ${before.colours} colours`);
    await page.touchscreen.tap(taps[0].x, taps[0].y);
    await page.waitForTimeout(1500);
    const inside = await page.screenshot({ path: join(shots, "living-room.png") });
    const { differingShare } = await pictureFacts(page, inside, outside);
    assert.ok(differingShare > 0.1, `the door took the player to the next room: ${(100 * differingShare).toFixed(0)}% changed`);
    noErrors(log);
  }));

test("a lost WebGL context comes back and the game draws again", () => withBrowser({}, async ({ page, log }) => {
  await openGame(page, rooms.url + "?scene=Rewards");
  await page.waitForTimeout(1000);
  const before = await page.screenshot();
  await page.evaluate(() => new Promise(resolve => {
    const lose = Module.canvas.getContext("webgl").getExtension("WEBGL_lose_context");
    Module.canvas.addEventListener("webglcontextrestored", () => setTimeout(resolve, 500), { once: true });
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 300);
  }));
  const after = await page.screenshot({ path: join(shots, "restored.png") });
  const { colours, differingShare } = await pictureFacts(page, after, before);
  assert.ok(colours >= kRoomColours && differingShare < 0.05, `the room is drawn as before: ${colours} colours, ` +
            `${(100 * differingShare).toFixed(0)}% changed`);
  assert.ok(log.some(l => l.includes("The WebGL context is back")), log.join("\n"));
}));

// The runner, started on what the reloaded page read back from IndexedDB,
// must find the progress: the reward and the card used up.
async function playOnSaves(page, script) {
  const data = await readDataFolder(page);
  try {
    assert.ok(readdirSync(data, { recursive: true }).some(f => f.endsWith(".save")),
              `saves after the reload: ${readdirSync(data, { recursive: true })}`);
    runWasmRunner(runner, ["--quiet", "--content", fixture, "--data", data, "--scene", "Rewards", join(scripts, script)]);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

test("progress made in a chapter survives a page reload", () => withBrowser({ touch: true }, async ({ page, log }) => {
  await openGame(page, rooms.url + "?scene=Rewards");
  const walk = runnerTaps({ runner, content: fixture, scene: "Rewards", script: join(scripts, "menu-during-reward.run"),
                            screen: await pageScreen(page) });
  await playTaps(page, walk);
  await dataFolderStored(page);
  await page.reload();
  await waitForFirstFrame(page);
  await playOnSaves(page, "after-restart.run");
  noErrors(log);
}));

test("a page hidden in the middle of a reward keeps the visit as going back to the menu would",
     () => withBrowser({ touch: true }, async ({ page, log }) => {
  await openGame(page, rooms.url + "?scene=Rewards");
  const walk = runnerTaps({ runner, content: fixture, scene: "Rewards", script: join(scripts, "hide-during-reward.run"),
                            screen: await pageScreen(page) });
  await playTaps(page, walk);
  // As the browser does when the tab is closed or left for another app.
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await dataFolderStored(page);
  await page.reload();
  await waitForFirstFrame(page);
  await playOnSaves(page, "after-restart.run");
  noErrors(log);
}));

test("once the service worker is installed the game starts offline", () => withBrowser({}, async ({ page }) => {
  const offline = await startServer([site]);
  await openGame(page, offline.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  await offline.stop();
  await page.reload();
  await waitForFirstFrame(page);
  const png = await page.screenshot({ path: join(shots, "offline.png") });
  assert.ok(await page.locator("#cover").isHidden(), "the game runs, no message over it");
  assert.ok((await pictureFacts(page, png)).colours >= 1);
}));

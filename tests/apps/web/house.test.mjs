// The House played in headless chromium as on a phone: the page's own touch
// events at the points the runner computes for the walkthrough, from the car's
// arrival to the Lab; the progress it made outlives the page. Run by ctest
// (tests/apps/web/CMakeLists.txt) with the site, the wasm runner and the
// content named in the environment.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, rmSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { join } from "node:path";

import { dataFolderStored, env, noErrors, openGame, readDataFolder, sceneName, waitForFirstFrame,
         withBrowser } from "./Browser.mjs";
import { startServer } from "./StaticServer.mjs";
import { pageScreen, playTaps, runnerTaps, runWasmRunner } from "./Walkthrough.mjs";

const site = env("EQ_WEB_SITE"), runner = env("EQ_RUN_JS"), content = env("EQ_WEB_CONTENT");
const shots = env("EQ_WEB_SHOTS");
const WIDTH = 1280, HEIGHT = 720;

let game;
before(async () => {
  mkdirSync(shots, { recursive: true });
  game = await startServer([site]);
});
after(() => game?.stop());

test("the House from the car to the Lab through touches, its progress kept across a reload", () =>
  withBrowser({ width: WIDTH, height: HEIGHT, touch: true }, async ({ page, log }) => {
    await openGame(page, game.url + "?scene=House");
    const walk = runnerTaps({ runner, content, scene: "House", script: join(content, "scripts", "house.run"),
                              screen: await pageScreen(page) });
    assert.ok(walk.taps.some(t => t.what === "pinch"), "the walk closes its close-ups with pinches");
    await playTaps(page, walk);
    await page.screenshot({ path: join(shots, "house-end.png") });
    assert.equal(await sceneName(page), "Lab", "the car took the player on to the Lab");
    noErrors(log);

    // The page opened again reads its saves back from IndexedDB: the runner,
    // started on them, finds the Lab open on the chapter map.
    await dataFolderStored(page);
    await page.goto(game.url);
    await waitForFirstFrame(page);
    const data = await readDataFolder(page);
    try {
      runWasmRunner(runner, ["--quiet", "--content", content, "--data", data,
                             fileURLToPath(new URL("lab-open.run", import.meta.url))]);
    } finally {
      rmSync(data, { recursive: true, force: true });
    }
  }));

// Debian's chromium, headless, driven by playwright-core: never a downloaded
// browser. Each context gets a fresh profile folder.
import { chromium } from "playwright-core";
import assert from "node:assert/strict";
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, dirname, join } from "node:path";

// A setting the test runs with, from ctest's environment.
export const env = name => {
  if (!process.env[name]) throw new Error(`${name} is not set`);
  return process.env[name];
};

export function chromiumOnPath() {
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    const file = join(folder, "chromium");
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {}
  }
  throw new Error("chromium is not on PATH: install the Debian package chromium");
}

// A browser with a profile of its own; close() removes the profile.
export async function openBrowser({ width = 1280, height = 720, touch = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "eq-chromium-"));
  const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(),
    headless: true,
    args,
    viewport: { width, height },
    deviceScaleFactor: 1,
    hasTouch: touch,
    isMobile: false,
  });
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  page.on("console", m => log.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", e => log.push(`pageerror: ${e.message}`));
  return {
    context,
    page,
    log,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Runs body with a browser of its own, closed after; a failure carries the
// page's log.
export async function withBrowser(options, body) {
  const browser = await openBrowser(options);
  try {
    await body(browser);
  } catch (e) {
    e.message += "\nbrowser log:\n" + browser.log.join("\n");
    throw e;
  } finally {
    await browser.close();
  }
}

export const noErrors = log => assert.deepEqual(log.filter(l => /^(error|pageerror)/.test(l)), []);

// The page's data folder (the saves and settings it read back from IndexedDB)
// copied into a new temporary folder, whose path this returns: the caller
// removes it.
export async function readDataFolder(page) {
  const files = await page.evaluate(() => {
    const found = {};
    (function walk(folder) {
      for (const name of FS.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const path = folder + "/" + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else found[path.slice("/data/".length)] = Array.from(FS.readFile(path));
      }
    })("/data");
    return found;
  });
  const data = mkdtempSync(join(tmpdir(), "eq-web-saves-"));
  for (const [name, bytes] of Object.entries(files)) {
    mkdirSync(dirname(join(data, name)), { recursive: true });
    writeFileSync(join(data, name), Buffer.from(bytes));
  }
  return data;
}

// Resolves once IndexedDB holds every write of the data folder: none under
// way and at least one done.
export const dataFolderStored = page =>
  page.waitForFunction(() => Module.eqStores > 0 && !Module.eqStoring, null, { timeout: 10000 });

// The active scene's name.
export const sceneName = page => page.evaluate(() => UTF8ToString(Module._eq_web_scene_name()));

// Navigates and waits until the game has drawn its first frame; the time from
// navigation to it, in milliseconds.
export async function openGame(page, url) {
  await page.goto(url);
  return waitForFirstFrame(page);
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.eqFirstFrameAt !== undefined,
                             null, { timeout: 30000 });
  return page.evaluate(() => Module.eqFirstFrameAt);
}

// The screenshot as PNG bytes, with the number of distinct colours in it and
// how much of it differs from another: decoded in the page itself.
export async function pictureFacts(page, png, other) {
  return page.evaluate(async ([a, b]) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext("2d");
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height).data;
    }
    const p = await pixels(a);
    const colours = new Set();
    for (let i = 0; i < p.length; i += 4) colours.add((p[i] << 16) | (p[i + 1] << 8) | p[i + 2]);
    let differing = 0;
    if (b) {
      const q = await pixels(b);
      for (let i = 0; i < p.length; i += 4)
        if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 24) ++differing;
    }
    return { colours: colours.size, differingShare: differing / (p.length / 4) };
  }, [png.toString("base64"), other ? other.toString("base64") : null]);
}

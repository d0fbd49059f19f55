// The cloud database client on the browser's transport (the page's fetch), in
// headless chromium against a database server of the test's own on
// 127.0.0.1: the requests as they arrive, the answers as the client reads
// them, and the failures it reports. The page is served from another origin
// than the database, as the game's page would be.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";

import { env, withBrowser } from "./Browser.mjs";
import { startServer } from "./StaticServer.mjs";

const site = env("EQ_WEB_TRANSPORT_SITE");

// A database that answers each "METHOD path" with what the test set, after an
// optional delay, and allows the page's origin unless told not to. It keeps
// every request: method, path, headers and the body's bytes.
async function startDatabase() {
  const requests = [], answers = new Map();
  let allowOrigin = true;
  const server = createServer((request, response) => {
    const chunks = [];
    request.on("data", c => chunks.push(c));
    request.on("end", () => {
      const seen = { method: request.method, path: request.url, headers: request.headers, body: Buffer.concat(chunks),
                     at: Date.now() };
      requests.push(seen);
      const cors = allowOrigin ? { "Access-Control-Allow-Origin": request.headers.origin || "*" } : {};
      if (request.method === "OPTIONS") {
        response.writeHead(204, { ...cors, "Access-Control-Allow-Methods": "GET, PUT",
                                  "Access-Control-Allow-Headers": "Content-Type" }).end();
        return;
      }
      const answer = answers.get(`${request.method} ${request.url}`) || { status: 404, body: "" };
      setTimeout(() => {
        if (response.destroyed) return;
        seen.answeredAt = Date.now();
        response.writeHead(answer.status, { ...cors, "Content-Type": "application/json", ...answer.headers });
        response.end(answer.body);
      }, answer.delayMs || 0);
    });
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  const address = `http://127.0.0.1:${server.address().port}/db`;
  return {
    address,
    requests,
    answer(method, path, answer) { answers.set(`${method} ${path}`, answer); },
    refuseOrigins() { allowOrigin = false; },
    // What reached the database but the browser's own preflight questions.
    asked: () => requests.filter(r => r.method !== "OPTIONS"),
    // Resolves with those once there are `count` of them.
    async arrived(count, timeout = 10000) {
      const deadline = Date.now() + timeout;
      while (this.asked().length < count) {
        if (Date.now() > deadline) throw new Error(`${count} requests expected, ${this.asked().length} arrived`);
        await new Promise(resolve => setTimeout(resolve, 20));
      }
      return this.asked();
    },
    async stop() {
      server.closeAllConnections();
      await new Promise(resolve => server.close(resolve));
    },
  };
}

let pages;
before(async () => { pages = await startServer([site]); });
after(() => pages?.stop());

// The page with the client, and a database of the test's own.
async function withClient(body) {
  const database = await startDatabase();
  try {
    await withBrowser({}, async ({ page }) => {
      await page.goto(pages.url + "transport.html");
      await page.waitForFunction(() => Module.eqReady === true);
      const client = {
        page,
        read: (path, address = database.address) =>
          page.evaluate(([a, p]) => Module.ccall("eq_page_read", null, ["string", "string"], [a, p]), [address, path]),
        write: (path, json) => page.evaluate(([a, p, j]) =>
          Module.ccall("eq_page_write", null, ["string", "string", "string"], [a, p, j]), [database.address, path, json]),
        reopen: () => page.evaluate(() => Module._eq_page_reopen()),
        answers: () => page.evaluate(() => Module.eqAnswers),
        log: () => page.evaluate(() => Module.eqLog),
        // The next answer the client reports, within the time given.
        nextAnswer: async (timeout = 10000) => {
          const seen = await client.answers();
          await page.waitForFunction(n => Module.eqAnswers.length > n, seen.length, { timeout });
          return (await client.answers())[seen.length];
        },
      };
      await body(client, database);
    });
  } finally {
    await database.stop();
  }
}

test("a read gets the stored record, null as none, and a failure for an error status", () =>
  withClient(async (client, database) => {
    const cases = [
      { id: "u1", status: 200, body: '{"deviceId":"d","userId":"p","userName":"Zoë \\"Z\\""}',
        found: 'record {"deviceId":"d","userId":"p","userName":"Zoë \\"Z\\""}' },
      { id: "u2", status: 200, body: " null\n", found: "no record" },
      { id: "u3", status: 500, body: "oops", found: "failed", logged: "answered 500" },
    ];
    for (const c of cases) {
      database.answer("GET", `/db/Users/${c.id}`, { status: c.status, body: c.body });
      const answered = client.nextAnswer();
      await client.read(`Users/${c.id}`);
      assert.equal(await answered, c.found, c.id);
      if (c.logged)
        assert.ok((await client.log()).includes(`warning: Cloud database GET ${database.address}/Users/${c.id} ${c.logged}`),
                  (await client.log()).join("\n"));
    }
    const gets = database.asked();
    assert.deepEqual(gets.map(r => `${r.method} ${r.path}`), cases.map(c => `GET /db/Users/${c.id}`));
    for (const r of gets) {
      assert.equal(r.headers.accept, "application/json");
      assert.equal(r.headers.cookie, undefined, "no cookies go to the database");
      assert.equal(r.body.length, 0);
    }
    // A read is a simple request: no preflight question before it.
    assert.equal(database.requests.filter(r => r.method === "OPTIONS").length, 0);
  }));

test("a write sends the record's exact bytes as JSON, after the browser asks the database's leave", () =>
  withClient(async (client, database) => {
    const record = '{"deviceId":"dev-1","userId":"g\\\\1","userName":"Zoë \\"Z\\" 🔥"}';
    database.answer("PUT", "/db/Users/a%20b", { status: 200, body: "{}" });
    await client.write("Users/a b", record);
    const [put] = await database.arrived(1);
    assert.equal(`${put.method} ${put.path}`, "PUT /db/Users/a%20b", "each segment percent-encoded");
    assert.equal(put.headers["content-type"], "application/json");
    assert.equal(put.headers.accept, "application/json");
    assert.deepEqual(put.body, Buffer.from(record, "utf8"), "the body's bytes as the client gave them");
    const [preflight] = database.requests;
    assert.equal(preflight.method, "OPTIONS");
    assert.equal(preflight.headers["access-control-request-method"], "PUT");
    assert.deepEqual(await client.log(), []);
  }));

test("exchanges go one at a time in the order asked", () => withClient(async (client, database) => {
  database.answer("PUT", "/db/Users/u1", { status: 200, body: "{}", delayMs: 400 });
  database.answer("GET", "/db/Users/u1", { status: 200, body: '{"userId":"p"}' });
  const answered = client.nextAnswer();
  await client.write("Users/u1", '{"userId":"p"}');
  await client.read("Users/u1");
  assert.equal(await answered, 'record {"userId":"p"}');
  const [put, get] = database.asked();
  assert.deepEqual([put.method, get.method], ["PUT", "GET"]);
  assert.ok(get.at >= put.answeredAt, `the read waited for the write's answer (${get.at - put.answeredAt} ms)`);
}));

test("no server, a redirect or a refused origin fail with the reason logged", () =>
  withClient(async (client, database) => {
    const gone = await startDatabase();
    await gone.stop();  // nothing listens there any more
    database.answer("GET", "/db/Users/u2", { status: 302, body: "", headers: { Location: "/elsewhere" } });
    database.answer("GET", "/db/Users/u3", { status: 200, body: "{}" });
    const cases = [
      { what: "nothing listening", address: gone.address, id: "u1", reason: "failed: Failed to fetch" },
      { what: "a redirect", address: database.address, id: "u2", reason: "failed: the server redirected the request" },
      { what: "an origin the database refuses", address: database.address, id: "u3", refuse: true,
        reason: "failed: Failed to fetch" },
    ];
    for (const c of cases) {
      if (c.refuse) database.refuseOrigins();
      const answered = client.nextAnswer();
      await client.read(`Users/${c.id}`, c.address);
      assert.equal(await answered, "failed", c.what);
      const log = await client.log();
      assert.ok(log.some(l => l.startsWith(`warning: Cloud database GET ${c.address}/Users/${c.id} ${c.reason}`)),
                `${c.what}:\n${log.join("\n")}`);
    }
    assert.ok(!database.requests.some(r => r.path === "/elsewhere"), "the redirect was not followed");
  }));

test("a server that never answers fails after the transport's 15 s", () => withClient(async (client, database) => {
  database.answer("GET", "/db/Users/u1", { status: 200, body: "{}", delayMs: 60000 });
  const began = Date.now();
  const answered = client.nextAnswer(30000);
  await client.read("Users/u1");
  assert.equal(await answered, "failed");
  const waited = (Date.now() - began) / 1000;
  assert.ok(waited >= 14.5 && waited < 20, `gave up after ${waited.toFixed(1)} s`);
  assert.ok((await client.log()).includes(`warning: Cloud database GET ${database.address}/Users/u1 failed: no answer within 15 s`),
            (await client.log()).join("\n"));
}));

test("a client that goes abandons its exchange: no answer, no log", () => withClient(async (client, database) => {
  database.answer("GET", "/db/Users/u1", { status: 200, body: "{}", delayMs: 1000 });
  await client.read("Users/u1");
  await database.arrived(1);
  await client.reopen();
  await new Promise(r => setTimeout(r, 2000));
  assert.deepEqual(await client.answers(), []);
  assert.deepEqual(await client.log(), []);
  // The new client works.
  database.answer("GET", "/db/Users/u2", { status: 200, body: "null" });
  const answered = client.nextAnswer();
  await client.read("Users/u2");
  assert.equal(await answered, "no record");
}));

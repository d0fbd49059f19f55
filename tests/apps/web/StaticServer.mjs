// A static server of the tests' own on 127.0.0.1: serves the first of its
// folders that has the asked-for file, so a fixture's content package can sit
// over the game's page. Nothing outside the folders is ever served.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".gz": "application/gzip",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

function fileFor(folders, urlPath) {
  let path = decodeURIComponent(urlPath.split("?")[0]);
  if (path.endsWith("/")) path += "index.html";
  const relative = normalize(path).replace(/^([/\\])+/, "");
  if (relative.split(sep).includes("..")) return null;
  for (const folder of folders) {
    const file = join(folder, relative);
    try {
      if (statSync(file).isFile()) return file;
    } catch {}
  }
  return null;
}

// gzipEncoding: gzipped files go out as what they hold with their encoding
// named, as some hosts send them, so the browser unpacks them itself.
export async function startServer(folders, { gzipEncoding = false } = {}) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const file = fileFor(folders, request.url);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    const encoded = gzipEncoding && file.endsWith(".gz");
    response.writeHead(200, {
      "Content-Type": TYPES[extname(encoded ? file.slice(0, -3) : file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      "Content-Length": statSync(file).size,
      ...(encoded ? { "Content-Encoding": "gzip" } : {}),
    });
    createReadStream(file).pipe(response);
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    async stop() {
      server.closeAllConnections();
      await new Promise(resolve => server.close(resolve));
    },
  };
}

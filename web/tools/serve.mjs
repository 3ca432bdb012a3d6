// Serves a static site on 127.0.0.1: node serve.mjs SITE_DIR [PORT]. Each file with its type,
// its gzip copy where the browser takes one; prints the address. What make web-serve and the
// tests run; any static host serves the folder as well.
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const kTypes = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".json": "application/json", ".wasm": "application/wasm",
    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
};

// onServed, when given, is told the bytes of each answer's body.
export function serve(root, port = 0, onServed = null) {
    const server = createServer((request, response) => {
        let path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        if (path.endsWith("/"))
            path += "index.html";
        const file = normalize(join(root, path));
        if (!file.startsWith(normalize(root)) || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        // Asked again, a file is answered by its tag alone while it is the same, as static
        // hosts do.
        let body = readFileSync(file);
        const tag = `"${createHash("sha1").update(body).digest("base64url")}"`;
        const headers = {
            "Content-Type": kTypes[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache", ETag: tag,
            Vary: "Accept-Encoding",
        };
        if (request.headers["if-none-match"] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && existsSync(`${file}.gz`)) {
            body = readFileSync(`${file}.gz`);
            headers["Content-Encoding"] = "gzip";
        }
        onServed?.(body.length);
        response.writeHead(200, headers).end(body);
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2], Number(process.argv[3] || 8029));
    console.log(`Serving ${process.argv[2]} at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends it)`);
}

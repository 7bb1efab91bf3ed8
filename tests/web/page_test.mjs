// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page that scripts/web builds, in Debian's chromium, headless: it starts
// at a classroom's sizes, fires a traced shot whose dots stand where the native
// core puts them, and answers the pupil's touch, keys and clicks. Every wait is
// on a condition, with a time-out.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, existsSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, extname } from "node:path";
import puppeteer from "puppeteer-core";

const folder = process.env.PIMO_WEB_FOLDER;
const figures = process.env.PIMO_SHOT_FIGURES;
const kTimeout = 20000;
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".svg": "image/svg+xml" };

let server;
let origin;
let browser;
let profile;

before(async () => {
    assert.ok(existsSync(join(folder, "index.html")), `no page in ${folder}: run scripts/web`);
    server = createServer((request, response) => {
        const path = join(folder, decodeURIComponent(new URL(request.url, "http://x").pathname));
        const file = path.endsWith("/") ? join(path, "index.html") : path;
        if (!file.startsWith(folder) || !existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
        response.end(readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    profile = mkdtempSync(join(tmpdir(), "pimo-chromium-"));
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
    if (process.getuid && process.getuid() === 0) {
        args.push("--no-sandbox");
    }
    browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args,
                                       protocolTimeout: 60000 });
});

after(async () => {
    await browser?.close();
    server?.close();
    if (profile) {
        rmSync(profile, { recursive: true, force: true });
    }
});

async function open(viewport, url = `${origin}/index.html`) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === "1" && window.pimoTest.scene.steps.length > 0,
                               { timeout: kTimeout });
    return { context, page };
}

const steps = (page) => page.evaluate(() => window.pimoTest.scene.steps);
const tips = (page) => page.evaluate(() => window.pimoTest.scene.tips);

// The dots of the scene, as drawn between the scene's clip and its end.
async function sceneDots(page) {
    const all = await steps(page);
    const start = all.findIndex(([name]) => name === "clip");
    const end = all.findIndex(([name], index) => index > start && name === "unclip");
    return all.slice(start, end).filter(([name]) => name === "shape").map(([, , x, y, w, h]) => [x, y, w, h]);
}

// Where on the screen a layout point of the page falls.
async function screenPoint(page, [x, y]) {
    const view = await page.evaluate(() => window.pimoTest.view);
    return [view.left + x * view.scale, view.top + y * view.scale];
}

async function centreOfTip(page, text) {
    const found = (await tips(page)).find((tip) => tip[5] === text);
    assert.ok(found, `no control with the tip "${text}"`);
    const [, x, y, w, h] = found;
    return screenPoint(page, [x + w / 2, y + h / 2]);
}

async function clickTip(page, text) {
    const [x, y] = await centreOfTip(page, text);
    await page.mouse.click(x, y);
}

const waitForFlightEnd = (page) =>
    page.waitForFunction(() => window.pimoTest.scene.timers[0][0] === 0, { timeout: kTimeout });

// The cannon raised to 45° by the keyboard, since a shot along the ground leaves no trace.
async function fireTracedShot(page) {
    for (let step = 0; step < 9; ++step) {
        await page.keyboard.press("ArrowUp");
    }
    await page.waitForFunction(() => window.pimoTest.scene.steps.some(([name, , , , , file, text]) =>
        name === "panel" && file.includes("angle") && text.trim() === "45"), { timeout: kTimeout });
    await clickTip(page, "Trace");
    await clickTip(page, "Feu");
    await page.waitForFunction(() => window.pimoTest.scene.timers[0][0] > 0, { timeout: kTimeout });
    await waitForFlightEnd(page);
}

test("the page fills each classroom's screen, letterboxed, at the device's pixels", async () => {
    const cases = [
        { width: 1024, height: 768, deviceScaleFactor: 1, scale: 1.28 },
        { width: 3840, height: 2160, deviceScaleFactor: 1, scale: 3.6 },
        { width: 1280, height: 800, deviceScaleFactor: 2, hasTouch: true, isMobile: true, scale: 4 / 3 },
    ];
    for (const { scale, ...viewport } of cases) {
        const { context, page } = await open(viewport);
        const shown = await page.evaluate(() => ({
            view: window.pimoTest.view,
            canvas: [document.getElementById("scene").width, document.getElementById("scene").height],
        }));
        assert.ok(Math.abs(shown.view.scale - scale) < 1e-9, `${viewport.width} x ${viewport.height}`);
        assert.deepEqual(shown.canvas, [viewport.width * viewport.deviceScaleFactor,
                                        viewport.height * viewport.deviceScaleFactor]);
        assert.ok(Math.abs(shown.view.left * 2 + 800 * scale - viewport.width) < 1e-6);
        await context.close();
    }
});

test("a traced shot's dots stand where the native core puts them, and the page asks nothing more of the network", async () => {
    const { context, page } = await open({ width: 1024, height: 768 });
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    await fireTracedShot(page);
    const expected = JSON.parse(execFileSync(figures, { encoding: "utf8" }));
    const dots = await sceneDots(page);
    assert.ok(expected.length > 10, "the native shot leaves its trace");
    assert.equal(dots.length, expected.length);
    dots.forEach((dot, index) => assert.deepEqual(dot, expected[index], `dot ${index}`));
    assert.deepEqual(requests.filter((url) => !url.startsWith("blob:")), []);
    const stored = await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]);
    assert.deepEqual(stored, ["", 0, 0]);
    await context.close();
});

test("a dot tells its time and place under the mouse, and the rows go to the clipboard and to a CSV file", async () => {
    const { context, page } = await open({ width: 1024, height: 768 });
    await context.overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    await fireTracedShot(page);
    const [x, y, w, h] = (await sceneDots(page))[5];
    const [px, py] = await screenPoint(page, [x + w / 2, y + h / 2]);
    await page.mouse.move(px, py);
    await page.waitForSelector("#tip:not([hidden])", { timeout: kTimeout });
    const readout = await page.$eval("#tip", (element) => element.textContent);
    assert.match(readout, /t = [\d,]+ s\nx = [\d,]+ m\nz = [\d,]+ m/);

    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    await page.waitForFunction(async () => (await navigator.clipboard.readText()).split("\n").length > 10, { timeout: kTimeout });
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(copied.split("\n").length > 10, copied);

    const downloads = mkdtempSync(join(tmpdir(), "pimo-downloads-"));
    const session = await browser.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior",
                       { behavior: "allow", downloadPath: downloads, browserContextId: context.id });
    await page.keyboard.down("Control");
    await page.keyboard.press("s");
    await page.keyboard.up("Control");
    const deadline = Date.now() + kTimeout;
    while (!readdirSync(downloads).some((name) => name.endsWith(".csv"))) {
        assert.ok(Date.now() < deadline, "no CSV was downloaded");
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const saved = readFileSync(join(downloads, readdirSync(downloads).find((name) => name.endsWith(".csv"))), "utf8");
    assert.ok(saved.includes(copied.split("\n")[0].split("\t")[0]));
    rmSync(downloads, { recursive: true, force: true });
    await context.close();
});

test("a finger turns the cannon on a tablet, from 3.5 mm beside the muzzle's grab zone", async () => {
    const { context, page } = await open({ width: 1280, height: 800, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const cannon = (await steps(page)).find(([name, file]) => name === "image" && file.includes("cannon"));
    const [, , x, y, w, h] = cannon;
    // Beside the muzzle's grab box at 0° (55 to 61 pixels right of the picture's
    // corner, 57 to 72 down), and then a place up and to the right of the cannon.
    const { scale } = await page.evaluate(() => window.pimoTest.view);
    const [sx, sy] = await screenPoint(page, [x + 61 + 3.5 * 96 / 25.4 / scale, y + 64.5]);
    const [ex, ey] = await screenPoint(page, [x + 40, y - 20]);
    await page.touchscreen.touchStart(sx, sy);
    for (let step = 1; step <= 8; ++step) {
        await page.touchscreen.touchMove(sx + (ex - sx) * step / 8, sy + (ey - sy) * step / 8);
    }
    await page.touchscreen.touchEnd();
    const turned = (await steps(page)).find(([name, file]) => name === "image" && file.includes("cannon"))[1];
    assert.notEqual(turned, cannon[1], `the cannon stays at ${cannon[1]}`);
    await context.close();
});

test("a value typed in a dialog reaches the status bar, the graphs open, and Quitter ends the page", async () => {
    const { context, page } = await open({ width: 1024, height: 768 });
    const speedPanel = (await steps(page)).find(([name, , , , , file]) => name === "panel" && file.includes("speed"));
    const [, x, y, w, h] = speedPanel;
    const [px, py] = await screenPoint(page, [x + w / 2, y + h / 2]);
    await page.mouse.click(px, py);
    await page.waitForFunction(() => window.pimoTest.scene.steps.some(([name, , , , , caption]) => name === "button" && caption === "OK"),
                               { timeout: kTimeout });
    await page.keyboard.type("35");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.pimoTest.scene.steps.some(([name, , , , , , text]) => name === "panel" && text.trim() === "35"),
                               { timeout: kTimeout });

    await fireTracedShot(page);
    const boxes = (await steps(page)).filter(([name]) => name === "box").length;
    await page.keyboard.press("g");
    await page.waitForFunction((before) => window.pimoTest.scene.steps.filter(([name]) => name === "box").length > before,
                               { timeout: kTimeout }, boxes);

    await clickTip(page, "Quitter");
    await page.waitForFunction(() => document.body.dataset.ended === "1", { timeout: kTimeout });
    await context.close();
});

test("the folder opened from a file shows the scene", async () => {
    const { context, page } = await open({ width: 1024, height: 768 }, `file://${folder}/index.html`);
    assert.ok((await sceneDots(page)).length === 0);
    assert.ok((await steps(page)).some(([name, file]) => name === "image" && file.includes("cannon")));
    await context.close();
});

test("F1 lays the core's help over the scene, filled in, and Échap, F1 or Fermer take it away", async () => {
    const { context, page } = await open({ width: 1024, height: 768 });
    const closers = [
        ["Échap", (p) => p.keyboard.press("Escape")],
        ["F1", (p) => p.keyboard.press("F1")],
        ["Fermer", (p) => p.click("#help .fermer")],
        ["the close box", (p) => p.click("#help .close")],
    ];
    for (const [closer, close] of closers) {
        await page.keyboard.press("F1");
        await page.waitForFunction(() => window.pimoTest.scene.help.length === 1 &&
                                         !document.getElementById("help").hidden &&
                                         document.body.dataset.helpWritten === "1", { timeout: kTimeout });
        const shown = await page.evaluate(() => {
            const text = document.querySelector("#help iframe").contentDocument;
            const box = document.getElementById("help").getBoundingClientRect();
            return { body: text.body.innerText, keys: text.querySelectorAll("span.touche").length,
                     pictures: [...text.images].filter((image) => image.complete && image.naturalWidth > 0).length,
                     images: text.images.length, box: [box.left, box.top, box.width, box.height] };
        });
        assert.match(shown.body, /Pimo, le tir au canon/);
        assert.doesNotMatch(shown.body, /\{\{/, "every field is filled in");
        assert.ok(shown.keys > 10, "the key list is written from the key table");
        assert.equal(shown.pictures, shown.images, "every picture of the help is drawn");
        const [, x, y, w, h] = (await page.evaluate(() => window.pimoTest.scene.help[0]));
        const [left, top] = await screenPoint(page, [x, y]);
        const { scale } = await page.evaluate(() => window.pimoTest.view);
        shown.box.forEach((value, index) =>
            assert.ok(Math.abs(value - [left, top, w * scale, h * scale][index]) < 1, `the help's place, ${closer}`));
        await close(page);
        await page.waitForFunction(() => window.pimoTest.scene.help.length === 0 &&
                                         document.getElementById("help").hidden, { timeout: kTimeout });
    }
    await context.close();
});

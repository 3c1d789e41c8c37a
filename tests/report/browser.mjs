// What the browser tests share: the report's folder, one chromium per test
// file (so files run side by side) and pages opened from the folder
// (file://) with whatever went wrong on the way. SITE names the report's
// folder; SCREENSHOTS, when set, a folder for pictures of pages.
import { before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

export const site = process.env.SITE;
export const screenshots = process.env.SCREENSHOTS;
let profile;
let browser;

// Starts chromium before the file's first test and closes it after its last.
export function useBrowser() {
  before(async () => {
    assert.ok(site && fs.existsSync(path.join(site, "index.html")), "SITE must hold a report");
    profile = fs.mkdtempSync(path.join(os.tmpdir(), "grelt-chromium-"));
    browser = await chromium.launchPersistentContext(profile, {
      executablePath: "/usr/bin/chromium",
      headless: true,
      locale: "en-US",
      viewport: { width: 1280, height: 900 },
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
      ],
    });
  });

  after(async () => {
    await browser?.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
  });
}

// A bare page, for a test that sets its own routes before it opens one.
export function newPage() {
  return browser.newPage();
}

export function url(page) {
  return pathToFileURL(path.join(site, page)).href;
}

// Opens a page and gathers what went wrong on the way: console errors,
// script errors, failed requests and any request that left the folder.
export async function open(relative, { width = 1280, scheme = "light" } = {}) {
  const page = await browser.newPage();
  await page.setViewportSize({ width, height: 900 });
  await page.emulateMedia({ colorScheme: scheme });
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`script: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  page.on("request", (request) => {
    const address = request.url();
    if (!address.startsWith("file://") && !address.startsWith("data:"))
      problems.push(`left the folder: ${address}`);
  });
  await page.goto(url(relative), { waitUntil: "load" });
  return { page, problems };
}


// The names the search box knows: [name, what, page].
export async function searchNames(page) {
  return page.evaluate(async () => {
    if (!window.greltNames)
      await new Promise((done) => {
        const script = document.createElement("script");
        script.src = document.body.getAttribute("data-root") + "search.js";
        script.onload = done;
        document.head.appendChild(script);
      });
    return window.greltNames;
  });
}

// One page of every kind the site has.
export async function pageKinds() {
  const { page } = await open("index.html");
  const links = await page.$$eval("a", (anchors) => anchors.map((a) => a.getAttribute("href")));
  const names = await searchNames(page);
  await page.close();
  const players = names.filter((entry) => entry[2].startsWith("players/"));
  return {
    home: "index.html",
    records: "records.html",
    seasons: "seasons/index.html",
    season: "seasons/season-1.html",
    week: links.find((link) => link.startsWith("weeks/")),
    teams: "teams/index.html",
    team: links.find((link) => link.startsWith("teams/") && link !== "teams/index.html"),
    players: "players/index.html",
    player: players.find((entry) => !entry[1].startsWith("dead, "))[2],
    "dead player": players.find((entry) => entry[1].startsWith("dead, "))[2],
    // The simulated league has moves: the page of a player's newer record.
    "moved player": players.map((entry) => entry[2]).find((relative) =>
      fs.readFileSync(path.join(site, relative), "utf8").includes(">Moved from ")),
    table: "tables/player-season-rushing.html",
  };
}


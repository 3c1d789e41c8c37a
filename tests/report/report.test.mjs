// The league report as a reader meets it: its pages opened from the folder
// (file://) in the system's chromium, headers clicked, the filter typed into.
// SITE names the report's folder; SCREENSHOTS, when set, a folder for
// pictures of the index, a table and a team page.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { newPage, open, pageKinds, screenshots, site, url, useBrowser } from "./browser.mjs";

useBrowser();

async function columnTexts(page, tableId, column) {
  return page.$$eval(`#${tableId} tbody tr`, (rows, c) =>
    rows.filter((row) => !row.hidden).map((row) => row.cells[c].textContent), column);
}

function columnIndex(headers, caption) {
  const index = headers.indexOf(caption);
  assert.notEqual(index, -1, `no column ${caption}`);
  return index;
}

const collator = new Intl.Collator("en");

// Every row of a long table, page after page, as the reader sees them.
async function allTexts(page, tableId, column) {
  const pager = `div[data-table='${tableId}'] .pager`;
  const first = await page.$(`${pager} button[data-to='first']:not([disabled])`);
  if (first) await first.click();
  let texts = await columnTexts(page, tableId, column);
  for (;;) {
    const next = await page.$(`${pager} button[data-to='next']:not([disabled])`);
    if (!next) return texts;
    await next.click();
    texts = texts.concat(await columnTexts(page, tableId, column));
  }
}

test("every kind of page loads without an error or a request outside the folder", async () => {
  const { page: index, problems } = await open("index.html");
  const links = await index.$$eval("a", (anchors) => anchors.map((a) => a.getAttribute("href")));
  await index.close();
  assert.deepEqual(problems, []);
  const team = links.find((link) => link.startsWith("teams/") && link !== "teams/index.html");
  const player = links.find((link) => link.startsWith("players/") && link !== "players/index.html");
  assert.ok(team && player, "the index links to a team and a player");
  const week = links.find((link) => link.startsWith("weeks/"));
  const pages = ["players/index.html", "teams/index.html", "records.html", "seasons/index.html",
                 "seasons/season-1.html", team, player, week];
  for (const file of fs.readdirSync(path.join(site, "tables"))) pages.push(`tables/${file}`);
  assert.equal(pages.length, 32);
  for (const relative of pages) {
    const { page, problems: found } = await open(relative);
    const svgWidth = await page.$$eval("svg", (svgs) => svgs.map((svg) => svg.getBBox().width));
    const description = await page.getAttribute("meta[name='description']", "content");
    await page.close();
    assert.deepEqual(found, [], relative);
    assert.ok(description.length > 20, `${relative}: described`);
    for (const width of svgWidth) assert.ok(width > 100, `${relative}: a graph is drawn`);
  }
});

test("a header click sorts every row the largest first (names A to Z), a second click the other way", async () => {
  const { page, problems } = await open("tables/player-season-rushing.html");
  const headers = await page.$$eval("#stats thead th", (cells) => cells.map((c) => c.textContent));
  const tiles = columnIndex(headers, "tiles");
  const numbers = async () => (await allTexts(page, "stats", tiles)).map(Number);
  const count = (await allTexts(page, "stats", tiles)).length;
  assert.ok(count > 100, "more rows than one page holds");

  await page.click(`#stats thead th:nth-child(${tiles + 1})`);
  const descending = await numbers();
  assert.equal(descending.length, count);
  assert.deepEqual(descending, [...descending].sort((a, b) => b - a));
  assert.equal(await page.getAttribute(`#stats thead th:nth-child(${tiles + 1})`, "aria-sort"),
               "descending");
  await page.click(`#stats thead th:nth-child(${tiles + 1})`);
  const ascending = await numbers();
  assert.deepEqual(ascending, [...descending].sort((a, b) => a - b));

  const name = columnIndex(headers, "name");
  await page.click(`#stats thead th:nth-child(${name + 1})`);
  const names = await allTexts(page, "stats", name);
  assert.deepEqual(names, [...names].sort(collator.compare), "names from A to Z at a first click");

  const average = columnIndex(headers, "average");
  await page.click(`#stats thead th:nth-child(${average + 1})`);
  const averages = (await columnTexts(page, "stats", average)).map(Number);
  assert.equal(averages[0], Math.max(...(await allTexts(page, "stats", average)).map(Number)));
  await page.close();
  assert.deepEqual(problems, []);
});

test("the filter box keeps the rows that hold its text", async () => {
  const { page, problems } = await open("tables/player-career-all.html");
  const all = (await allTexts(page, "stats", 1)).length;
  const team = (await columnTexts(page, "stats", 2))[0];
  await page.fill("input.filter", team.toUpperCase());
  const teams = await allTexts(page, "stats", 2);
  assert.ok(teams.length > 0 && teams.length < all);
  for (const shown of teams) assert.equal(shown, team);
  assert.equal(await page.textContent(".count"), `${teams.length} of ${all} rows`);

  await page.fill("input.filter", "no such player at all");
  assert.equal((await columnTexts(page, "stats", 1)).length, 0);
  await page.fill("input.filter", "");
  assert.equal((await allTexts(page, "stats", 1)).length, all);
  assert.equal(await page.textContent(".count"), `${all} rows`);
  await page.close();
  assert.deepEqual(problems, []);
});

test("the search box finds players, dead ones too, and teams as it is typed into", async () => {
  const { page, problems } = await open("tables/team-season-all.html");
  const team = await page.textContent("#stats tbody tr td a");
  await page.fill("#search", team.slice(0, 4).toLowerCase());
  await page.waitForSelector("#found li a");
  const found = await page.$$eval("#found li", (items) => items.map((li) => li.textContent));
  assert.ok(found.some((text) => text.startsWith(team) && text.endsWith("team")), found.join());
  await page.fill("#search", "zzzz no such name");
  await page.waitForSelector("#found li.none");
  // A dead player is found and leads to a page that says so.
  const names = await page.evaluate(() => window.greltNames);
  const dead = names.find((entry) => entry[1].startsWith("dead, "));
  assert.ok(dead, "the league has a dead player");
  await page.fill("#search", dead[0]);
  await page.waitForSelector("#found li a");
  await page.keyboard.press("Enter");
  await page.waitForURL(/players\//);
  assert.ok(page.url().endsWith(dead[2]));
  assert.equal(await page.textContent("h1"), dead[0]);
  assert.equal(await page.textContent(".dead-mark"), "Dead");
  await page.close();
  assert.deepEqual(problems, []);
});

test("the site's own pages keep their names: players/index.html lists the players", async () => {
  const { page, problems } = await open("players/index.html");
  assert.equal(await page.textContent("h1"), "Players");
  const { page: teams } = await open("teams/index.html");
  assert.equal(await teams.textContent("h1"), "Teams");
  for (const file of [...fs.readdirSync(path.join(site, "players")),
                      ...fs.readdirSync(path.join(site, "teams"))])
    assert.doesNotMatch(file, /^(con|prn|aux|nul|com\d|lpt\d)(\.|$)/i);
  await page.close();
  await teams.close();
  assert.deepEqual(problems, []);
});

test("on a phone's width no page scrolls sideways; wide tables scroll in their box", async () => {
  const { page: index } = await open("index.html");
  const team = await index.getAttribute("a[href^='teams/']:not([href='teams/index.html'])", "href");
  const player = await index.getAttribute("a[href^='players/']:not([href='players/index.html'])",
                                          "href");
  await index.close();
  for (const relative of ["index.html", "tables/player-career-all.html", team, player,
                          "players/index.html"]) {
    const { page, problems } = await open(relative);
    await page.setViewportSize({ width: 400, height: 800 });
    const widths = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      view: document.documentElement.clientWidth,
    }));
    assert.ok(widths.page <= widths.view, `${relative}: ${widths.page} > ${widths.view}`);
    await page.close();
    assert.deepEqual(problems, []);
  }
});

test("the news feed is Atom with an entry per recent week, each with its own id, page and date", async () => {
  const { page, problems } = await open("index.html");
  const xml = fs.readFileSync(path.join(site, "feed.xml"), "utf8");
  const feed = await page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, "application/xml");
    const atom = "http://www.w3.org/2005/Atom";
    const entries = [...doc.getElementsByTagNameNS(atom, "entry")];
    return {
      error: doc.getElementsByTagName("parsererror").length,
      root: doc.documentElement.namespaceURI + " " + doc.documentElement.localName,
      ids: entries.map((e) => e.getElementsByTagNameNS(atom, "id")[0].textContent),
      updated: entries.map((e) => e.getElementsByTagNameNS(atom, "updated")[0].textContent),
      links: entries.map((e) => e.getElementsByTagNameNS(atom, "link")[0].getAttribute("href")),
      news: entries.length ? entries[0].getElementsByTagNameNS(atom, "content")[0].textContent : "",
    };
  }, xml);
  assert.equal(feed.error, 0);
  assert.equal(feed.root, "http://www.w3.org/2005/Atom feed");
  assert.equal(feed.ids.length, 20);
  assert.equal(new Set(feed.ids).size, 20);
  // A new site dates every week at the run's time (SOURCE_DATE_EPOCH here).
  assert.deepEqual(new Set(feed.updated), new Set(["2025-12-17T19:33:20Z"]));
  const weeks = feed.ids.map((id) => Number(id.split(":").pop()));
  assert.deepEqual(feed.links, weeks.map((week) => `weeks/week-${week}.html`));
  assert.ok(await page.$("link[rel='alternate'][type='application/atom+xml'][href='feed.xml']"));
  await page.goto(url(feed.links[0]));
  assert.match(await page.textContent("h1"), new RegExp(`\\(league week ${weeks[0]}\\)$`));
  assert.deepEqual(await page.$$eval("h2", (all) => all.map((h) => h.textContent)),
                   ["Results and news", "Standings after the week"]);
  assert.ok(await page.$("ul.news a[href^='../teams/']"));
  assert.equal(await page.$$eval("table.standings tbody tr", (rows) => rows.length), 12);
  assert.match(feed.news, /<li><strong>Results<\/strong>/);
  await page.close();
  assert.deepEqual(problems, []);
});

test("a season page names its champion and draws only that season's weeks", async () => {
  const { page, problems } = await open("seasons/index.html");
  const first = await page.getAttribute("a[href='season-1.html']", "href");
  assert.ok(first);
  await page.goto(url("seasons/season-1.html"));
  assert.match(await page.textContent(".champion"), /^Champion: /);
  const standings = await page.$$eval("table.standings tbody tr", (rows) => rows.length);
  assert.ok(standings > 1);
  const labels = await page.$$eval("svg.graph", (svgs) => svgs.map((svg) =>
    [...svg.querySelectorAll("g text[text-anchor='middle']")].map((t) => Number(t.textContent))));
  const range = (await page.textContent("p.note")).match(/weeks (\d+) to (\d+)/);
  for (const weeks of labels)
    for (const week of weeks) {
      assert.ok(week >= Number(range[1]) && week <= Number(range[2]), `week ${week} in ${range}`);
    }
  await page.close();
  assert.deepEqual(problems, []);
});

test("graphs: named, in the page's colours, readable on a phone, a dead player's history drawn", async () => {
  const kinds = await pageKinds();
  for (const relative of [kinds.season, kinds.team, kinds.player, kinds["dead player"],
                          kinds["moved player"]])
    for (const [width, scheme] of [[1280, "light"], [400, "dark"]]) {
      const { page, problems } = await open(relative, { width, scheme });
      const graphs = await page.$$eval("svg.graph", (svgs) => svgs.map((svg) => {
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const brightness = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number)
          .reduce((sum, part) => sum + part, 0) / 3;
        return {
          name: svg.getAttribute("aria-label"),
          smallest: Math.min(...[...svg.querySelectorAll("text")].map((text) =>
            parseFloat(getComputedStyle(text).fontSize) * scale)),
          back: brightness(getComputedStyle(svg.querySelector(".graph-back")).fill),
          page: brightness(getComputedStyle(document.body).backgroundColor),
          // Texts cut by the graph's edge, and bottom labels that run into
          // each other or into the lowest number of the vertical axis.
          crowded: (() => {
            const width = svg.viewBox.baseVal.width;
            const texts = [...svg.querySelectorAll("text")];
            const numbers = texts.filter((text) => text.getAttribute("text-anchor") === "end");
            const lowest = Math.max(...numbers.map((text) => text.y.baseVal[0].value));
            const labels = [...svg.querySelectorAll(".graph-axes text[text-anchor='middle']")]
              .map((text) => ({ text: text.textContent, box: text.getBBox() }))
              .sort((a, b) => a.box.x - b.box.x);
            return [
              ...texts.filter((text) => text.getBBox().x < 0 ||
                              text.getBBox().x + text.getBBox().width > width)
                .map((text) => `cut: ${text.textContent}`),
              ...labels.filter((label, i) => i > 0 &&
                               label.box.x < labels[i - 1].box.x + labels[i - 1].box.width)
                .map((label) => `runs into the one before: ${label.text}`),
              ...labels.filter((label) => label.box.y < lowest).map((label) => `meets a number: ${label.text}`),
            ];
          })(),
        };
      }));
      await page.close();
      assert.deepEqual(problems, []);
      assert.ok(graphs.length >= 3, `${relative}: graphs drawn`);
      for (const graph of graphs) {
        assert.ok(graph.name, `${relative}: a graph is named`);
        assert.ok(graph.smallest >= 11, `${relative} ${width}: text of ${graph.smallest} px`);
        assert.deepEqual(graph.crowded, [], `${relative} ${width}: ${graph.name}`);
        // A light page has a light graph, a dark page a dark one.
        assert.equal(graph.back > 128, graph.page > 128, `${relative} ${scheme}`);
      }
    }
});

test("the records fit a wide screen and a phone keeps the standings' move and form in view", async () => {
  const { page: records } = await open("records.html");
  const boxes = await records.$$eval(".wide", (all) => all.map((box) => box.scrollWidth - box.clientWidth));
  await records.close();
  assert.deepEqual(boxes, boxes.map(() => 0));
  const { page, problems } = await open("index.html", { width: 400 });
  const cells = await page.$$eval("table.standings tbody tr", (rows) => rows.map((row) => {
    const box = row.closest(".wide").getBoundingClientRect();
    return [row.cells[2], row.cells[3]].map((cell) => cell.getBoundingClientRect().right <= box.right);
  }));
  assert.equal(await page.$eval("table.standings thead tr", (row) => row.cells[2].textContent + " " +
                                row.cells[3].textContent), "move form");
  await page.close();
  assert.deepEqual(problems, []);
  assert.ok(cells.length > 1);
  for (const row of cells) assert.deepEqual(row, [true, true]);
});

test("names sort from A to Z in the reader's language: Ångström with A, Šimek with S", async () => {
  const { page, problems } = await open("teams/index.html");
  const names = ["Zeta", "Šimek", "bravo", "Ångström", "Sam", "alpha"];
  await page.$$eval("table.sortable tbody tr", (rows, given) => rows.forEach((row, i) => {
    row.cells[0].textContent = given[i % given.length];
  }), names);
  const shown = () => page.$$eval("table.sortable tbody tr", (rows) => rows.map((r) => r.cells[0].textContent));
  await page.click("table.sortable thead th:first-child");
  const once = [...new Set(await shown())];
  assert.deepEqual(once, ["alpha", "Ångström", "bravo", "Sam", "Šimek", "Zeta"]);
  await page.click("table.sortable thead th:first-child");
  assert.deepEqual([...new Set(await shown())], [...once].reverse());
  await page.close();
  assert.deepEqual(problems, []);
});

test("a long table's page holds its first rows for a reader without script; the script shows the same", async () => {
  const relative = "tables/player-career-all.html";
  const rowsOf = (page) => page.$$eval("#stats tbody tr", (rows) => rows.map((row) =>
    [...row.cells].map((cell) => cell.innerHTML)));
  const plain = await newPage();
  await plain.route(/report\.js$/, (route) => route.fulfill({ body: "" }));
  await plain.goto(url(relative));
  const links = await plain.$$eval("#stats tbody a", (anchors) => anchors.map((a) => a.href));
  const withoutScript = await rowsOf(plain);
  await plain.close();
  assert.equal(withoutScript.length, 25);
  for (const link of links) assert.ok(fs.existsSync(new URL(link)), link);
  const { page, problems } = await open(relative);
  assert.deepEqual(await rowsOf(page), withoutScript);
  await page.close();
  assert.deepEqual(problems, []);
});

test("pictures of the home page, a season, a dead player, a table, the phone view, and a week and the records wide and narrow",
     { skip: !screenshots }, async () => {
  fs.mkdirSync(screenshots, { recursive: true });
  const kinds = await pageKinds();
  const { page: index } = await open("index.html");
  await index.screenshot({ path: path.join(screenshots, "report-index.png") });
  await index.setViewportSize({ width: 400, height: 800 });
  await index.evaluate(() => document.querySelector("table.standings").scrollIntoView());
  await index.screenshot({ path: path.join(screenshots, "report-phone.png") });
  await index.close();
  const { page: season } = await open("seasons/season-2.html");
  await season.screenshot({ path: path.join(screenshots, "report-season.png") });
  await season.close();
  const { page: player } = await open(kinds["dead player"]);
  await player.screenshot({ path: path.join(screenshots, "report-dead-player.png") });
  await player.close();
  const { page: table } = await open("tables/player-season-rushing.html");
  await table.click("#stats thead th:nth-child(6)");
  await table.screenshot({ path: path.join(screenshots, "report-table.png") });
  await table.close();
  for (const [name, relative] of [["week", kinds.week], ["records", kinds.records]])
    for (const width of [1280, 400]) {
      const { page } = await open(relative, { width });
      await page.screenshot({ path: path.join(screenshots, `report-${name}-${width}.png`) });
      await page.close();
    }
});

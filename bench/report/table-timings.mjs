// How long the site's long tables take in chromium, measured inside the page:
// opening (navigation start to the first page of rows shown, the page's
// script done) and a header click (the click to the rows rendered and laid
// out). Tables of the given row counts are made from a site's career table
// (its rows repeated as needed), beside the site, so the page is the site's
// own page with more rows.
//   node table-timings.mjs SITE [ROWS ...]     (default 2000 40000)
// Needs playwright-core (tests/report/package.json) and /usr/bin/chromium.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const site = process.argv[2];
const counts = process.argv.length > 3 ? process.argv.slice(3).map(Number) : [2000, 40000];
const goals = { open: 2000, sort40000: 300, sort2000: 50 };
const source = fs.readFileSync(path.join(site, "tables/player-career-all.html"), "utf8");
const start = source.indexOf('<script type="application/json" class="rows">');
const end = source.indexOf("</script>", start);
const rows = JSON.parse(source.slice(source.indexOf(">", start) + 1, end));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "grelt-timings-"));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  headless: true,
  viewport: { width: 1280, height: 900 },
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run"],
});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const count of counts) {
  const made = [];
  for (let i = 0; made.length < count; i++) made.push(rows[i % rows.length]);
  const file = path.join(site, "tables", `timing-${count}.html`);
  fs.writeFileSync(file, source.slice(0, start) +
    '<script type="application/json" class="rows">' + JSON.stringify(made).replace(/</g, "\\u003c") +
    source.slice(end));
  const opens = [];
  const sorts = [];
  for (let run = 0; run < 5; run++) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
    opens.push(await page.evaluate(() => {
      document.body.offsetHeight; // laid out
      return performance.now();
    }));
    // Each column in turn: the first click on a column also makes its keys.
    for (const column of [5, 1, 9]) {
      sorts.push(await page.evaluate((c) => {
        const header = document.querySelectorAll("#stats thead th")[c];
        const before = performance.now();
        header.click();
        document.body.offsetHeight;
        return performance.now() - before;
      }, column));
    }
    await page.close();
  }
  fs.rmSync(file);
  const sortGoal = count >= 40000 ? goals.sort40000 : goals.sort2000;
  console.log(`${count} rows: open ${median(opens).toFixed(0)} ms (goal ${goals.open}), ` +
              `sort ${median(sorts).toFixed(1)} ms median, ${Math.max(...sorts).toFixed(1)} ms ` +
              `slowest (goal ${sortGoal})`);
}
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });

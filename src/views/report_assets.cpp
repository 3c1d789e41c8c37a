/*
 * Supplies the style sheet and the script of the report pages as string views over raw literals,
 * which live as long as the program. The two depend on each other through names in the page: the
 * script sets the aria-sort, picked and n marks that the style sheet turns into arrows,
 * highlighting and right-aligned figures. A name changed in one has to be changed in the other and
 * in the markup that uses it. The header must be included here, since its extern declarations give
 * these constants external linkage; a const at namespace scope is otherwise private to its source
 * file.
 */
#include "views/report_assets.h"

// Colours are custom properties, so the dark scheme only redefines them; accent is absent there
// and keeps its light value. Borders are separate with zero spacing: each cell draws its right and
// bottom edge, and the first column and the head add the left and top ones, so no line is doubled.
// In wide tables the layers rise from the sticky first column (1) through the header row (2) to
// their shared corner (3), with the search results above them (5). Sticky cells need an opaque
// background, or the cells scrolling beneath would show through, hence the repeated stripe rule.
const std::string_view report_stylesheet = R"css(:root {
  color-scheme: light dark;
  --text: #1b2229;
  --muted: #5b6670;
  --page: #f3f5f2;
  --card: #ffffff;
  --line: #d5dbe0;
  --head: #e3eadc;
  --stripe: #f6f8f9;
  --link: #1a5fa8;
  --bar: #1d2630;
  --accent: #9cff57;
  --up: #1f8a3a;
  --down: #c0392b;
}
@media (prefers-color-scheme: dark) {
  :root {
    --text: #e4e8eb;
    --muted: #9aa5ae;
    --page: #12171c;
    --card: #1b2229;
    --line: #35414c;
    --head: #26323c;
    --stripe: #1f272f;
    --link: #7cb8ff;
    --bar: #0b0f13;
    --up: #5fd47a;
    --down: #ff7a6b;
  }
}
* { box-sizing: border-box; }
body {
  margin: 0;
  font-family: "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 15px;
  line-height: 1.4;
  color: var(--text);
  background: var(--page);
  overflow-wrap: anywhere;
}
header {
  display: flex;
  flex-wrap: wrap;
  align-items: center;
  gap: 6px 16px;
  background: var(--bar);
  color: var(--accent);
  padding: 8px 16px;
}
header a { color: #ffffff; text-decoration: none; }
header a:hover { text-decoration: underline; }
header .league { font-weight: bold; font-size: 18px; color: var(--accent); }
header nav { display: flex; flex-wrap: wrap; gap: 4px 14px; }
header .when { color: #c8d0d6; }
.search { position: relative; margin-left: auto; }
.search input { width: 15em; max-width: 100%; padding: 4px 8px; }
#found {
  position: absolute;
  right: 0;
  z-index: 5;
  min-width: 16em;
  max-width: 90vw;
  margin: 2px 0 0;
  padding: 4px 0;
  list-style: none;
  background: var(--card);
  border: 1px solid var(--line);
  box-shadow: 0 4px 12px rgba(0, 0, 0, 0.3);
}
#found li { padding: 3px 10px; color: var(--muted); }
#found li a { color: var(--link); }
#found li.picked { background: var(--head); }
main { padding: 8px 16px 32px; max-width: 1400px; }
footer { padding: 8px 16px 24px; color: var(--muted); font-size: 13px; }
footer a { color: var(--link); }
h1 { font-size: 24px; margin: 12px 0; }
h2 { font-size: 19px; margin: 24px 0 8px; }
h3 { font-size: 16px; margin: 12px 0 6px; }
a { color: var(--link); }
.note { color: var(--muted); }
.dead-mark { color: var(--down); font-weight: bold; }
table {
  border-collapse: separate;
  border-spacing: 0;
  background: var(--card);
  margin-bottom: 8px;
}
th, td {
  border-right: 1px solid var(--line);
  border-bottom: 1px solid var(--line);
  padding: 3px 8px;
  text-align: left;
  white-space: nowrap;
}
tr > :first-child { border-left: 1px solid var(--line); }
thead th { border-top: 1px solid var(--line); }
th { background: var(--head); }
.n, table.figures td, table.figures thead th:not(:first-child) {
  text-align: right;
  font-variant-numeric: tabular-nums;
}
table.sortable th { cursor: pointer; user-select: none; }
table.sortable th[aria-sort="descending"]::after { content: " \25BC"; }
table.sortable th[aria-sort="ascending"]::after { content: " \25B2"; }
tbody tr:nth-child(even) td { background: var(--stripe); }
/* Wide tables scroll inside their box, with the header and first column in view. */
.wide { overflow: auto; max-width: 100%; max-height: 80vh; margin-bottom: 8px; }
.wide table { margin-bottom: 0; }
.wide thead th { position: sticky; top: 0; z-index: 2; }
.wide td:first-child, .wide th:first-child { position: sticky; left: 0; z-index: 1; }
.wide thead th:first-child { z-index: 3; }
.wide td:first-child { background: var(--card); }
.wide tbody tr:nth-child(even) td:first-child { background: var(--stripe); }
.tools { margin: 4px 0; }
.filter { margin: 0 8px 4px 0; padding: 4px 6px; width: 18em; max-width: 100%; }
.count { color: var(--muted); }
.pager { display: flex; flex-wrap: wrap; gap: 6px; align-items: center; margin: 4px 0 12px; }
.pager span { color: var(--muted); padding: 0 6px; }
.grid { display: flex; flex-wrap: wrap; gap: 8px 28px; align-items: flex-start; }
.grid > div { max-width: 100%; min-width: 0; }
.graph { max-width: 100%; height: auto; margin: 4px 8px 8px 0; }
ul.links { columns: 4 14em; padding-left: 20px; margin: 0; }
.team-colour {
  display: inline-block;
  width: 0.8em;
  height: 0.8em;
  margin-right: 6px;
  border: 1px solid var(--line);
  border-radius: 2px;
  vertical-align: baseline;
}
.up { color: var(--up); }
.down { color: var(--down); }
.form span { display: inline-block; width: 1.3em; text-align: center; font-weight: bold; }
.form .W { color: var(--up); }
.form .L { color: var(--down); }
.form .T { color: var(--muted); }
.news li { margin: 3px 0; }
.champion { font-size: 17px; }
@media (max-width: 600px) {
  body { font-size: 14px; }
  main { padding: 6px 10px 24px; }
  .search { margin-left: 0; width: 100%; }
  .search input { width: 100%; }
  ul.links { columns: 2 9em; }
}
)css";

// Sortable tables that are not paged have their row elements moved; a site-table box permutes row
// numbers instead. With no filter, shown is the same array as order, which a sort rearranges in
// place. Keys and filter texts are cached by original row number, so they stay valid after
// sorting. A sort or filter change returns to the first page. For 60 rows the last page starts at
// floor(59 / 25) * 25 = 50 and shows rows 51 to 60; for none, the negative start is raised to 0.
// The search goes through loadNames because showFound needs names to be filled.
const std::string_view report_script = R"js(// The site's behaviour: tables sort at a header click (the largest, or Z,
// first as in the window, the other way round at a second click); long
// tables keep their rows as data and show a page of them at a time; filter
// boxes keep the rows holding their text; the search box finds any player
// or team by name as it is typed into.
"use strict";
(function () {
  var root = document.body.getAttribute("data-root") || "";
  // A page of rows is about what a long table's box shows on a common screen:
  // fewer rows to fill and lay out at each click, no scrolling inside the box.
  var pageSize = 25;

  // Only a to z fold, as in the window: "é" stays after "Z".
  function upper(letters) { return letters.toUpperCase(); }
  function fold(text) { return text.replace(/[a-z]+/g, upper); }
  function numberOf(text) {
    var value = parseFloat(text.replace(",", "."));
    return isNaN(value) ? 0 : value;
  }
  function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;");
  }
  function compare(a, b) { return a < b ? -1 : a > b ? 1 : 0; }

  // Marks the header sorted and says which way: descending at a first click.
  function markSorted(table, header) {
    var descending = header.getAttribute("aria-sort") !== "descending";
    var headers = table.tHead.rows[0].cells;
    for (var i = 0; i < headers.length; i++) headers[i].removeAttribute("aria-sort");
    header.setAttribute("aria-sort", descending ? "descending" : "ascending");
    return descending;
  }
  function onHeaders(table, sort) {
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (header, column) {
      header.tabIndex = 0;
      header.addEventListener("click", function () { sort(header, column); });
      header.addEventListener("keydown", function (event) {
        if (event.key === "Enter") sort(header, column);
      });
    });
  }

  // A short table whose rows are in the page: sorted where they stand.
  function staticTable(table) {
    onHeaders(table, function (header, column) {
      var descending = markSorted(table, header);
      var numeric = header.classList.contains("n");
      var body = table.tBodies[0];
      var rows = Array.prototype.map.call(body.rows, function (row) {
        var text = row.cells[column].textContent;
        return { row: row, key: numeric ? numberOf(text) : fold(text) };
      });
      rows.sort(function (a, b) {
        return descending ? compare(b.key, a.key) : compare(a.key, b.key);
      });
      var sorted = document.createDocumentFragment();
      rows.forEach(function (entry) { sorted.appendChild(entry.row); });
      body.appendChild(sorted);
    });
  }

  // A long table: its rows are data; the order and the filter are lists of
  // row numbers, and only the page of rows in view is made.
  function pagedTable(box) {
    var table = box.querySelector("table");
    var rows = JSON.parse(box.querySelector("script.rows").textContent);
    var headers = table.tHead.rows[0].cells;
    var numeric = Array.prototype.map.call(headers, function (h) {
      return h.classList.contains("n");
    });
    var body = table.tBodies[0];
    var pager = box.querySelector(".pager");
    var count = box.querySelector(".count");
    var order = rows.map(function (row, i) { return i; });
    var shown = order;
    var first = 0;
    var keys = [];
    var texts = null;

    function text(cell) { return typeof cell === "string" ? cell : cell[0]; }
    // The rows of a page are made once and filled again at every sort, page
    // and filter: new text in the same cells costs far less than new cells.
    var made = [];
    function madeRow() {
      var tr = document.createElement("tr");
      for (var c = 0; c < headers.length; c++) {
        var td = tr.appendChild(document.createElement("td"));
        if (numeric[c]) td.className = "n";
      }
      made.push(tr);
      return tr;
    }
    function fill(td, cell) {
      if (typeof cell === "string") {
        if (td.firstChild && td.firstChild.nodeType === 3 && !td.firstChild.nextSibling)
          td.firstChild.data = cell;
        else
          td.textContent = cell;
        return;
      }
      var link = td.firstChild;
      if (!link || link.nodeName !== "A" || link.nextSibling) {
        td.textContent = "";
        link = td.appendChild(document.createElement("a"));
      }
      link.href = root + cell[1];
      link.textContent = cell[0];
    }
    function render() {
      var last = Math.min(first + pageSize, shown.length);
      for (var i = first; i < last; i++) {
        var tr = made[i - first] || madeRow();
        var row = rows[shown[i]];
        for (var c = 0; c < row.length; c++) fill(tr.cells[c], row[c]);
        if (tr.parentNode !== body) body.appendChild(tr);
      }
      for (var k = last - first; k < made.length && made[k].parentNode === body; k++)
        body.removeChild(made[k]);
      count.textContent = shown.length === rows.length ? rows.length + " rows"
        : shown.length + " of " + rows.length + " rows";
      pager.hidden = shown.length <= pageSize;
      pager.innerHTML = shown.length <= pageSize ? "" :
        "<button data-to=\"first\">\u00ab First</button><button data-to=\"back\">\u2039 Back</button>" +
        "<span>Rows " + (shown.length ? first + 1 : 0) + "\u2013" + last + " of " +
        shown.length + "</span><button data-to=\"next\">Next \u203a</button>" +
        "<button data-to=\"last\">Last \u00bb</button>";
      var buttons = pager.querySelectorAll("button");
      for (var b = 0; b < buttons.length; b++) {
        var to = buttons[b].getAttribute("data-to");
        buttons[b].disabled = (to === "first" || to === "back") ? first === 0
          : first + pageSize >= shown.length;
      }
    }
    pager.addEventListener("click", function (event) {
      var to = event.target.getAttribute && event.target.getAttribute("data-to");
      if (!to) return;
      var lastPage = Math.max(0, Math.floor((shown.length - 1) / pageSize) * pageSize);
      first = to === "first" ? 0 : to === "back" ? Math.max(0, first - pageSize)
        : to === "next" ? Math.min(lastPage, first + pageSize) : lastPage;
      render();
    });
    function keysOf(column) {
      if (!keys[column]) {
        keys[column] = rows.map(function (row) {
          var t = text(row[column]);
          return numeric[column] ? numberOf(t) : fold(t);
        });
      }
      return keys[column];
    }
    onHeaders(table, function (header, column) {
      var descending = markSorted(table, header);
      var key = keysOf(column);
      // The sort is stable: ties keep the order they had, as in the window.
      order.sort(descending ? function (a, b) { return compare(key[b], key[a]); }
        : function (a, b) { return compare(key[a], key[b]); });
      applyFilter();
    });
    var filter = box.querySelector("input.filter");
    function applyFilter() {
      var wanted = filter.value.trim().toLowerCase();
      if (!wanted) {
        shown = order;
      } else {
        if (!texts) {
          texts = rows.map(function (row) { return row.map(text).join("\t").toLowerCase(); });
        }
        shown = order.filter(function (row) { return texts[row].indexOf(wanted) >= 0; });
      }
      first = 0;
      render();
    }
    filter.addEventListener("input", applyFilter);
    render();
  }

  document.querySelectorAll("table.sortable:not(.paged)").forEach(staticTable);
  document.querySelectorAll("div.site-table").forEach(pagedTable);

  // The search box: the index of names is read at its first use.
  var search = document.getElementById("search");
  var found = document.getElementById("found");
  var names = null;
  var picked = -1;
  function plain(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }
  function loadNames(then) {
    if (names) return then();
    if (window.greltNames) {
      names = window.greltNames.map(function (entry) {
        return { name: entry[0], kind: entry[1], page: entry[2], key: plain(entry[0]) };
      });
      return then();
    }
    var script = document.createElement("script");
    script.src = root + "search.js";
    script.onload = function () { loadNames(then); };
    document.head.appendChild(script);
  }
  function showFound() {
    var wanted = plain(search.value.trim());
    if (!wanted) { found.hidden = true; found.innerHTML = ""; return; }
    var starts = [];
    var inside = [];
    for (var i = 0; i < names.length && starts.length < 12; i++) {
      var at = names[i].key.indexOf(wanted);
      if (at === 0) starts.push(names[i]);
      else if (at > 0 && inside.length < 12) inside.push(names[i]);
    }
    var list = starts.concat(inside).slice(0, 12);
    picked = list.length ? 0 : -1;
    found.innerHTML = list.length ? list.map(function (entry, i) {
      return "<li" + (i === 0 ? " class=\"picked\"" : "") + "><a href=\"" + root + entry.page +
        "\">" + escapeHtml(entry.name) + "</a> <span>" + escapeHtml(entry.kind) + "</span></li>";
    }).join("") : "<li class=\"none\">No player or team of that name</li>";
    found.hidden = false;
  }
  if (search) {
    search.addEventListener("input", function () { loadNames(showFound); });
    search.addEventListener("keydown", function (event) {
      var items = found.querySelectorAll("li a");
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        if (!items.length) return;
        event.preventDefault();
        picked = (picked + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length;
        Array.prototype.forEach.call(items, function (a, i) {
          a.parentNode.classList.toggle("picked", i === picked);
        });
      } else if (event.key === "Enter" && picked >= 0 && items[picked]) {
        window.location.href = items[picked].getAttribute("href");
      } else if (event.key === "Escape") {
        found.hidden = true;
      }
    });
  }
})();
)js";

// The site's behaviour: tables sort at a header click (numbers the largest
// first, names from A to Z in the reader's language, the other way round at
// a second click); long tables keep their rows as data and show a page of
// them at a time; filter boxes keep the rows holding their text; the search
// box finds any player or team by name as it is typed into.
"use strict";
(function () {
  var root = document.body.getAttribute("data-root") || "";
  // "Ångström" goes with A and "Šimek" with S, as the reader's language has it.
  var collator = new Intl.Collator(navigator.languages);
  function numberOf(text) {
    var value = parseFloat(text.replace(",", "."));
    return isNaN(value) ? 0 : value;
  }
  function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;");
  }
  function compareNumbers(a, b) { return a - b; }
  function comparer(numeric) { return numeric ? compareNumbers : collator.compare; }

  // Marks the header sorted and says which way: at a first click numbers
  // descending and names ascending, then the other way at each click.
  function markSorted(table, header, numeric) {
    var sorted = header.getAttribute("aria-sort");
    var descending = sorted ? sorted === "ascending" : numeric;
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
      var numeric = header.classList.contains("n");
      var descending = markSorted(table, header, numeric);
      var compare = comparer(numeric);
      var body = table.tBodies[0];
      var rows = Array.prototype.map.call(body.rows, function (row) {
        var text = row.cells[column].textContent;
        return { row: row, key: numeric ? numberOf(text) : text };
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
    var pageSize = Number(box.getAttribute("data-page-rows"));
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
    // The first page's rows come with the page.
    var made = Array.prototype.slice.call(body.rows);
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
          return numeric[column] ? numberOf(t) : t;
        });
      }
      return keys[column];
    }
    onHeaders(table, function (header, column) {
      var descending = markSorted(table, header, numeric[column]);
      var key = keysOf(column);
      var compare = comparer(numeric[column]);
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

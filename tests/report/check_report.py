#!/usr/bin/env python3
"""Makes the author's report for a ProgID with small sizes, checks what it found (the
styles the strip declined, a timing for each strip and operation), opens it in headless
Chromium from disk, checks that the page ran to its end with every picture and plot
loaded, and saves a screenshot of it.
    check_report.py BUILD_DIR PROGID OUT_DIR SCREENSHOT DECLINED [make_report options]
DECLINED: the styles the strip reads back as off, comma-separated, or "none"."""

import csv
import json
import os
import re
import subprocess
import sys
import tempfile

build, progid, out, screenshot, declined = sys.argv[1:6]
extra = sys.argv[6:]
here = os.path.dirname(os.path.abspath(__file__))
maker = os.path.join(here, "..", "..", "tools", "report", "make_report.py")

subprocess.run([sys.executable, maker, "--build", build, "--progid", progid, "--out", out,
                "--counts", "10,100", "--monkey-actions", "150"] + extra, check=True)
gallery = json.load(open(os.path.join(out, "gallery", "gallery.json"), encoding="utf-8"))
found = sorted({d.split(" ")[0] for row in gallery for d in row["declined"]})
wanted = [] if declined == "none" else sorted(declined.split(","))
if found != wanted:
    sys.exit(f"the gallery found these styles declined: {found}; expected {wanted}")
timings = list(csv.DictReader(open(os.path.join(out, "timings.csv"), encoding="utf-8")))
pairs = {(row["strip"], row["operation"]) for row in timings}
if len(pairs) != 3 * 5:
    sys.exit(f"timings for {len(pairs)} strip and operation pairs, not 15: {sorted(pairs)}")
page = os.path.join(out, "index.html")
source = open(page, encoding="utf-8").read()
pictures = len(re.findall(r"<img ", source))
# Every gallery row has four pictures; each of the five operations has a plot.
if pictures < 72 * 4 + 5:
    sys.exit(f"the page holds only {pictures} pictures")

with tempfile.TemporaryDirectory(prefix="report-chromium.") as profile:
    browser = ["chromium", "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        browser.append("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    url = "file://" + os.path.abspath(page)
    dom = subprocess.run(browser + ["--virtual-time-budget=20000", "--dump-dom", url],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         timeout=300).stdout
    body = re.search(r"<body[^>]*>", dom)
    print("rendered:", body.group(0) if body else "(no body)")
    if not body or 'data-report-ready="yes"' not in body.group(0):
        sys.exit("the page did not report every picture loaded")
    loaded = int(re.search(r'data-pictures="(\d+)"', body.group(0)).group(1))
    if loaded != pictures:
        sys.exit(f"the browser saw {loaded} pictures of the page's {pictures}")
    subprocess.run(browser + ["--window-size=1400,3000", f"--screenshot={screenshot}", url],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)
if not os.path.exists(screenshot) or os.path.getsize(screenshot) < 10000:
    sys.exit("no screenshot")
print(f"{pictures} pictures loaded; screenshot {screenshot}")

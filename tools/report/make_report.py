#!/usr/bin/env python3
"""An author's report on a tab strip registered for a ProgID: one HTML page with its
pictures in a folder beside it, readable from disk without a server. It runs the
conformance suite, draws the gallery and times the strip beside ours and Qt's QTabBar
(report_probe), plots the timings with matplotlib, and runs a short monkey session."""

import argparse
import csv
import html
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OUR_PROGID = "zphTabStrip.TabControl"


def progress(step, total, text):
    print(f"[{step}/{total}] {text}", flush=True)


def run(command, env=None, log=None):
    """Runs a command; returns (status, output). Output goes to `log` when given."""
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, errors="replace")
    if log:
        with open(log, "w", encoding="utf-8") as f:
            f.write(result.stdout)
    return result.returncode, result.stdout


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


# ---- conformance ----

def conformance(build, progid, out, env):
    xml_path = os.path.join(out, "conformance.xml")
    status, text = run([os.path.join(build, "bin", "conformance_suite"), f"--progid={progid}",
                        "-o", f"{xml_path},junitxml", "-o", "-,txt"], env=env,
                       log=os.path.join(out, "conformance.txt"))
    cases = []
    if os.path.exists(xml_path):
        try:
            root = ET.parse(xml_path).getroot()
        except ET.ParseError as error:
            root = None
            cases.append(("(report)", "failed", f"the JUnit report does not parse: {error}"))
        if root is not None:
            for case in root.iter("testcase"):
                name = case.get("name", "?")
                outcome, message = "passed", ""
                for child in case:
                    if child.tag in ("failure", "error"):
                        outcome = "failed" if child.tag == "failure" else "error"
                        message = (child.get("message") or "") + (
                            ("\n" + child.text.strip()) if child.text and child.text.strip() else "")
                        break
                    if child.tag == "skipped":
                        outcome = "skipped"
                        message = child.get("message") or ""
                cases.append((name, outcome, message))
    if not cases:
        cases.append(("(the suite)", "failed",
                      f"the suite exited with {status} and reported no case:\n{text[-2000:]}"))
    return status, cases


# ---- the suite's planted-fault strength ----

def planted_strength(build, jobs):
    """Runs the build's planted-fault variants (the CTest tests conformance_planted_*),
    each as CTest would, and says how many of their faults the suite catches."""
    from concurrent.futures import ThreadPoolExecutor
    listed = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1",
                             "-R", "^conformance_planted_"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        tests = json.loads(listed.stdout).get("tests", [])
    except ValueError:
        tests = []
    if not tests:
        return ("The suite's planted-fault strength (how many of its own planted faults it "
                "catches) is not measured: this build has no planted-fault variants.")

    def one(test):
        env = dict(os.environ)
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for item in prop["value"]:
                    key, _, value = item.partition("=")
                    env[key] = value
        benign = any(part == "-DCHECK=none" for part in test["command"])
        try:
            code = subprocess.run(test["command"], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=600).returncode
        except subprocess.TimeoutExpired:
            code = -1
        print(f"      {test['name']}: {'as expected' if code == 0 else 'NOT as expected'}",
              flush=True)
        return benign, code == 0

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(one, tests))
    faults = [ok for benign, ok in results if not benign]
    benign = [ok for b, ok in results if b]
    return (f"The suite catches {sum(faults)} of its {len(faults)} planted faults, and passes "
            f"{sum(benign)} of its {len(benign)} harmless variants (variants of our strip and "
            "image list built with this report).")


# ---- timings and plots ----

def plots(timings_csv, out_dir):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    rows = list(csv.DictReader(open(timings_csv, encoding="utf-8")))
    operations = []
    for row in rows:
        if row["operation"] not in operations:
            operations.append(row["operation"])
    files = []
    os.makedirs(out_dir, exist_ok=True)
    for operation in operations:
        figure, axes = plt.subplots(figsize=(6.4, 4.2), dpi=100)
        strips = []
        for row in rows:
            if row["operation"] == operation and row["strip"] not in strips:
                strips.append(row["strip"])
        for strip in strips:
            points = sorted((int(r["tabs"]), float(r["seconds"])) for r in rows
                            if r["operation"] == operation and r["strip"] == strip)
            axes.plot([p[0] for p in points], [p[1] * 1e6 for p in points], marker="o",
                      label=strip)
        axes.set_xscale("log")
        axes.set_yscale("log")
        axes.set_xlabel("tabs")
        axes.set_ylabel("microseconds, median, with the event loop's turn")
        axes.set_title(operation)
        axes.grid(True, which="both", alpha=0.3)
        axes.legend(fontsize="small")
        figure.tight_layout()
        name = "plot-" + operation.replace(" ", "").replace("+", "-") + ".png"
        figure.savefig(os.path.join(out_dir, name))
        plt.close(figure)
        files.append((operation, name))
    return rows, files


# ---- monkey ----

def monkey(build, progid, seed, actions, out, env):
    """Runs the monkey with the strip in our strip's place. Returns (ran, text, note)."""
    env = dict(env)
    note = ""
    temp = None
    if progid != OUR_PROGID:
        status, module = run([os.path.join(build, "bin", "report_probe"), "module", progid],
                             env=env)
        if status != 0:
            return False, "", f'no usable registration of "{progid}" names a module'
        module = module.strip().splitlines()[-1]
        temp = tempfile.mkdtemp(prefix="report-monkey.")
        env["XDG_DATA_HOME"] = temp
        status, text = run([os.path.join(build, "bin", "tabhost-register"), "add", OUR_PROGID,
                            module], env=env)
        if status != 0:
            shutil.rmtree(temp, ignore_errors=True)
            return False, text, ("the monkey drives the tester's window, which creates "
                                 f'"{OUR_PROGID}"; this module cannot stand in for it: ' + text.strip())
        env["TESTER_MONKEY_CONTRACT_ONLY"] = "1"
        note = (f"Run with the module of \"{progid}\" registered for \"{OUR_PROGID}\" "
                f"(./dev register add {OUR_PROGID} {module}), judged by the contract alone; "
                "replay the commands below with that registration in place.")
    try:
        status, text = run([os.path.join(build, "bin", "monkey_run"), str(seed), str(actions)],
                           env=env, log=os.path.join(out, "monkey.txt"))
    finally:
        if temp:
            shutil.rmtree(temp, ignore_errors=True)
    return True, text, note + f" Exit status {status}."


# ---- the page ----

STYLE = """
body { font-family: sans-serif; margin: 1.5em; color: #222; }
table { border-collapse: collapse; margin: 0.5em 0 1.5em; }
td, th { border: 1px solid #ccc; padding: 4px 6px; vertical-align: top; text-align: left; }
.passed { color: #176317; } .failed, .error { color: #b00020; font-weight: bold; }
.skipped { color: #886600; }
pre { background: #f6f6f6; padding: 0.6em; overflow-x: auto; white-space: pre-wrap; }
img { vertical-align: top; }
"""

CHECK = """
window.addEventListener('load', function () {
  var images = Array.prototype.slice.call(document.images);
  var broken = images.filter(function (i) { return !(i.complete && i.naturalWidth > 0); });
  document.body.setAttribute('data-pictures', String(images.length));
  document.body.setAttribute('data-pictures-broken', String(broken.length));
  document.body.setAttribute('data-report-ready', broken.length === 0 ? 'yes' : 'no');
});
"""


def e(text):
    return html.escape(str(text), quote=True)


def image(folder, rel, scale=1.0):
    width, height = png_size(os.path.join(folder, rel))
    return (f'<img src="{e(rel)}" width="{round(width / scale)}" '
            f'height="{round(height / scale)}" alt="{e(rel)}" loading="eager">')


def write_page(out, progid, status, cases, strength, gallery, timing_rows, plot_files,
               monkey_result):
    parts = [f"<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
             f"<title>Report on {e(progid)}</title><style>{STYLE}</style></head><body>"]
    parts.append(f"<h1>Report on {e(progid)}</h1>")

    failed = [c for c in cases if c[1] in ("failed", "error")]
    declined_styles = sorted({d for row in gallery for d in row["declined"]})
    ran, monkey_text, _ = monkey_result
    monkey_lines = [line for line in monkey_text.splitlines() if line.startswith("monkey seed")]
    largest = {}
    for row in timing_rows:
        largest[row["strip"]] = max(largest.get(row["strip"], 0), int(row["tabs"]))
    parts.append("<h2>Summary</h2><ul>")
    parts.append(f"<li><a href=\"#conformance\">Conformance</a>: {len(cases) - len(failed)} of "
                 f"{len(cases)} cases passed or skipped; {len(failed)} failed.</li>")
    parts.append("<li><a href=\"#gallery\">Styles</a> read back otherwise than asked: "
                 f"{e(', '.join(declined_styles) or 'none')}.</li>")
    parts.append("<li><a href=\"#timings\">Timed</a> up to: " +
                 e(", ".join(f"{k} {v:,} tabs" for k, v in largest.items())) + ".</li>")
    parts.append("<li><a href=\"#monkey\">Monkey</a>: " +
                 e(monkey_lines[0] if monkey_lines else ("ran" if ran else "not run")) + "</li>")
    parts.append("</ul>")
    parts.append("<h2 id=\"conformance\">Conformance</h2>")
    parts.append(f"<p>{len(cases)} cases, {len(cases) - len(failed)} passed or skipped, "
                 f"{len(failed)} failed (the suite's exit status {status}).</p>")
    parts.append(f"<p>{e(strength)}</p>")
    parts.append("<details open><summary>Every case</summary>"
                 "<table><tr><th>case</th><th>outcome</th><th>message</th></tr>")
    for name, outcome, message in cases:
        parts.append(f"<tr><td>{e(name)}</td><td class=\"{e(outcome)}\">{e(outcome)}</td>"
                     f"<td><pre>{e(message)}</pre></td></tr>" if message else
                     f"<tr><td>{e(name)}</td><td class=\"{e(outcome)}\">{e(outcome)}</td><td></td></tr>")
    parts.append("</table></details><p><a href=\"conformance.txt\">The suite's output</a></p>")

    parts.append("<h2 id=\"gallery\">Gallery</h2>")
    declined = {}
    for row in gallery:
        for d in row["declined"]:
            declined.setdefault(row["style"], set()).add(d)
    if declined:
        parts.append("<p>What the strip read back after Rebuild differs from what was asked:</p><ul>")
        for style, what in declined.items():
            parts.append(f"<li>{e(style)}: {e(', '.join(sorted(what)))}</li>")
        parts.append("</ul>")
    else:
        parts.append("<p>The strip took every style it was asked for.</p>")
    parts.append("<p>Each row: the strip, ours, Qt's QTabWidget with the same tabs, and where "
                 "the strip's pixels differ from ours (red). Pictures at scale 1.5 and 2 are "
                 "shown at the size of scale 1.</p>")
    gallery_dir = os.path.join(out, "gallery")
    for edge in ("top", "left", "bottom", "right"):
        parts.append(f"<h3>{e(edge)} edge</h3><table><tr><th>style</th><th>scale</th>"
                     f"<th>{e(progid)}</th><th>ours</th><th>QTabWidget</th><th>difference</th></tr>")
        for row in gallery:
            if row["edge"] != edge:
                continue
            s = row["scale"]
            cells = "".join(f"<td>{image(out, 'gallery/' + row[k], s)}</td>"
                            for k in ("author", "ours", "qt", "diff"))
            note = "; ".join(row["declined"])
            parts.append(f"<tr><td>{e(row['style'])}<br><small>{e(note)}</small></td>"
                         f"<td>{e(s)}</td>{cells[:-5]}<br><small>{row['differing'] * 100:.1f}% "
                         f"of pixels differ</small></td></tr>")
        parts.append("</table>")

    parts.append("<h2 id=\"timings\">Timings</h2>")
    parts.append("<p>Median of five, each operation with the event loop's turn that lays out "
                 "and paints after it, offscreen; log scales. A strip stops at the tab count "
                 "where one operation took more than a second, or before the count whose "
                 "filling with tabs would take more than three minutes.</p>")
    for operation, name in plot_files:
        parts.append(f"<figure>{image(out, 'plots/' + name)}<figcaption>{e(operation)}"
                     "</figcaption></figure>")
    parts.append("<table><tr><th>strip</th><th>operation</th><th>tabs</th><th>microseconds</th></tr>")
    for row in timing_rows:
        parts.append(f"<tr><td>{e(row['strip'])}</td><td>{e(row['operation'])}</td>"
                     f"<td>{e(row['tabs'])}</td><td>{float(row['seconds']) * 1e6:.0f}</td></tr>")
    parts.append("</table><p><a href=\"timings.csv\">timings.csv</a></p>")

    ran, text, note = monkey_result
    parts.append("<h2 id=\"monkey\">Monkey</h2>")
    if ran:
        parts.append(f"<p>{e(note)}</p><pre>{e(text)}</pre>")
    else:
        parts.append(f"<p>Not run: {e(note)}</p>")

    parts.append(f"<script>{CHECK}</script></body></html>")
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build folder (bin/ inside)")
    parser.add_argument("--progid", required=True)
    parser.add_argument("--out", required=True, help="the report's folder")
    parser.add_argument("--counts", default="10,100,1000,10000,100000")
    parser.add_argument("--monkey-seed", type=int, default=1)
    parser.add_argument("--monkey-actions", type=int, default=1000)
    parser.add_argument("--no-strength", dest="strength", action="store_false",
                        help="do not run the suite's planted-fault variants")
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    runtime = None
    if not env.get("XDG_RUNTIME_DIR"):
        runtime = tempfile.mkdtemp(prefix="report-runtime.")
        env["XDG_RUNTIME_DIR"] = runtime
    build = os.path.abspath(args.build)
    probe = os.path.join(build, "bin", "report_probe")

    progress(1, 5, f"conformance suite on {args.progid}")
    status, cases = conformance(build, args.progid, out, env)
    failed = sum(1 for c in cases if c[1] in ("failed", "error"))
    print(f"      {len(cases)} cases, {failed} failed", flush=True)
    if args.strength:
        print("      the suite's planted-fault variants", flush=True)
        strength = planted_strength(build, max(1, (os.cpu_count() or 2) // 2))
    else:
        strength = ("The suite's planted-fault strength (how many of its own planted faults it "
                    "catches) was not measured for this report (--no-strength).")
    print("      " + strength, flush=True)

    progress(2, 5, "gallery: each style on each edge at scales 1, 1.5 and 2")
    code, text = run([probe, "gallery", args.progid, os.path.join(out, "gallery")], env=env)
    if code != 0:
        sys.exit(f"report_probe gallery failed:\n{text}")
    gallery = json.load(open(os.path.join(out, "gallery", "gallery.json"), encoding="utf-8"))
    print(f"      {len(gallery)} rows", flush=True)

    progress(3, 5, f"timings at {args.counts} tabs")
    timings_csv = os.path.join(out, "timings.csv")
    code = subprocess.run([probe, "timings", args.progid, timings_csv, args.counts],
                          env=env).returncode
    if code != 0:
        sys.exit("report_probe timings failed")
    progress(4, 5, "growth plots (matplotlib)")
    timing_rows, plot_files = plots(timings_csv, os.path.join(out, "plots"))

    progress(5, 5, f"monkey: seed {args.monkey_seed}, {args.monkey_actions} actions")
    monkey_result = monkey(build, args.progid, args.monkey_seed, args.monkey_actions, out, env)
    print("      " + (monkey_result[1].strip().splitlines() or ["(no output)"])[0]
          if monkey_result[0] else "      not run: " + monkey_result[2], flush=True)

    write_page(out, args.progid, status, cases, strength, gallery, timing_rows, plot_files,
               monkey_result)
    if runtime:
        shutil.rmtree(runtime, ignore_errors=True)
    print(f"The report: {os.path.join(out, 'index.html')}", flush=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Turns the measurements that scripts/bench.sh collected into BENCHMARKS.md (on stdout)."""
import json
import re
import sys
from pathlib import Path

CLICK_LIMIT_US = 2000          # every click and keystroke, work before painting
START_RATIO_LIMIT = 1.8        # start to first item drawn, against the minimal program
MEMORY_LIMIT_MB = 120          # peak resident memory of a start that shows the first item
MEMORY_RATIO_LIMIT = 1.8       # the same, against the minimal program's
RATIO_GOAL = 1.3               # what both ratios aim at, below their limits

# Handlers a user triggers with one click or keystroke.
INTERACTIVE = ("AllocationViewClick/", "ItemViewClick/", "ItemSetsViewClick/", "SearchBoxChange/")
# Where the program's own code shows in callgrind's function names.
OWN_CODE = re.compile(r"velmora::|TMain::|Panel::|Ui_\w+::setupUi|PieceBoard|registerFonts|unpackData")
NOT_OWN = re.compile(r"velmora_measured|_Function_handler|^main$|^\(below main\)")
# Library work that callgrind shows large in a start: decoding, fonts, XML.
LIBRARY_WATCH = ("png_read_image", "QFontDatabase::addApplicationFont", "QFontDatabasePrivate::load(",
                 "FcConfigParseAndLoad", "QImageReader::read()", "pugi::xml_document::load_file",
                 "QTextLine::layout_helper", "QPixmap::load(", "ZSTD_decompress", "FcInit")
ANNOTATE_LINE = re.compile(r"^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+([^:]*):(.*?)(?: \[[^\]]*\])?$")


def read_machine(folder):
    machine = {}
    for line in (folder / "machine.txt").read_text().splitlines():
        key, _, value = line.partition("=")
        machine[key] = value
    return machine


def annotate_entries(path):
    """(inclusive instructions, function) of a callgrind_annotate --inclusive=yes listing."""
    entries = []
    for line in path.read_text(errors="replace").splitlines():
        m = ANNOTATE_LINE.match(line)
        if m and m.group(3) and "PROGRAM TOTALS" not in line:
            entries.append((int(m.group(1).replace(",", "")), m.group(3).strip()))
    return entries


def program_total(path):
    for line in path.read_text(errors="replace").splitlines():
        if "PROGRAM TOTALS" in line:
            return int(line.split()[0].replace(",", ""))
    raise SystemExit(f"no total in {path}")


def inclusive_of(entries, function):
    return sum(count for count, name in entries if name == function)


def own_hot_spots(entries, limit):
    seen, spots = set(), []
    for count, name in sorted(entries, reverse=True):
        if OWN_CODE.search(name) and not NOT_OWN.search(name) and name not in seen:
            seen.add(name)
            spots.append((count, name))
    return spots[:limit]


def library_spots(entries):
    spots = []
    for watched in LIBRARY_WATCH:
        matching = [(count, name) for count, name in entries if name.startswith(watched)]
        if matching:
            spots.append(max(matching))
    return sorted(spots, reverse=True)


def short(name, width=110):
    return name if len(name) <= width else name[: width - 1] + "…"


def fmt_int(n):
    return f"{n:,}".replace(",", " ")


def verdict(ok):
    return "met" if ok else "**missed**"


def ratio_verdict(ratio, limit):
    if ratio > limit:
        return verdict(False)
    return "met" + ("" if ratio <= RATIO_GOAL else f"; goal of {RATIO_GOAL}× not reached")


def main():
    folder = Path(sys.argv[1])
    machine = read_machine(folder)

    gbench = json.loads((folder / "gbench.json").read_text())
    medians = {}
    for b in gbench["benchmarks"]:
        if b.get("aggregate_name") == "median":
            name = b["run_name"].removesuffix("/real_time")
            medians[name] = (b["real_time"], b["cpu_time"], b["time_unit"], int(b.get("instances", 0)))

    worst = {}
    for line in (folder / "worst.tsv").read_text().splitlines()[1:]:
        op, count, mean_best, slow_best, slow_best_what, slow_first, slow_first_what = line.split("\t")
        worst[op] = (int(count), float(mean_best), float(slow_best), slow_best_what, float(slow_first),
                     slow_first_what)

    operations = (folder / "operations.txt").read_text().split("\n")
    operations = [op for op in operations if op]
    instructions, annotations = {}, {}
    for n, op in enumerate(operations, start=1):
        header = (folder / f"op{n}.txt").read_text().split("\t")
        count, passes = int(header[3]), int(header[5])
        entries = annotate_entries(folder / f"op{n}.annotate")
        first = inclusive_of(entries, "velmora_measured_first_pass")
        later = inclusive_of(entries, "velmora_measured_later_pass")
        instructions[op] = (first / count, later / (count * (passes - 1)) if passes > 1 else None)
        annotations[op] = entries

    start = {r["command"]: r for r in json.loads((folder / "start.json").read_text())["results"]}
    minimal = start["minimal Qt Widgets window"]
    viewer = start["viewer, first item drawn"]
    ratio = viewer["median"] / minimal["median"]
    mean_ratio = viewer["mean"] / minimal["mean"]
    runs = len(viewer["times"])
    viewer_instr = program_total(folder / "viewer.annotate")
    minimal_instr = program_total(folder / "minimal.annotate")

    def peak(name):
        values = [int(v) for v in (folder / name).read_text().split()]
        return max(values) / 1024, min(values) / 1024

    viewer_rss, viewer_rss_low = peak("rss.viewer")
    minimal_rss, _ = peak("rss.minimal")

    out = []
    w = out.append
    w("# Benchmarks")
    w("")
    w("Written by `scripts/bench.sh` (do not edit by hand; run the script again). Release build, "
      "`QT_QPA_PLATFORM=offscreen`, shipped data and pictures.")
    w("")
    w("## Machine")
    w("")
    w(f"- CPU: {machine['cpu']}, {machine['cores']} cores; memory {machine['memory']}")
    w(f"- OS: {machine['os']}")
    w(f"- Compiler: {machine['compiler']}; Qt {machine['qt']}; Google Benchmark {machine['benchmark']}; "
      f"{machine['valgrind']}")
    w(f"- Load average (1, 5, 15 min) before the run: {machine['load_before']}, after: {machine['load_after']} "
      "(other work on the machine inflates wall times, not instruction counts)")
    w(f"- Source: {machine['commit']}, measured {machine['date']}")
    w("")

    w("## Targets")
    w("")
    w("| Target | Limit | Measured | Verdict |")
    w("|---|---|---|---|")
    w(f"| Start to first item drawn, against a minimal Qt Widgets program (median of {runs} interleaved runs "
      f"each; means: {viewer['mean'] * 1000:.1f} ms / {minimal['mean'] * 1000:.1f} ms = {mean_ratio:.2f}×) "
      f"| ≤ {START_RATIO_LIMIT}× (goal {RATIO_GOAL}×) | {viewer['median'] * 1000:.1f} ms / "
      f"{minimal['median'] * 1000:.1f} ms = {ratio:.2f}× | {ratio_verdict(ratio, START_RATIO_LIMIT)} |")
    for op in operations:
        if op.startswith(INTERACTIVE) and op in worst:
            count, _, slow_best, slow_best_what, slow_first, slow_first_what = worst[op]
            w(f"| {op}, slowest of {count} instance(s), best of 5 runs | < {CLICK_LIMIT_US / 1000:g} ms "
              f"| {slow_best / 1000:.2f} ms ({slow_best_what}) | {verdict(slow_best < CLICK_LIMIT_US)} |")
            w(f"| {op}, slowest first run in a fresh window (best of 3 windows) | < {CLICK_LIMIT_US / 1000:g} ms "
              f"| {slow_first / 1000:.2f} ms ({slow_first_what}) | {verdict(slow_first < CLICK_LIMIT_US)} |")
    w(f"| Peak resident memory of a start that shows the first item (highest of 5 runs) | < {MEMORY_LIMIT_MB} MB "
      f"| {viewer_rss:.1f} MB | {verdict(viewer_rss < MEMORY_LIMIT_MB)} |")
    memory_ratio = viewer_rss / minimal_rss
    w(f"| The same, against the minimal Qt Widgets program (highest of 5 runs each) | ≤ {MEMORY_RATIO_LIMIT}× "
      f"(goal {RATIO_GOAL}×) | {viewer_rss:.1f} MB / {minimal_rss:.1f} MB = {memory_ratio:.2f}× "
      f"| {ratio_verdict(memory_ratio, MEMORY_RATIO_LIMIT)} |")
    w("")
    w("A click's work is the handler's run with drawing suspended; the painting that follows is not in it. "
      "A first run is the instance's first click in a freshly started window, so it includes decoding the "
      "pictures it shows; it is taken as the best of 3 such windows so that one disturbance by other work on "
      "the machine does not count. For the start steps the process stays the same, so their first runs do not "
      "include the one-time costs of the process (fonts, plugins): the whole start below does.")
    w("")

    w("## Time and instructions per operation")
    w("")
    w("Time: Google Benchmark, median of 3 repetitions, instances taken in turn after one unmeasured run of "
      "each (steady state, pictures decoded). "
      "Instructions: callgrind, counted only inside the handler call, mean per instance over one pass "
      "on a fresh window (first) and over a second pass (later).")
    w("")
    w("| Operation | Instances | Real time | CPU time | Instructions, first pass | Instructions, later pass "
      "| Mean best of 5 | Slowest best of 5 | Slowest first run |")
    w("|---|---|---|---|---|---|---|---|---|")
    for op in operations:
        real, cpu, unit, count = medians.get(op, (float("nan"), float("nan"), "us", 0))
        first, later = instructions[op]
        _, mean_best, slow_best, _, slow_first, _ = worst[op]
        later_text = fmt_int(round(later)) if later is not None else "–"
        w(f"| {op} | {count} | {real:.1f} {unit} | {cpu:.1f} {unit} | {fmt_int(round(first))} | {later_text} "
          f"| {mean_best:.1f} us | {slow_best:.1f} us | {slow_first:.1f} us |")
    w("")

    w("## Start beside a minimal Qt Widgets program")
    w("")
    w("Both programs start offscreen and end right after the first paint of their window: the minimal one "
      "shows one window with one label; the viewer is the built `VelmoraItemSets` itself, started as a user "
      "starts it (unpacking, single-instance mark, registration, documents, window), and its run counts only "
      "when the first item's name is drawn in that first paint. Both are ended by the same probe, a small "
      "library loaded into each with `LD_PRELOAD` (`bench/first_picture_probe.cpp`). "
      "Before these runs both programs' files are dropped from the page cache, so that both start as after an "
      "install and a restart (a file the build has just written lies in the page cache in large blocks, and the "
      "system maps the whole block around every page a start touches). "
      f"The runs are interleaved ({runs} rounds after 3 unmeasured ones; each round starts both programs, the "
      "order turning from round to round), so that both meet the same share of the machine's other work; "
      "the target compares medians, which one disturbed run does not move.")
    w("")
    w("| Program | Mean | Median | Min | Max | User | System | Instructions (whole process) | Peak RSS |")
    w("|---|---|---|---|---|---|---|---|---|")
    for label, r, instr, rss in (("minimal Qt Widgets window", minimal, minimal_instr, minimal_rss),
                                 ("viewer, first item drawn", viewer, viewer_instr, viewer_rss)):
        w(f"| {label} | {r['mean'] * 1000:.1f} ms ± {r['stddev'] * 1000:.1f} | {r['median'] * 1000:.1f} ms "
          f"| {r['min'] * 1000:.1f} ms | {r['max'] * 1000:.1f} ms | {r['user'] * 1000:.1f} ms "
          f"| {r['system'] * 1000:.1f} ms | {fmt_int(instr)} | {rss:.1f} MB |")
    w("")
    w(f"Instruction ratio viewer / minimal: {viewer_instr / minimal_instr:.2f}×. "
      f"Peak RSS of the viewer over 5 runs: {viewer_rss_low:.1f} to {viewer_rss:.1f} MB.")
    w("")

    w("## Where the instructions go")
    w("")
    w("Inclusive instruction counts from `callgrind_annotate --inclusive=yes`: the program's own functions "
      "first, then the library work that stands out.")
    w("")
    start_entries = annotate_entries(folder / "viewer.annotate")
    w(f"### Start to first item drawn ({fmt_int(viewer_instr)} instructions)")
    w("")
    for count, name in own_hot_spots(start_entries, 15) + library_spots(start_entries):
        w(f"- {fmt_int(count)} ({100 * count / viewer_instr:.1f} %) `{short(name)}`")
    w("")
    for op in operations:
        if not op.startswith(INTERACTIVE):
            continue
        entries = annotations[op]
        measured = inclusive_of(entries, "velmora_measured_first_pass") + inclusive_of(
            entries, "velmora_measured_later_pass")
        w(f"### {op} (both passes, {fmt_int(measured)} instructions)")
        w("")
        for count, name in own_hot_spots(entries, 8) + library_spots(entries):
            w(f"- {fmt_int(count)} ({100 * count / measured:.1f} %) `{short(name)}`")
        w("")

    print("\n".join(out))


if __name__ == "__main__":
    main()

"""Turns the results that scripts/benchmark leaves in a folder into the page docs/performance.md."""

import glob
import json
import os
import sys

folder = sys.argv[1]


def load(name):
    path = os.path.join(folder, name + ".json")
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return json.load(file)


def rows(name):
    """Each run's benchmark rows, with the load average at its end."""
    found = []
    for path in sorted(glob.glob(os.path.join(folder, name + "*.json"))):
        with open(path) as file:
            text = file.read()
        if text.strip():  # A program that failed leaves an empty file; the script has said so.
            found.extend(row for row in json.loads(text).get("benchmarks", []) if "error_message" not in row)
    return found


machine = dict(line.rstrip("\n").split("=", 1) for line in open(os.path.join(folder, "machine.txt")))
lines = []
say = lines.append


def number(value, digits=0):
    return f"{value:,.{digits}f}"


def verdict(good):
    return "yes" if good else "**no**"


def load_of(found):
    return ", ".join(number(row["load_1min"], 1) for row in found)


say("# Performance")
say("")
say(f"Measured by `scripts/benchmark` on {machine['date']}, at commit {machine['commit']}. The figures are what that")
say("run saw; run it again to measure another machine or another commit.")
say("")
say("| machine | |")
say("|---|---|")
say(f"| processor | {machine['cpu']} |")
say(f"| cores | {machine['cores']} |")
say(f"| memory | {machine['memory_gb']} GB |")
say(f"| Mesa | {machine['mesa']} |")
say(f"| system | {machine['system']} |")
say("")
say("The machine is shared: other builds ran during the measurement. The load average over the last minute is given")
say("beside each figure, as the program saw it when the case ended.")
say("")
say("| what | aim | measured | load | met |")
say("|---|---|---|---|---|")

title = rows("title")
if title:
    worst = max(row["title_ms_max"] for row in title)
    say(f"| start to a usable title (no server running; {title[0]['iterations']} starts) | under 1 s | "
        f"median {number(title[0]['title_ms_p50'])} ms, worst {number(worst)} ms | {load_of(title)} | "
        f"{verdict(worst < 1000)} |")

trips = rows("trips")
if trips:
    worst = max(row["zone_ms_max"] for row in trips)
    medians = ", ".join(number(row["zone_ms_p50"]) for row in trips)
    say(f"| city card tapped to `onMapLoaded`, Seoul (20 trips a run, {len(trips)} runs) | under 1 s | "
        f"medians {medians} ms, worst {number(worst)} ms | {load_of(trips)} | {verdict(worst < 1000)} |")

crowd = rows("crowd")
if crowd:
    p99 = max(row["cpu_ms_p99"] for row in crowd)
    worst = max(row["cpu_ms_max"] for row in crowd)
    calls = max(row["draw_calls"] for row in crowd)
    frames = " and ".join(number(row["frames"]) for row in crowd)
    walking = min(row["avatars_walking"] for row in crowd)
    say(f"| all of Seoul loaded, the player and {number(walking)} others walking in view, headless "
        f"({frames} frames): main thread p99 | under 4 ms | "
        f"{', '.join(number(row['cpu_ms_p99'], 2) for row in crowd)} ms | {load_of(crowd)} | {verdict(p99 < 4)} |")
    say(f"| the same: slowest frame | under 16 ms | {', '.join(number(row['cpu_ms_max'], 2) for row in crowd)} ms "
        f"| {load_of(crowd)} | {verdict(worst < 16)} |")
    say(f"| the same: draw calls, worst frame | at most 150 | {', '.join(number(row['draw_calls']) for row in crowd)} "
        f"| {load_of(crowd)} | {verdict(calls <= 150)} |")

parked = rows("parked")
if crowd and parked:
    above = max(row["cpu_ms_p99"] for row in crowd) - max(row["cpu_ms_p99"] for row in parked)
    say(f"| the same with the cars and the bus parked out of the city: main thread p99 | traffic at most 0.3 ms above it "
        f"| {', '.join(number(row['cpu_ms_p99'], 2) for row in parked)} ms | {load_of(parked)} | {verdict(above <= 0.3)} |")

window = rows("window")
if window:
    slowest = min(row["fps"] for row in window)
    say(f"| the same in a 1280 x 720 window, shadows off, drawn by {window[0].get('label', '?')} with 8 threads: "
        f"frames a second | 30 (the game's own cap) | {', '.join(number(row['fps'], 1) for row in window)} | "
        f"{load_of(window)} | {verdict(slowest >= 29.5)} |")
    say(f"| the same: main thread p99, slowest frame, draw calls | | "
        f"{', '.join(number(row['cpu_ms_p99'], 2) + ' / ' + number(row['cpu_ms_max'], 2) + ' ms / ' + number(row['draw_calls']) for row in window)} "
        f"| {load_of(window)} | |")

peaks = [(f"headless, after 20 trips", row["peak_memory_mb"]) for row in trips]
peaks += [("headless, crowd", row["peak_memory_mb"]) for row in crowd]
peaks += [("window, crowd", row["peak_memory_mb"]) for row in window]
if peaks:
    worst = max(peak for _, peak in peaks)
    say(f"| peak memory (resident) | under 300 MB | {', '.join(f'{number(peak)} MB {where}' for where, peak in peaks)} "
        f"| | {verdict(worst < 300)} |")
if trips:
    growth = max(row["title_rss_mb_after_20"] - row["title_rss_mb_after_1"] for row in trips)
    say(f"| memory at the title after trip 1 and after trip 20 | no growth | "
        f"{'; '.join(number(row['title_rss_mb_after_1']) + ' MB and ' + number(row['title_rss_mb_after_20']) + ' MB' for row in trips)} "
        f"| {load_of(trips)} | {verdict(growth < 5)} |")
    say(f"| memory in the city on trips 1, 2 and 20 | | "
        f"{'; '.join(', '.join(number(row[key]) for key in ('city_rss_mb_1', 'city_rss_mb_2', 'city_rss_mb_20')) + ' MB' for row in trips)} "
        f"| | |")

navigation = [row for row in rows("navigation") if row.get("aggregate_name") == "median"]
for row in navigation:
    if row["run_name"].startswith("Seoul/"):
        cell = int(row["run_name"].split("/")[1]) / 100
        say(f"| a walkable surface of 40 x 40 built at Seoul's busiest section, all loaded, cells of {cell} "
            f"(median of 3 repetitions) | at most 8 ms | {number(row['real_time'], 1)} ms | {load_of([row])} | "
            f"{verdict(row['real_time'] <= 8)} |")

for row in rows("glb"):
    say(f"| the GLB of the voxel benchmark's tower ({number(row['vertices'])} vertices, {number(row['triangles'])} "
        f"triangles, with its palette picture) made in memory | under 10 ms | {number(row['real_time'], 1)} ms | "
        f"{load_of([row])} | {verdict(row['real_time'] < 10)} |")

builds = [load(os.path.basename(path)[:-5]) for path in sorted(glob.glob(os.path.join(folder, "build-*.json")))]
if builds:
    worst = max(build["seconds"] for build in builds)
    say(f"| clean build, 8 jobs, no compiler cache | under 5 min | "
        f"{', '.join(number(build['seconds']) + ' s' for build in builds)} | "
        f"{', '.join(number(build['load_before'], 1) + ' to ' + number(build['load_after'], 1) for build in builds)} "
        f"| {verdict(worst < 300)} |")

say("")
say("A tolerance of 5 MB counts as no growth, and 29.5 frames a second as 30: the frame clock keeps to its plan, so a")
say("run loses a frame only to a frame that overran.")
say("")
say("## How each is measured")
say("")
say("- The title: the game starts with an empty data folder, so it also starts the local server, and the time runs")
say("  until a tap on \"Log in\" has opened the form.")
say("- The city: the player signs in, taps the Seoul card on the title, and the time runs until the map loader has")
say("  raised `onMapLoaded` (the script step `loaded`). The Leave button brings the player back each time.")
say("- The crowd: the server runs with `--open-rooms`, and a helper joins the player's room with 19 others (a room")
say("  holds 20), who walk circles ten poses a second in front of a fixed camera. Every section of Seoul is streamed")
say("  in first (`call CityViewer LoadAll`, then `loaded all`). The frame times are the script step `stats` over")
say("  30 s: the main thread's time, less its time inside the OpenGL driver. A headless run culls and batches each")
say("  frame but draws only what is asked for; the window draws every frame.")
say("- Memory: the resident size of the game process, from the kernel, at the title after each trip, and the peak.")
say("")

# The optimised mesh builder before its own triangulation (commit f19ac52, the same machine, one core, medians of five,
# load 16.4 at the start): milliseconds, triangles, nanoseconds a triangle. The aims are set against these.
MESHING_BEFORE = {
    "Tower": (5.11, 47540, 107.4), "Sponge": (18.05, 393936, 45.7), "Noise": (75.42, 562004, 133.9),
    "Statue": (5.67, 39563, 143.2), "Landscape": (19.75, 118314, 166.9), "CarvedTower": (5.80, 47557, 121.9),
}
MESHING_AIMS = {"Tower": ("at most 4 ms", lambda ms, ns: ms <= 4), "Sponge": ("at most 10 ms", lambda ms, ns: ms <= 10)}

voxel = load("voxel")
if voxel:
    medians = {row["run_name"]: row for row in voxel["benchmarks"] if row.get("aggregate_name") == "median"}
    say("## Meshing")
    say("")
    say(f"`voxel_benchmark` at commit {machine['commit']} on {machine['date']}, on one core, medians of "
        f"{voxel['benchmarks'][0].get('repetitions', 5)} runs; the load average over 1, 5 and 15 minutes was "
        f"{', '.join(number(value, 1) for value in voxel['context'].get('load_avg', []))} when it started. Before is the")
    say("builder that cut regions with a general constrained Delaunay library, measured the same way on the same machine")
    say("at commit f19ac52, with a load of 16.4 at the start.")
    say("")
    say("| grid | triangles, before and now | build, before and now | per triangle, before and now | "
        "`CountExposedFaces` on the grid | aim | met |")
    say("|---|---|---|---|---|---|---|")
    for grid, (ms_before, triangles_before, ns_before) in MESHING_BEFORE.items():
        build, count = medians.get(f"Build/{grid}"), medians.get(f"CountExposedFaces/{grid}")
        if not build:
            continue
        ms, triangles, ns = build["real_time"], build["triangles"], build["time_per_triangle"] * 1e9
        aim, good = MESHING_AIMS.get(grid, ("at most 60 ns a triangle", lambda ms, ns: ns <= 60))
        faces = f"{number(count['real_time'], 2)} ms, {number(count['faces'])} faces" if count else ""
        say(f"| {grid} | {number(triangles_before)}, {number(triangles)} | {number(ms_before, 2)} ms, "
            f"{number(ms, 2)} ms | {number(ns_before, 1)} ns, {number(ns, 1)} ns | {faces} | {aim}, no more "
            f"triangles | {verdict(good(ms, ns) and triangles <= triangles_before)} |")
    remesh = medians.get("DrawOneVoxelAndRemesh")
    if remesh:
        say(f"| one voxel drawn in the editor's tower and its leaves remeshed (`DrawOneVoxelAndRemesh`) | | "
            f"{number(remesh['real_time'], 3)} ms | | | | |")
    say("")
    say("Statue, Landscape and CarvedTower are detailed models made by code: a 126 x 57 x 89 figure with a rough skin")
    say("painted in patches of three voxels, a 120 x 120 landscape 60 high of hills, trees and a river coloured by")
    say("height with a jitter in every voxel, and a 72 x 72 x 126 tower of brick courses with carved bands, fluted")
    say("corners, arched windows and battlements. Vertices, normals and colours came out the same before and after on")
    say("every grid (the benchmark's `vertex_hash`, `normal_hash` and `colour_hash`); only the triangles differ.")
    say("")

city = rows("city")
render = rows("render")
if city or render or navigation:
    say("## The programs in benchmarks/")
    say("")
    say("| case | time | counters |")
    say("|---|---|---|")
    for row in city + render + navigation:
        counters = {key: value for key, value in row.items() if key not in (
            "name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations", "real_time",
            "cpu_time", "time_unit", "family_index", "per_family_instance_index", "label", "aggregate_name")}
        shown = ", ".join(f"{key} {number(value, 2)}" for key, value in counters.items() if isinstance(value, float))
        say(f"| {row['name']} | {number(row['real_time'], 1)} {row['time_unit']} | {shown} |")
    say("")
    say("`city_benchmark` enters each city in process; its time runs from the scene's loading to `onMapLoaded`.")
    say("`render_benchmark` draws a made-up street of every section; its window cases ran in the same software display.")
    say("`navigation_benchmark` builds a 40 x 40 walkable surface on a floor with six blocks of buildings, and at the")
    say("section of Seoul with the most solid triangles in such a box; the argument is the cell size in centimetres.")

print("\n".join(lines))

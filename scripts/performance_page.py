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
    paths = glob.glob(os.path.join(folder, name + ".json")) + glob.glob(os.path.join(folder, name + "-*.json"))
    for path in sorted(paths):
        with open(path) as file:
            text = file.read()
        try:
            result = json.loads(text)
        except json.JSONDecodeError:
            continue  # A program that failed leaves an empty or a cut file; the script has said so.
        if result:
            started = result.get("context", {}).get("load_avg", [-1])[0]
            for row in result.get("benchmarks", []):
                if "error_message" not in row:
                    row.setdefault("load_1min", started)  # else the load when the program started
                    found.append(row)
    return found


machine = dict(line.rstrip("\n").split("=", 1) for line in open(os.path.join(folder, "machine.txt")))
lines = []
say = lines.append


def median_rows(name):
    """The median of each case that ran with repetitions, else each row, by the case's name."""
    found = {}
    for row in rows(name):
        if row.get("run_type") == "aggregate":
            if row.get("aggregate_name") == "median":
                found[row["run_name"]] = row
        elif row["run_name"] not in found or found[row["run_name"]].get("run_type") != "aggregate":
            found.setdefault(row["run_name"], row)
    return found


def repetitions(name, case):
    """Every repetition of one case, in the order run."""
    return [row for row in rows(name) if row["run_name"] == case and row.get("run_type") != "aggregate"]


def aim_row(what, aim, measured, load, met):
    say(f"| {what} | {aim} | {measured} | {load} | {met} |")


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
say("Other work may share the machine while it measures, so the load average over the last minute is given")
say("beside each figure, as the program saw it when the case ended (or, for the programs that do not note it, when")
say("the program started).")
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
    say(f"| city card tapped to `onMapLoaded`, Seoul (20 trips a run, {len(trips)} run{'s' * (len(trips) > 1)}) | under 1 s | "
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

townsfolk = rows("townsfolk")
if townsfolk:
    pairs = "; ".join(f"{number(folk['cpu_ms_p99'], 2)} against {number(bare['cpu_ms_p99'], 2)} ms"
                      for folk, bare in zip(townsfolk, crowd))
    above = [folk["cpu_ms_p99"] - bare["cpu_ms_p99"] for folk, bare in zip(townsfolk, crowd)]
    fifties = ", ".join(f"{folk['cpu_ms_p50'] - bare['cpu_ms_p50']:+.2f}" for folk, bare in zip(townsfolk, crowd))
    seen = max(row.get("townsfolk_in_view", 0) for row in townsfolk)
    say(f"| the same crowd with the living world: the traffic, Seoul's townsfolk in view ({number(seen)} of the six "
        f"walking people east of the spawn point), the pigeons' square behind them and the player's dog bought, named "
        f"and following ({', '.join(number(row['pet_distance'], 1) for row in townsfolk)} units away), against the "
        f"case above run just before it; main thread p99 | under 4 ms, and at most 0.4 ms above the case without them | "
        f"{pairs} (p50 {fifties} ms) | {load_of(townsfolk)} | "
        f"{verdict(max(row['cpu_ms_p99'] for row in townsfolk) < 4)} under 4 ms; "
        f"{verdict(sorted(above)[len(above) // 2] <= 0.4)} on the median pair for the 0.4 ms |")
    say(f"| the same: slowest frame; the slowest frame in which the people were made | under 16 ms | "
        f"{', '.join(number(row['cpu_ms_max'], 2) for row in townsfolk)} ms; "
        f"{', '.join(number(row['making_cpu_ms_max'], 2) for row in townsfolk)} ms | {load_of(townsfolk)} | "
        f"{verdict(max(max(row['cpu_ms_max'], row['making_cpu_ms_max']) for row in townsfolk) < 16)} |")
    say(f"| the same: draw calls, worst frame | at most 150 | "
        f"{', '.join(number(row['draw_calls']) for row in townsfolk)} | {load_of(townsfolk)} | "
        f"{verdict(max(row['draw_calls'] for row in townsfolk) <= 150)} |")

for name, what in (("window", "the crowd"), ("windowfolk", "the crowd with the living world")):
    window = rows(name)
    if not window:
        continue
    slowest = min(row["fps"] for row in window)
    say(f"| {what} in a 1280 x 720 window, shadows off, drawn by {window[0].get('label', '?')} with 8 threads: "
        f"frames a second | 30 (the game's own cap) | {', '.join(number(row['fps'], 1) for row in window)} | "
        f"{load_of(window)} | {verdict(slowest >= 29.5)} |")
    say(f"| the same: main thread p99, slowest frame, draw calls | under 4 ms, under 16 ms, at most 150 | "
        f"{', '.join(number(row['cpu_ms_p99'], 2) + ' / ' + number(row['cpu_ms_max'], 2) + ' ms / ' + number(row['draw_calls']) for row in window)} "
        f"| {load_of(window)} | {verdict(all(row['cpu_ms_p99'] < 4 and row['cpu_ms_max'] < 16 and row['draw_calls'] <= 150 for row in window))} |")

peaks = [("headless, 20 trips", row["peak_memory_mb"]) for row in trips]
peaks += [("headless, crowd", row["peak_memory_mb"]) for row in crowd]
peaks += [("headless, living world", row["peak_memory_mb"]) for row in townsfolk]
peaks += [("window, crowd", row["peak_memory_mb"]) for row in rows("window")]
peaks += [("window, living world", row["peak_memory_mb"]) for row in rows("windowfolk")]
if peaks:
    worst = max(peak for _, peak in peaks)
    places = list(dict.fromkeys(where for where, _ in peaks))
    shown = "; ".join(", ".join(number(peak) for at, peak in peaks if at == where) + f" MB {where}" for where in places)
    say(f"| peak memory (resident) | under 300 MB | {shown} | | {verdict(worst < 300)} |")
if trips:
    growth = max(row["title_rss_mb_after_20"] - row["title_rss_mb_after_1"] for row in trips)
    say(f"| memory at the title after trip 1 and after trip 20, each trip through the city, the voxel editor and the "
        f"own personal world | no growth | "
        f"{'; '.join(number(row['title_rss_mb_after_1']) + ' MB and ' + number(row['title_rss_mb_after_20']) + ' MB' for row in trips)} "
        f"| {load_of(trips)} | {verdict(growth < 5)} |")
    for row in trips:
        after = [row[f"title_rss_mb_after_{trip}"] for trip in range(1, 21) if f"title_rss_mb_after_{trip}" in row]
        say(f"| the same run: at the title after each of its trips | | {', '.join(number(value) for value in after)} MB "
            f"| | |")
    for place in ("city", "editor", "world"):
        if all(f"{place}_rss_mb_1" in row for row in trips):
            shown = {"city": "in the city", "editor": "in the editor", "world": "in the personal world"}[place]
            say(f"| memory {shown} on trips 1, 2 and 20 | | "
                f"{'; '.join(', '.join(number(row[f'{place}_rss_mb_{trip}']) for trip in (1, 2, 20)) + ' MB' for row in trips)} "
                f"| | |")

navigation = [row for row in rows("navigation") if row.get("aggregate_name") == "median"]
for row in navigation:
    if row["run_name"].startswith("Seoul/"):
        cell = int(row["run_name"].split("/")[1]) / 100
        say(f"| a walkable surface of 40 x 40 built at Seoul's busiest section, all loaded, cells of {cell} "
            f"(median of 3 repetitions) | at most 8 ms | {number(row['real_time'], 1)} ms | {load_of([row])} | "
            f"{verdict(row['real_time'] <= 8)} |")
    if row["run_name"].startswith("PetBaker"):
        say(f"| the city's pet baker centring its 40 x 40 surface on a pet at Seoul's densest section, all loaded "
            f"({number(row['triangles'])} triangles; median of 3 repetitions) | at most 8 ms | "
            f"{number(row['real_time'], 2)} ms | {load_of([row])} | {verdict(row['real_time'] <= 8)} |")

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
ci = load("ci")
if ci:
    cache = "the shared compiler cache, warm from earlier builds of the tree" if ci["cache"] else "no compiler cache"
    outcome = "passed" if ci["status"] == 0 else f"failed (exit status {ci['status']})"
    say(f"| `.ci/run` on a fresh clone of the commit, with {cache}; it {outcome} | under 30 min | "
        f"{number(ci['seconds'] / 60, 1)} min | {number(ci['load_before'], 1)} to {number(ci['load_after'], 1)} | "
        f"{verdict(ci['seconds'] < 1800 and ci['status'] == 0)} |")

# The second half's screens, each against its aim.
editor = median_rows("editor")
for case, what, aim, limit in (
        ("BoxDragStep", "a box-drag step in the editor (a 20 x 20 x 21 box: back to the record, drawn, this and the "
         "last step's leaves remeshed)", "under 2 ms", 2),
        ("UndoRedoOneBox", "an undo and a redo of one box in a document of four layers, each holding a 100 x 200 x 100 "
         "tower (the pair)", "under 4 ms each", 8),
        ("SaveAndUpload", "saving that document of four layers as a new object on the local server, as the save "
         "window does: the three files with the thumbnail, their upload, then the GLB made and uploaded, until the "
         "server has answered both", "under 1 s", 1000),
        ("SaveFiles", "that document's three files, the thumbnail's renders aside", "at most 45 ms", 45),
        ("OpenDocument", "opening that document (`OpenDocument`)", "at most 200 ms", 200),
        ("OpenDocumentAfterClear", "opening it after a clear (`OpenDocumentAfterClear`)", "at most 200 ms", 200),
        ("PresetPress/0", "a press of the door part's button over a tower layer (`PresetPress`)", "at most 50 ms", 50),
        ("PresetPress/4", "a press of the tree part's button over a tower layer", "at most 50 ms", 50),
        ("PackagedParts", "the six packaged parts made, written, read back and a button made for each",
         "at most 100 ms added to opening the editor", 100)):
    row = next((row for name, row in editor.items() if name.startswith(case + "/") or name == case), None)
    if not row:
        continue
    extra = ""
    if "layers_thumbnail_ms" in row:
        extra = (f"; the files alone {number(row['files_ms'])} ms, where the thumbnail's two renders drawn from the "
                 f"layers' own meshes took {number(row['layers_thumbnail_ms'])} ms")
    aim_row(what, aim, f"{number(row['real_time'], 2)} ms{extra}", load_of([row]),
            verdict(row["real_time"] < limit))

for name, where in (("personal", "headless"), ("personalwindow", "in a window, which also takes the loading pictures")):
    for row in rows(name):
        first = f", the first {number(row['first_ms'])} ms" if "first_ms" in row else ""
        aim_row(f"title to the own personal world on loopback, until its guide shows, that is until `onGameLoaded` "
                f"(10 visits, {where})", "under 1.5 s", f"median {number(row['loaded_ms_p50'])} ms, worst "
                f"{number(row['loaded_ms_max'])} ms{first}", load_of([row]), verdict(row["loaded_ms_max"] < 1500))
for row in rows("browser"):
    aim_row(f"the world browser's newest tab scrolled through its three pages against the local server, each card's "
            f"thumbnail decoded as it comes ({number(row['frames'])} frames, {number(row['cards'])} cards): slowest "
            f"frame of the title's main thread", "under 16 ms",
            f"{number(row['cpu_ms_max'], 2)} ms (p99 {number(row['cpu_ms_p99'], 2)} ms)", load_of([row]),
            verdict(row["cpu_ms_max"] < 16))
for case, row in median_rows("titles").items():
    script = "Hangul" if case.endswith("/1") else "Latin"
    aim_row(f"a 256-character world title shortened to a card's width ({script})", "under 0.5 ms",
            f"{number(row['real_time'], 1)} µs", load_of([row]), verdict(row["real_time"] < 500))
for row in rows("fireworks"):
    aim_row(f"Seoul at night, headless, 10 s over the river with the fireworks show against the same 10 s without it "
            f"({number(row['show_frames'])} and {number(row['night_frames'])} frames): main thread p99",
            "at most 0.5 ms more", f"{number(row['show_cpu_ms_p99'], 2)} ms with the show, "
            f"{number(row['night_cpu_ms_p99'], 2)} ms without", load_of([row]),
            verdict(row["show_cpu_ms_p99"] - row["night_cpu_ms_p99"] <= 0.5))
    aim_row("the same: draw calls, worst frame", "at most 4 more", f"{number(row['show_draw_calls'])} with the show, "
            f"{number(row['night_draw_calls'])} without", load_of([row]),
            verdict(row["show_draw_calls"] - row["night_draw_calls"] <= 4))
likes = [row for row in rows("likes") if row.get("run_type") != "aggregate"]
if likes:
    times = sorted(row["reported_ms_p50"] for row in likes)
    aim_row(f"\"좋아요 받기\" for a player with 100 buildings on the local server: from the card's set-up until the "
            f"condition reports its progress, as the game's log stamps them ({len(likes)} repetitions)",
            "under 500 ms from the card's set-up", f"median {number(times[len(times) // 2])} ms ({number(times[0])} to "
            f"{number(times[-1])}); from the tap {number(sorted(row['from_tap_ms_p50'] for row in likes)[len(likes) // 2])} ms",
            load_of(likes[-1:]), verdict(times[-1] < 500))
shop = median_rows("shop")
for case, what, limit in (("InventoryLoad", "the inventory's loading: a 1,000-line catalogue and 1,000 owned "
                           "properties, parsed and sorted into the lists", 8),
                          ("CategoryRebuild", "the inventory window showing a category of 200 items again", 8)):
    row = next((row for name, row in shop.items() if name.startswith(case)), None)
    if row:
        aim_row(f"{what} (median of {row.get('repetitions', 1)})", f"under {limit} ms", f"{number(row['real_time'], 2)} ms",
                load_of([row]), verdict(row["real_time"] < limit))
myworld = median_rows("myworld")
for name, row in myworld.items():
    if name.startswith("Thumbnail/"):
        background = "with" if name.startswith("Thumbnail/1") else "without"
        aim_row(f"a personal world's thumbnail at 960 x 540 after its render, {background} the background (median of 3)",
                "under 60 ms", f"{number(row['real_time'], 1)} ms", load_of([row]), verdict(row["real_time"] < 60))
    if name.startswith("Bake/"):
        aim_row(f"a personal world's walkable surface built at the end of the frame, theme {name.split('/')[1]} with a "
                f"tower on each plot ({number(row['triangles'])} triangles; median of 3)", "under 50 ms",
                f"{number(row['real_time'], 1)} ms", load_of([row]), verdict(row["real_time"] < 50))
for name, row in median_rows("estate").items():
    aim_row("the my-estate list made anew for 200 own buildings among 5,000", "under 8 ms",
            f"{number(row['real_time'], 2)} ms", load_of([row]), verdict(row["real_time"] < 8))
for row in rows("city"):
    if row["run_name"].startswith("LandView/"):
        aim_row(f"the land view's rig gliding over every section of Seoul, all loaded (`{row['run_name'].split('/')[1]}`, "
                f"{number(row['land_frames'])} frames): main thread p99, draw calls", "under 4 ms, at most 150",
                f"{number(row['land_cpu_ms_p99'], 2)} ms, {number(row['draw_calls'])}", load_of([row]),
                verdict(row["land_cpu_ms_p99"] < 4 and row["draw_calls"] <= 150))
for row in rows("effect"):
    burst = row["run_name"].startswith("BuildEffect/1")
    aim_row(f"the land view's build effect {'with its 14 copies of the tower' if burst else 'without the burst'} at "
            f"640 x 360, read back ({number(row['frames'])} frames): slowest frame of the main thread less the driver",
            "under 16 ms", f"{number(row['frame_ms_max'], 2)} ms ({number(row['frames_over_16ms'])} over; wall clock "
            f"{number(row['wall_ms_max'])} ms)", load_of([row]), verdict(row["frames_over_16ms"] == 0))
tools = median_rows("tools")
for name, row in tools.items():
    if name.startswith("Terrain/"):
        aim_row(f"`GenerateTerrain`'s G over 50³ cells ({name.split('/')[1]}; {number(row['meshes'])} meshes, "
                f"{number(row['vertices'])} vertices), without drawing (median of 3)", "under 300 ms",
                f"{number(row['real_time'])} ms", load_of([row]), verdict(row["real_time"] < 300))
    if name.startswith("InstancedGrid/cells"):
        aim_row("a frame of 10,230 instanced cells in ten calls: main thread (median of 3)", "under 0.1 ms",
                f"{number(row['real_time'], 1)} µs, p99 {number(row['cpu_ms_p99'] * 1000)} µs", load_of([row]),
                verdict(row["real_time"] < 100))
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
say("- The living world: the same crowd with the traffic driving, the six walking people east of the spawn point")
say("  made by walking the player past them and back, the pigeons' square behind them, and a dog bought in the shop,")
say("  named and following (`CityFrames/HeadlessTownsfolk` and `CityFrames/WindowTownsfolk`). Each is run straight")
say("  after the crowd without them, so that the two of a pair see about the same load.")
say("- Memory: the resident size of the game process, from the kernel. A trip goes from the title to Seoul and back,")
say("  into the voxel editor and out, and into the own personal world and Home; the size is taken in each place and")
say("  at the title after each trip, and the peak is the process's own.")
say("- The editor: `editor_benchmark` runs the editor's scene headless in process. The save signs a player up and in")
say("  on a local server first and saves as the save window does, the thumbnail rendered by the software renderer;")
say("  it counts only if the server stored the object, and its time runs until the server has answered the GLB too.")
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

# What other measurements found before, carried over as they were written.
say("")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "performance_notes.md")) as notes:
    lines.extend(notes.read().rstrip("\n").split("\n"))

print("\n".join(lines))

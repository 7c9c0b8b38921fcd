"""Runs the benchmarks beside their yardsticks and prints one table. Start it through scripts/bench."""

import functools
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

YARDSTICKS = Path(__file__).parent / "yardsticks"
SECONDS_OF_MOVES = 10


def run(*command):
    print("running", Path(command[0]).name, *command[1:], file=sys.stderr)
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True)


def json_lines(*command):
    return [json.loads(line) for line in run(*command).stdout.splitlines()]


def at_most(name, figure, limit, detail=""):
    return name, f"{figure:.2f}", f"<= {limit:g}", figure <= limit, detail


def at_least(name, figure, limit, detail=""):
    return name, f"{figure:.2f}", f">= {limit:g}", figure >= limit, detail


def ratio(bound, name, ours, theirs, limit, unit):
    return bound(name, ours / theirs, limit, f"{ours:g} against {theirs:g} {unit}")


def app(programs):
    os.environ["QT_QUICK_BACKEND"] = "software"
    with tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen([programs / "qorva-server", "--data", data, "--port", "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            address = server.stdout.readline().split()[-1]
            bare, ours = json_lines(sys.executable, YARDSTICKS / "first_frame.py", programs / "bare_window",
                                    f"{programs / 'qorva'} --server {address}")
        finally:
            server.terminate()
            server.wait()
    yield ratio(at_most, "first picture / bare window", ours["first_frame_ms"], bare["first_frame_ms"], 2, "ms")
    yield at_most("idle lobby, % of a core", ours["idle_cpu_percent"], 10)

    table, = json_lines(programs / "qorva-table-bench")
    memory = table["memory_mb"]
    yield at_least("frames a second in the deal", table["deal_fps_median"], 50,
                   f"first deal {table['deal_fps_first']:.0f}, worst {table['deal_fps_worst']:.0f}")
    yield ratio(at_most, "memory at the table / bare window", max(memory), bare["rss_mb"], 3, "MB")
    yield ratio(at_most, "memory after 50 restarts / after 10", memory[-1], memory[1], 1.05, "MB")


def simulator(programs):
    def speed(*arguments):
        began = time.perf_counter()
        games = json_lines(programs / "qorva-sim", *arguments, "--hands", "5", "--games", "40")
        return sum(game["game_seconds"] for game in games) / (time.perf_counter() - began)

    yield at_least("offline simulator / real time", speed("offline"), 300)
    yield at_least("four simulated devices / real time", speed("online", "--humans", "4"), 100)
    report = run(programs / "qorva-sim", "online", "--games", "100", "--faults").stderr
    cuts, median, longest = re.search(r"after (\d+) cut links: median ([\d.]+) s, longest ([\d.]+) s", report).groups()
    yield at_most("seconds to be in step after a cut", float(longest), 3, f"longest of {cuts}, median {median}")


def server(programs):
    load = programs / "qorva-load"
    for tables in (50, 500):
        ours, = json_lines(load, "moves", "--tables", tables, "--seconds", SECONDS_OF_MOVES)
        etcd, = json_lines("node", YARDSTICKS / "etcd_moves.mjs", tables, SECONDS_OF_MOVES)
        for bound, name, key, limit, unit in ((at_least, "moves a second", "moves_per_s", 1.5, "a second"),
                                              (at_most, "processor time a move", "server_cpu_us_per_move", 0.33, "us"),
                                              (at_most, "p99", "p99_ms", 1, "ms")):
            yield ratio(bound, f"{tables} tables: {name} / etcd", ours[key], etcd[key], limit, unit)
        yield at_most(f"{tables} tables: moves lost", ours["lost"], 0)

    idle, = json_lines(load, "idle")
    yield at_most("a move's cost with 10,000 idle connections / without", idle["cpu_ratio"], 1.2)
    yield at_most("KB for each idle connection", idle["with"]["kb_per_idle"], 30)

    for command, name, key, limit, unit in (
            ("leaderboard", "top 20 of 1,000,000 users / of 10,000", "query_ms", 3, "ms"),
            ("leaderboard", "a write among 1,000,000 users / among 10,000", "write_ms", 3, "ms"),
            ("match", "a request among 10,000 / among 1,000", "us_per_request", 2, "us")):
        figures = once(load, command)
        yield ratio(at_most, name, figures["many"][key], figures["few"][key], limit, unit)


@functools.cache
def once(*command):
    return json_lines(*command)[0]


def main(programs, *chosen):
    groups = {group.__name__: group for group in (app, simulator, server)}
    if unknown := set(chosen) - set(groups):
        sys.exit(f"bench: there is no benchmark {unknown.pop()}; choose from {', '.join(groups)}.")
    rows = [row for name in chosen or groups for row in groups[name](Path(programs).resolve())]
    print(f"{'':54}{'figure':>10}  target")
    for name, figure, target, met, detail in rows:
        print(f"{name:54}{figure:>10}  {target:9}{'' if met else 'MISSED':8}{detail}".rstrip())


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except subprocess.CalledProcessError as failure:
        sys.exit(f"bench: {' '.join(failure.cmd)} failed:\n{failure.stderr}")

"""Runs the benchmarks beside their yardsticks and prints one table. Start it through scripts/bench."""

import contextlib
import functools
import json
import os
import pwd
import re
import secrets
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

YARDSTICKS = Path(__file__).parent / "yardsticks"
SECONDS_OF_MOVES = 10
SCALING_TABLES = 500
SCALING_PROCESSORS = (1, 2, 4, 8)
BUSIEST_THREAD = 70  # Per cent of a core, past which the load's busiest thread may set the pace.
BUSY = 0.9  # The share of their time at which processors set the pace.
LOAD_LIMIT = "the load's busiest thread"


def run(*command, **options):
    print("running", Path(command[0]).name, *command[1:], file=sys.stderr)
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True, **options)


def json_lines(*command, **options):
    return [json.loads(line) for line in run(*command, **options).stdout.splitlines()]


@contextlib.contextmanager
def postgres():
    """A PostgreSQL of our own in a temporary folder, on a free port of loopback. Gives the address and the
    environment that holds its password, which is made anew and never put on a command line."""
    programs = max(Path("/usr/lib/postgresql").glob("*/bin"), key=lambda folder: int(folder.parent.name))
    password = secrets.token_urlsafe(24)
    environment = dict(os.environ, PGPASSWORD=password)
    with tempfile.TemporaryDirectory() as folder:
        account = {}
        if os.geteuid() == 0:  # It refuses to run as root.
            nobody = pwd.getpwnam("nobody")
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            account = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
        secret = Path(folder) / "password"
        secret.touch(mode=0o600)
        secret.write_text(password)
        if account:
            os.chown(secret, account["user"], account["group"])
        run(programs / "initdb", "--pgdata", Path(folder) / "data", "--username=qorva", "--auth-local=peer",
            "--auth-host=scram-sha-256", f"--pwfile={secret}", "--encoding=UTF8", "--no-locale", "--no-sync", **account)
        secret.unlink()
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        server = subprocess.Popen([programs / "postgres", "-D", Path(folder) / "data", "-k", folder, "-p", str(port),
                                   "-c", "listen_addresses=127.0.0.1"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **account)
        try:
            url = f"postgresql://qorva@127.0.0.1:{port}/postgres"
            for _ in range(600):
                if subprocess.run([programs / "pg_isready", "--quiet", "--dbname", url], env=environment).returncode == 0:
                    break
                if server.poll() is not None:
                    sys.exit("bench: PostgreSQL did not start")
                time.sleep(0.1)
            yield url, environment
        finally:
            os.kill(server.pid, signal.SIGTERM)
            server.wait()


def at_most(name, figure, limit, detail=""):
    return name, f"{figure:.2f}", f"<= {limit:g}", figure <= limit, detail


def at_least(name, figure, limit, detail=""):
    return name, f"{figure:.2f}", f">= {limit:g}", figure >= limit, detail


def below(name, figure, limit, detail=""):
    return name, f"{figure:.2f}", f"< {limit:g}", figure < limit, detail


def shown(name, figure, detail=""):
    """A figure that has no target of its own."""
    return name, f"{figure:.2f}", "", True, detail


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


def busiest_thread(name, figures):
    """Whether the load or the server set the pace: the load's busiest thread must have had time to spare."""
    return at_most(f"{name}: load's busiest thread %", figures["load_busiest_thread_percent"], BUSIEST_THREAD,
                   f"the load took {figures['load_cpu_us_per_move']:g} us a move, the server "
                   f"{figures['server_cpu_us_per_move']:g}")


def server(programs):
    load = programs / "qorva-load"
    for tables in (50, 500):
        ours, = json_lines(load, "moves", "--tables", tables, "--seconds", SECONDS_OF_MOVES)
        etcd, = json_lines("node", YARDSTICKS / "etcd_moves.mjs", tables, SECONDS_OF_MOVES)
        for bound, name, key, limit, unit in ((at_least, "moves a second", "moves_per_s", 2, "a second"),
                                              (at_most, "processor time a move", "server_cpu_us_per_move", 0.25, "us"),
                                              (below, "p99", "p99_ms", 1, "ms")):
            yield ratio(bound, f"{tables} tables: {name} / etcd", ours[key], etcd[key], limit, unit)
        yield at_most(f"{tables} tables: moves lost", ours["lost"], 0)
        yield busiest_thread(f"{tables} tables", ours)
        if tables == 50:
            with postgres() as (url, environment):
                stored, = json_lines(load, "moves", "--tables", tables, "--seconds", SECONDS_OF_MOVES,
                                     "--postgres", url, env=environment)
            yield ratio(at_least, "50 tables on PostgreSQL: moves a second / etcd", stored["moves_per_s"],
                        etcd["moves_per_s"], 1, f"a second; {ours['moves_per_s']:g} on SQLite")
            yield at_most("50 tables on PostgreSQL: moves lost", stored["lost"], 0)
            yield busiest_thread("50 tables on PostgreSQL", stored)

    yield from scaling(load)

    idle, = json_lines(load, "idle")
    yield at_most("a move's cost with 10,000 idle connections / without", idle["cpu_ratio"], 1.05)
    yield at_most("KB for each idle connection", idle["with"]["kb_per_idle"], 10)

    for command, name, key, limit, unit in (
            ("leaderboard", "top 20 of 1,000,000 users / of 10,000", "query_ms", 3, "ms"),
            ("leaderboard", "a write among 1,000,000 users / among 10,000", "write_ms", 3, "ms"),
            ("match", "a request among 10,000 / among 1,000", "us_per_request", 2, "us")):
        figures = once(load, command)
        yield ratio(at_most, name, figures["many"][key], figures["few"][key], limit, unit)


def scaling(load):
    """The same tables with the server on 1, 2, 4 and 8 processors, and the load on the others."""
    usable = len(os.sched_getaffinity(0))
    runs = {}
    for processors in SCALING_PROCESSORS:
        name = f"{SCALING_TABLES} tables on {processors} processor{'s' if processors > 1 else ''}: moves a second"
        if processors >= usable:
            yield name, "", "", True, f"not run: {usable} processors leave the load none"
            continue
        figures, = json_lines(load, "moves", "--tables", SCALING_TABLES, "--seconds", SECONDS_OF_MOVES,
                              "--processors", processors)
        runs[processors] = figures
        first = runs.get(SCALING_PROCESSORS[0])
        if processors == SCALING_PROCESSORS[0] or not first:
            yield shown(name, figures["moves_per_s"], pace(figures, usable))
        else:
            yield shown(f"{name} / on {SCALING_PROCESSORS[0]}", figures["moves_per_s"] / first["moves_per_s"],
                        f"{figures['moves_per_s']:g} against {first['moves_per_s']:g}; {pace(figures, usable)}")
    if runs:
        all_runs = f"{SCALING_TABLES} tables on {', '.join(map(str, runs))} processors"
        yield at_most(f"{all_runs}: moves lost", sum(figures["lost"] for figures in runs.values()), 0)
        limits = {}
        for processors, figures in runs.items():
            limits.setdefault(limit(figures, usable), []).append(str(processors))
        yield (f"{all_runs}: the limit", "", "machine", LOAD_LIMIT not in limits,
               "; ".join(f"{', '.join(counts)}: {what}" for what, counts in limits.items()))


def busy_shares(figures, usable):
    """How busy the server's processors and the load's were."""
    moves = figures["moves_per_s"] / 1e6
    processors = figures["processors"]
    return (figures["server_cpu_us_per_move"] * moves / processors,
            figures["load_cpu_us_per_move"] * moves / (usable - processors))


def pace(figures, usable):
    server_busy, load_busy = busy_shares(figures, usable)
    return (f"server's processors {server_busy:.0%} busy, the load's {load_busy:.0%}, "
            f"its busiest thread {figures['load_busiest_thread_percent']:g}%")


def limit(figures, usable):
    """Whether the load's busiest thread, or the machine, set the pace."""
    if figures["load_busiest_thread_percent"] > BUSIEST_THREAD:
        return LOAD_LIMIT
    if max(busy_shares(figures, usable)) >= BUSY:
        return "the machine"
    return "neither, the server left processors idle"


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

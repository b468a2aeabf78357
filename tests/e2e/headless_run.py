#!/usr/bin/env python3
"""Whole headless runs of the real game binary, checked from the JSON report it prints.

  headless_run.py song --song ID ...        one song at skill 1 from the menu to the result
  headless_run.py beat --song ID --fps N    the same song with and without the beat fix
  headless_run.py signal --song ID          SIGTERM at many moments of a session, headless and in a window
  headless_run.py session --songs N         the bot plays the menu: N songs, buying, downloading, a second launch
  headless_run.py session --songs 3 --ads fill|fail|timeout
                                            the session's window and ad flows with the ad network set so
  headless_run.py window-session --songs 2  the session in a window under Xvfb, with short ads

Each run gets a fresh data folder and its own content server on a free port, so songs that are
not built in are really downloaded. Every wait is bounded and the server is always stopped.
"""
import argparse
import json
import math
import os
import re
import select
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

SERVER_START_SECONDS = 20
SERVER_STOP_SECONDS = 10
RUN_SECONDS = 900
MIN_CATCH_RATE = 0.95
MAX_FIXED_ERROR_MS = 1.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class ContentServer:
    """The local content server on 127.0.0.1, port picked by the system."""

    def __init__(self, binary, root):
        self.binary, self.root = binary, root
        self.proc, self.url, self.lines = None, None, []
        self._reader = None

    def __enter__(self):
        self.proc = subprocess.Popen([self.binary, "--root", self.root, "--port", "0"],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            first = self._first_line()
            match = re.search(r" at (http://127\.0\.0\.1:\d+/zestrolla/)$", first.strip())
            check(match, "content server said %r instead of its address" % first)
            self.url = match.group(1)
            # Keep reading its request log so the pipe never fills.
            self._reader = threading.Thread(target=self._drain, daemon=True)
            self._reader.start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()

    def _first_line(self):
        deadline = time.monotonic() + SERVER_START_SECONDS
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.2)
            line = self.proc.stdout.readline() if ready else None
            if line:
                return line
            if line == "" or self.proc.poll() is not None:
                self.proc.wait(SERVER_STOP_SECONDS)
                raise Failure("content server ended at start: %s" % self.proc.stderr.read())
        raise Failure("content server did not say its address within %d s" % SERVER_START_SECONDS)

    def _drain(self):
        for line in self.proc.stdout:
            self.lines.append(line.strip())

    def _stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(SERVER_STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self._reader:
            self._reader.join(SERVER_STOP_SECONDS)

    def requests_for(self, song):
        return [line for line in self.lines if "/zestrolla/%s.mp3" % song in line]


def run_game(args, song, data_dir, url, extra):
    reports = run_json(args, ["--autoplay", "--song", song] + extra, data_dir, url)
    check(len(reports) == 1, "expected one JSON report, got %r" % reports)
    print("report %s: %s" % (" ".join(extra) or "(defaults)", json.dumps(reports[0])))
    return reports[0]


def fetch(args, song, data_dir, url):
    """Downloads a song before its run. The bot's run then starts at the same frame however fast the
    transfer was, so that its forks fall the same way every time."""
    cmd = [args.game, "--headless", "--data-dir", data_dir, "--content-url", url, "--download", song]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=RUN_SECONDS,
                              env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    except subprocess.TimeoutExpired:
        raise Failure("%s did not finish within %d s" % (" ".join(cmd), RUN_SECONDS))
    check(done.returncode == 0, "%s exited with %d\n%s" % (" ".join(cmd), done.returncode, done.stderr[-2000:]))


def play(args, song, extra=()):
    """One run in a fresh data folder against a fresh server; returns the report and the server log."""
    with tempfile.TemporaryDirectory(prefix="zs-e2e-", dir=args.tmp) as data_dir:
        with ContentServer(args.server, args.served) as server:
            if not built_in(args.catalogue, song):
                fetch(args, song, data_dir, server.url)
            report = run_game(args, song, data_dir, server.url, list(extra))
        downloaded = os.path.isfile(os.path.join(data_dir, song + ".mp3"))
    return report, server.requests_for(song), downloaded


def last_note_time(timing_file, song):
    with open(timing_file, encoding="utf-8") as f:
        tracks = json.load(f)["listJsonTrack"]
    for track in tracks:
        if track["name"] == song:
            return max(track["listTimeAppearFromLibraryQuorvex"])
    raise Failure("%s has no timing record in %s" % (song, timing_file))


def built_in(catalogue, song):
    with open(catalogue, encoding="utf-8") as f:
        return song in json.load(f)["builtInTrackIds"]


def check_played(report, song):
    check(report.get("song") == song, "report is for %r" % report.get("song"))
    check(report.get("finished") is True, "run did not finish: %s" % report.get("error"))
    check("error" not in report, "run reported an error: %s" % report.get("error"))
    for key in ("score", "stars", "money", "caught", "missed", "forks_hit", "pieces", "arrivals", "frames"):
        check(isinstance(report.get(key), int) and report[key] >= 0, "%s is %r" % (key, report.get(key)))
    check(report["stars"] <= 3, "stars is %d" % report["stars"])
    for key in ("arrival_error_ms_mean", "arrival_error_ms_max", "sim_seconds"):
        check(math.isfinite(report[key]), "%s is %r" % (key, report[key]))


def song_test(args):
    report, requests, downloaded = play(args, args.song)
    check_played(report, args.song)
    check(report["pieces"] > 0, "no piece was dropped")
    judged = report["caught"] + report["missed"]
    check(judged > 0, "no piece was judged")
    rate = report["caught"] / judged
    check(rate >= MIN_CATCH_RATE, "skill 1 caught %d of %d (%.3f < %.2f)" % (report["caught"], judged, rate,
                                                                            MIN_CATCH_RATE))
    check(report["score"] > 0 and report["money"] > 0, "a played song paid nothing")
    # The whole song: its last note fell and was timed, and the run went on through the show and the sweep.
    last = last_note_time(args.timing, args.song)
    check(report["sim_seconds"] > last, "ran %.1f s, the last note is at %.1f s" % (report["sim_seconds"], last))
    check(report["stars"] == 3, "the star bar shows %d stars after the whole song" % report["stars"])
    check(report["arrivals"] > 0, "no arrival was timed")
    check(report["arrival_error_ms_max"] < MAX_FIXED_ERROR_MS,
          "arrival error %.4f ms with the beat fix" % report["arrival_error_ms_max"])
    if built_in(args.catalogue, args.song):
        check(not requests and not downloaded, "a built-in song was fetched: %s" % requests)
    else:
        check(any(line.endswith("-> 200") for line in requests), "song was not served: %s" % requests)
        check(downloaded, "the downloaded song is not in the data folder")


def beat_test(args):
    fps = ["--fps", str(args.fps)]
    fixed, _, _ = play(args, args.song, fps)
    plain, _, _ = play(args, args.song, fps + ["--no-beat-fix"])
    for report in (fixed, plain):
        check_played(report, args.song)
        check(report["fps"] == args.fps, "ran at %r fps" % report["fps"])
        check(report["arrivals"] > 0, "no arrival was timed")
    check(fixed["beat_fix"] is True and plain["beat_fix"] is False, "the beat fix flag did not reach the run")
    check(fixed["arrival_error_ms_max"] < MAX_FIXED_ERROR_MS,
          "%d fps with the fix: max arrival error %.4f ms" % (args.fps, fixed["arrival_error_ms_max"]))
    for key in ("arrival_error_ms_mean", "arrival_error_ms_max"):
        check(plain[key] > fixed[key], "%s without the fix (%.4f) is not above with it (%.4f)" % (
            key, plain[key], fixed[key]))
    print("beat %s at %d fps: fix mean %.4f max %.4f ms; first-frame rule mean %.4f max %.4f ms" % (
        args.song, args.fps, fixed["arrival_error_ms_mean"], fixed["arrival_error_ms_max"],
        plain["arrival_error_ms_mean"], plain["arrival_error_ms_max"]))


# When the signal comes after the game has taken it over, as shares of a whole headless session
# (from before the song list loads, through the song, to the eating sweep and the result), and in
# seconds for a window session (paced in real time: its start and the first part of the song).
# A signal in the first milliseconds, before the game itself runs, ends the process the default
# way: nothing is stored by then.
SIGNAL_SHARES = (0.0, 0.03, 0.1, 0.25, 0.5, 0.75, 0.9, 0.97)
WINDOW_MOMENTS = (0.3, 1.0, 2.0, 4.0)
SIGNAL_EXIT_SECONDS = 60


def stored(data_dir):
    """Every value the store holds, read with SQLite itself; the store must be whole."""
    path = os.path.join(data_dir, "prefs.sqlite")
    if not os.path.exists(path):
        return {}
    with sqlite3.connect(path) as db:
        check(db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the store is damaged")
        return {key: value for key, value in db.execute("SELECT key, value FROM prefs")}


def wait_until_caught(proc):
    """Waits until the game catches SIGTERM (its handler shows in /proc), so that a busy machine
    starting the process slowly does not turn an early moment into one before the game runs."""
    deadline = time.monotonic() + SIGNAL_EXIT_SECONDS
    while time.monotonic() < deadline and proc.poll() is None:
        try:
            with open("/proc/%d/status" % proc.pid, encoding="ascii") as f:
                caught = next(int(line.split()[1], 16) for line in f if line.startswith("SigCgt:"))
            if caught & (1 << (signal.SIGTERM - 1)):
                return
        except (OSError, StopIteration):
            pass
        time.sleep(0.001)
    raise Failure("the game did not take over SIGTERM within %d s" % SIGNAL_EXIT_SECONDS)


def terminate_at(cmd, moment, env):
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    wait_until_caught(proc)
    time.sleep(moment)
    proc.send_signal(signal.SIGTERM)
    try:
        out, err = proc.communicate(timeout=SIGNAL_EXIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        raise Failure("%s did not end within %d s of SIGTERM" % (" ".join(cmd), SIGNAL_EXIT_SECONDS))
    tail = "\n".join(err.strip().splitlines()[-10:])
    check(proc.returncode == 0, "SIGTERM at %.2f s: exit %d\n%s\n%s" % (moment, proc.returncode, out, tail))
    return out


def check_kept(before, after, moment):
    lost = [key for key in before if key not in after]
    check(not lost, "SIGTERM at %.2f s lost %s" % (moment, lost))
    for key in ("Money",):
        if isinstance(before.get(key), int):
            check(after[key] >= before[key], "SIGTERM at %.2f s: %s went from %d to %d" % (
                moment, key, before[key], after[key]))


def signal_test(args):
    """A first whole run stores progress; then sessions are ended by SIGTERM at many moments,
    headless and in a window, and each must end with exit 0 and keep all that was stored."""
    with tempfile.TemporaryDirectory(prefix="zs-e2e-", dir=args.tmp) as data_dir:
        with ContentServer(args.server, args.served) as server:
            started = time.monotonic()
            check_played(run_game(args, args.song, data_dir, server.url, []), args.song)
            whole = time.monotonic() - started
            headless = [args.game, "--headless", "--autoplay", "--song", args.song, "--report", "json",
                        "--data-dir", data_dir, "--content-url", server.url]
            window = [args.game, "--autoplay", "--song", args.song, "--data-dir", data_dir,
                      "--content-url", server.url]
            env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen",
                       ASAN_OPTIONS="detect_leaks=0")
            sessions = (("headless", headless, [whole * share for share in SIGNAL_SHARES]),
                        ("window", window, WINDOW_MOMENTS))
            for name, cmd, moments in sessions:
                for moment in moments:
                    before = stored(data_dir)
                    out = terminate_at(cmd, moment, env)
                    check_kept(before, stored(data_dir), moment)
                    reports = [line for line in out.splitlines() if line.startswith("{")]
                    if reports:
                        report = json.loads(reports[0])
                        check("error" not in report, "SIGTERM at %.2f s reported %s" % (moment, report.get("error")))
                        check(report.get("stopped") or report.get("finished"), "SIGTERM at %.2f s: %s" % (
                            moment, reports[0]))
                    print("%s, SIGTERM at %.2f s: exit 0, %d stored values kept" % (name, moment, len(before)))


def run_json(args, cmd_tail, data_dir, url, window=False):
    """The game with --report json (headless, or in a window under Xvfb); every JSON line it printed."""
    cmd = [args.game, "--report", "json", "--data-dir", data_dir, "--content-url", url] + cmd_tail
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if window:
        # The drivers keep some memory to the end of the process; leak checks would only report those.
        cmd = [args.xvfb, "-a"] + cmd
        env.update(SDL_VIDEODRIVER="x11", ASAN_OPTIONS="detect_leaks=0")
    else:
        cmd.insert(1, "--headless")
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=RUN_SECONDS, env=env)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not finish within %d s" % (" ".join(cmd), RUN_SECONDS))
    tail = "\n".join(done.stderr.strip().splitlines()[-15:])
    check(done.returncode == 0, "%s exited with %d\n%s\n%s" % (" ".join(cmd), done.returncode, done.stdout, tail))
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def check_session_analytics(data_dir, songs):
    """The analytics file of a session: numbered in order, each run's start and end in turn, and
    the ad events of the runs between them."""
    with open(os.path.join(data_dir, "analytics.jsonl"), encoding="utf-8") as f:
        lines = [json.loads(line) for line in f if line.strip()]
    seqs = [line["seq"] for line in lines]
    check(seqs == sorted(seqs) and len(set(seqs)) == len(seqs), "analytics lines out of order")
    events = [line["name"] for line in lines if line["service"] == "engine" and line["kind"] == "event"]
    runs = [name for name in events if name in ("song_start", "song_end")]
    check(runs == ["song_start", "song_end"] * songs, "runs in the analytics: %s" % runs)
    ads = [i for i, name in enumerate(events) if "ads" in name]
    check(ads, "no ad event in the analytics of the session")
    first_start = events.index("song_start")
    check(all(i > first_start for i in ads), "an ad event came before the first run started")


# The ad network's settings of the ad sessions: every ad comes; no ad network at all; interstitials
# that never load in time and videos that open only after the game's wait for them has run out.
ADS_CONFIGS = {
    "fill": {},
    "fail": {"network": False},
    "timeout": {"interstitial_load_seconds": 1000, "open_seconds": 4, "rewarded_load_seconds": 1},
}


def check_session_money(runs, catalogue):
    """Each run's balance: the price paid for its song, its reward (a tenth more when the score is
    not below the best), four rewards more when the result's video bonus was paid."""
    balance, best, bought = 0, {}, []
    for run in runs:
        check_played(run, run["song"])
        entry = catalogue[run["song"]]
        reward = run["money"] if run["score"] < best.get(run["song"], 0) else int(run["money"] * 1.1)
        if run["windows"]["bonus_videos"]:
            reward *= 5
        price = entry["moneyForOpen"] if entry["typeOpen"] == 1 and run["song"] not in best else 0
        if price:
            bought.append(run["song"])
        check(run["balance_after"] == balance - price + reward,
              "%s: balance %d after, expected %d - %d + %d" % (run["song"], run["balance_after"], balance, price,
                                                               reward))
        balance = run["balance_after"]
        best[run["song"]] = max(best.get(run["song"], 0), run["score"])
    return balance, best, bought


def check_session_summary(session, runs, bought, balance, songs):
    unlocked = len(bought) + sum(run["windows"]["unlocked_by_video"] for run in runs)
    check(session == {"songs_played": songs, "songs_unlocked": unlocked, "balance": balance},
          "session report %r" % session)


def play_session(args, data_dir, url, extra=(), window=False):
    lines = run_json(args, ["--autoplay", "--session", str(args.songs), "--fps", str(args.fps)] + list(extra),
                     data_dir, url, window)
    check(len(lines) == args.songs + 1, "expected %d runs and the session, got %d lines" % (args.songs, len(lines)))
    for line in lines[:-1]:
        print("run: %s" % json.dumps(line))
    return lines[:-1], lines[-1]


def session_test(args):
    """The bot plays the menu: songs in a row, buying and downloading; a second launch shows what was kept."""
    if args.ads:
        return session_ads_test(args)
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = {e["nameFileMp3"]: e for e in json.load(f)["listOnePlateTrackInfo"]}
    with tempfile.TemporaryDirectory(prefix="zs-e2e-", dir=args.tmp) as data_dir:
        with ContentServer(args.server, args.served) as server:
            runs, session = play_session(args, data_dir, server.url)
            check_session_analytics(data_dir, args.songs)
            balance, best, bought = check_session_money(runs, catalogue)
            check_session_summary(session, runs, bought, balance, args.songs)
            check(bought, "no song was bought with money")
            fetched = [s for s in bought if any(l.endswith("-> 200") for l in server.requests_for(s))]
            check(fetched, "no bought song was downloaded: %s" % bought)
            check(balance > runs[0]["balance_after"] - runs[0]["money"], "the balance did not grow")
            shown = run_json(args, ["--frames", "30"], data_dir, server.url)
        check(len(shown) == 1, "the second launch printed %r" % shown)
        check(shown[0]["balance"] == balance, "second launch: balance %r, expected %d" % (shown[0]["balance"], balance))
        kept = {song: v["score"] for song, v in shown[0]["best"].items()}
        check(kept == best, "second launch: best scores %r, expected %r" % (kept, best))
    print("session: %d songs, bought %s, balance %d" % (args.songs, bought, balance))


def check_run_flows(runs, ads):
    """What the session's plan meets in its first three runs, with the ad network as set."""
    w = [run["windows"] for run in runs]
    videos = ads != "fail"
    for i, run in enumerate(runs):
        check(w[i]["results"] == 1 and w[i]["pauses"] >= 1, "run %d: windows %r" % (i, w[i]))
    # Run 0: a fork, its offer watched (no video: declined), a second fork declined; at the result
    # the bonus asked for without network, then with it.
    check(w[0]["continues_watched"] == (1 if videos else 0), "run 0 watched %r" % w[0])
    check(w[0]["continues_declined"] == 1, "run 0 declined %r" % w[0])
    check(runs[0]["forks_hit"] == (2 if videos else 1), "run 0 forks %d" % runs[0]["forks_hit"])
    check(w[0]["no_network_notices"] == 1, "run 0: the bonus without network showed no notice %r" % w[0])
    # Run 1: the no-network notice from a card, the unlock video, a pause that leaves.
    check(w[1]["no_network_notices"] == 1, "run 1: no no-network notice %r" % w[1])
    check(w[1]["unlocked_by_video"] == (1 if videos else 0), "run 1 unlock %r" % w[1])
    check(w[1]["pauses"] == 2 and w[1]["pause_leaves"] == 1, "run 1 pauses %r" % w[1])
    check((runs[1]["song"] == "song07_rice_lanterns") == videos, "run 1 played %s" % runs[1]["song"])
    # Run 2: four offers watched and the last life; without videos the first offer is declined.
    check(runs[2]["forks_hit"] == (5 if videos else 1), "run 2 forks %d" % runs[2]["forks_hit"])
    check(w[2]["continues_watched"] == (4 if videos else 0), "run 2 watched %r" % w[2])
    check(w[2]["bonus_videos"] == (1 if videos else 0) and w[0]["bonus_videos"] == w[2]["bonus_videos"],
          "bonus videos %r %r" % (w[0], w[2]))
    if not videos:
        check(all(x["no_video_notices"] >= 1 for x in w[:3]), "no-video notices %r" % w)


def check_run_ads(run, ads):
    """The ads a run shows and pays: every ask of a video or an interstitial comes on screen when
    the network fills; none without a network; with time-outs only the (late) videos."""
    w = run["windows"]
    videos = w["continues_watched"] + w["bonus_videos"] + w["unlocked_by_video"]
    interstitials = w["continues_declined"] + w["pause_leaves"] + (1 if run["forks_hit"] == 5 else 0)
    shown = {"fill": videos + interstitials, "fail": 0, "timeout": videos}[ads]
    check(run["ads_shown"] == shown, "%s: %d ads shown, expected %d" % (run["song"], run["ads_shown"], shown))
    check(run["rewards_paid"] == videos, "%s: %d rewards paid, expected %d" % (run["song"], run["rewards_paid"],
                                                                              videos))


def window_session_test(args):
    """The session in the window under Xvfb, paced like a player's, with short ads the bot closes
    itself once they have run: the first two runs of the plan, their flows and their money."""
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = {e["nameFileMp3"]: e for e in json.load(f)["listOnePlateTrackInfo"]}
    with tempfile.TemporaryDirectory(prefix="zs-e2e-", dir=args.tmp) as data_dir:
        config = os.path.join(data_dir, "ads.json")
        with open(config, "w", encoding="utf-8") as f:
            json.dump({"rewarded_seconds": 2, "interstitial_seconds": 1, "close_button_seconds": 1}, f)
        with ContentServer(args.server, args.served) as server:
            runs, session = play_session(args, data_dir, server.url, ["--ads-config", config], window=True)
        balance, _, bought = check_session_money(runs, catalogue)
    check_session_summary(session, runs, bought, balance, args.songs)
    w = [run["windows"] for run in runs]
    check(w[0]["continues_watched"] == 1 and w[0]["continues_declined"] == 1 and w[0]["bonus_videos"] == 1,
          "run 0 in the window: %r" % w[0])
    check(w[1]["unlocked_by_video"] == 1 and w[1]["pause_leaves"] == 1, "run 1 in the window: %r" % w[1])
    for run in runs:
        check_run_ads(run, "fill")
    print("window session: %d songs, balance %d" % (args.songs, balance))


def session_ads_test(args):
    """The window and ad flows of a session's plan with the ad network filling, failing or timing
    out: the session ends, every run reaches its result, ads and money as the network allows."""
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = {e["nameFileMp3"]: e for e in json.load(f)["listOnePlateTrackInfo"]}
    check(args.songs >= 3, "the plan's flows take three songs")
    with tempfile.TemporaryDirectory(prefix="zs-e2e-", dir=args.tmp) as data_dir:
        config = os.path.join(data_dir, "ads.json")
        with open(config, "w", encoding="utf-8") as f:
            json.dump(ADS_CONFIGS[args.ads], f)
        with ContentServer(args.server, args.served) as server:
            runs, session = play_session(args, data_dir, server.url, ["--ads-config", config])
        balance, _, bought = check_session_money(runs, catalogue)
    check_session_summary(session, runs, bought, balance, args.songs)
    check_run_flows(runs, args.ads)
    for run in runs:
        check_run_ads(run, args.ads)
    print("session with ads %s: %d songs, %d ads, %d rewards, balance %d" % (
        args.ads, args.songs, sum(r["ads_shown"] for r in runs), sum(r["rewards_paid"] for r in runs), balance))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=("song", "beat", "signal", "session", "window-session"))
    parser.add_argument("--game", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--served", required=True, help="the folder the content server offers")
    parser.add_argument("--timing", required=True, help="the jsonTracks timing file")
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--song", default="")
    parser.add_argument("--songs", type=int, default=6)
    parser.add_argument("--fps", type=int, default=60)
    parser.add_argument("--ads", choices=sorted(ADS_CONFIGS), default="", help="session: the ad network's setting")
    parser.add_argument("--tmp", default=None)
    parser.add_argument("--xvfb", default="xvfb-run", help="window-session: the X server wrapper")
    args = parser.parse_args()
    if args.tmp:
        os.makedirs(args.tmp, exist_ok=True)
    try:
        modes = {"song": song_test, "beat": beat_test, "signal": signal_test, "session": session_test,
                 "window-session": window_session_test}
        modes[args.mode](args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())

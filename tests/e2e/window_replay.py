#!/usr/bin/env python3
"""A run played by hand in the real window under Xvfb (xdotool clicks to start and drags the
plate), recorded, then replayed headless: the replay must print the window's report to the last
digit.

  window_replay.py --game BINARY --tmp FOLDER
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SONG = "song01_sunny_toast"
RUN_SECONDS = 300


def last_report(text):
    lines = [line for line in text.splitlines() if line.startswith("{")]
    return lines[-1] if lines else ""


def record(game, folder):
    """Plays by hand in a window; returns the recording's path and the printed report."""
    data, recording = os.path.join(folder, "data"), os.path.join(folder, "run.rec")
    report, log = os.path.join(folder, "window.txt"), os.path.join(folder, "window.log")
    os.makedirs(data)
    command = ["xvfb-run", "-a", "-s", "-screen 0 720x1100x24", "bash", os.path.join(HERE, "window-record.sh"),
               game, data, SONG, recording, report, log]
    for _ in range(3):
        run = subprocess.run(command, capture_output=True, text=True, timeout=RUN_SECONDS)
        # Two X servers started at the same moment can pick the same display number: try again.
        if run.returncode == 0 or "Xvfb failed to start" not in run.stderr:
            break
    with open(log, encoding="utf-8", errors="replace") as f:
        logged = f.read()
    assert run.returncode == 0, "the window run failed: %s\n%s" % (run.stderr, logged[-3000:])
    with open(report, encoding="utf-8") as f:
        return recording, last_report(f.read())


def check_recording(recording):
    with open(recording, encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = json.loads(lines[0])
    assert header["window"] is True and header["player"] == "hand" and header["gated_loads"] is True, header
    tokens = [t for line in lines[1:-1] for t in line.split()]
    assert any(t.startswith("b0") for t in tokens), "no mouse press was recorded"
    assert sum(t.startswith("m") for t in tokens) > 20, "the drags were not recorded"
    # The song decoded on the loader's thread: the frame that saw it done is kept.
    assert any(t.startswith("L") for t in tokens), "no song load was recorded"
    # The window's own frame times and real time, not a fixed step.
    assert len({t for t in tokens if t.startswith("d")}) > 5, "the frame times did not vary"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--tmp", default=None)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zs-window-replay-", dir=args.tmp) as folder:
        recording, shown = record(args.game, folder)
        report = json.loads(shown)
        assert report["stopped"] is True and report["pieces"] > 0, "the song did not start: %s" % shown
        check_recording(recording)
        replay = subprocess.run([args.game, "--replay", recording, "--report", "json"], capture_output=True,
                                text=True, timeout=RUN_SECONDS)
        assert replay.returncode == 0, "the replay failed: %s%s" % (replay.stdout[-2000:], replay.stderr[-2000:])
        replayed = last_report(replay.stdout)
        assert replayed == shown, "the replay's report differs:\nwindow %s\nreplay %s" % (shown, replayed)
        print("window and replay: %s" % shown)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Headless runs over broken content: each must refuse at once with its reason, a report that
says "finished": false, and a non-zero exit; none may run to the time limit.

  broken_content.py --game ZESTROLLA --content DIR --generated DIR --song ID --tmp DIR
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

RUN_SECONDS = 300
MAX_SIM_SECONDS = 40.0  # the song list loads, then the refusal comes at once

NO_TIMING = "has no usable timing record"


def edit_track(song, change):
    def edit(content, generated):
        path = os.path.join(generated, "jsonTracks.txt")
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        tracks = doc["listJsonTrack"]
        doc["listJsonTrack"] = [t for t in tracks if t["name"] != song] + [
            change(t) for t in tracks if t["name"] == song and change(t) is not None]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f)
    return edit


def with_lists(times_change):
    def change(track):
        track = dict(track)
        times, gaps = list(track["listTimeAppearFromLibraryQuorvex"]), list(track["listDeltaTimeAppearFromLibraryQuorvex"])
        track["listTimeAppearFromLibraryQuorvex"], track["listDeltaTimeAppearFromLibraryQuorvex"] = times_change(times, gaps)
        return track
    return change


def write(relative, text, where="content"):
    def edit(content, generated):
        with open(os.path.join(content if where == "content" else generated, relative), "w", encoding="utf-8") as f:
            f.write(text)
    return edit


def remove_audio(song):
    def edit(content, generated):
        os.remove(os.path.join(generated, "TrackInBuild", song + ".mp3"))
    return edit


def cases(song):
    return [
        ("no timing record", edit_track(song, lambda t: None), NO_TIMING),
        ("no notes", edit_track(song, with_lists(lambda t, g: ([], []))), NO_TIMING),
        ("broken timing file", write("jsonTracks.txt", "{not json", "generated"), NO_TIMING),
        ("empty timing file", write("jsonTracks.txt", "", "generated"), NO_TIMING),
        ("lists differ in length", edit_track(song, with_lists(lambda t, g: (t, g[:-1]))), NO_TIMING),
        ("unsorted times", edit_track(song, with_lists(lambda t, g: (t[1:2] + t[:1] + t[2:], g))), NO_TIMING),
        ("a note at 1e30 s", edit_track(song, with_lists(lambda t, g: (t + [1e30], g + [1.0]))), NO_TIMING),
        ("100,000 notes", edit_track(song, with_lists(lambda t, g: ([1.0 + i * 0.001 for i in range(100000)],
                                                                     [0.001] * 100000))), NO_TIMING),
        ("notes past the end of the audio", edit_track(song, with_lists(lambda t, g: (t + [t[-1] + 900.0], g + [900.0]))),
         "its audio lasts"),
        ("theme file that does not parse", write("themes.json", "{\"listFoodInfoInTypeTheme\": ["), "has no food"),
        ("built-in audio missing", remove_audio(song), "is unavailable: no audio was delivered"),
    ]


def prepare(args, root, edit):
    content, generated = os.path.join(root, "content"), os.path.join(root, "generated")
    shutil.copytree(args.content, content)
    os.makedirs(os.path.join(generated, "TrackInBuild"))
    shutil.copy(os.path.join(args.generated, "jsonTracks.txt"), generated)
    songs = os.path.abspath(os.path.join(args.generated, "TrackInBuild"))
    for name in os.listdir(songs):
        if name.endswith(".mp3"):
            os.symlink(os.path.join(songs, name), os.path.join(generated, "TrackInBuild", name))
    shutil.copytree(os.path.join(args.generated, "Resources"), os.path.join(generated, "Resources"), symlinks=True)
    edit(content, generated)
    return content, generated


def run_case(args, name, edit, reason):
    with tempfile.TemporaryDirectory(prefix="zs-broken-", dir=args.tmp) as root:
        content, generated = prepare(args, root, edit)
        data = os.path.join(root, "data")
        os.makedirs(data)
        cmd = [args.game, "--headless", "--autoplay", "--song", args.song, "--report", "json", "--data-dir", data,
               "--content-dir", content, "--content-url", "http://127.0.0.1:9/zestrolla/"]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", ZS_GENERATED_DIR=generated)
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=RUN_SECONDS, env=env)
    reports = [line for line in done.stdout.splitlines() if line.startswith("{")]
    problems = []
    if done.returncode == 0:
        problems.append("exit status 0")
    if len(reports) != 1:
        return ["no single JSON report: %r" % done.stdout]
    report = json.loads(reports[0])
    if report.get("finished") is not False:
        problems.append("finished is %r" % report.get("finished"))
    if reason not in report.get("error", ""):
        problems.append("reason %r, expected it to say %r" % (report.get("error"), reason))
    if report.get("sim_seconds", 0) > MAX_SIM_SECONDS:
        problems.append("ran %.1f s before it gave up" % report["sim_seconds"])
    print("%s: exit %d, %s" % (name, done.returncode, reports[0]))
    if problems:
        print("\n".join(done.stderr.strip().splitlines()[-10:]), file=sys.stderr)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name in ("--game", "--content", "--generated", "--song", "--tmp"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    os.makedirs(args.tmp, exist_ok=True)
    failed = False
    for name, edit, reason in cases(args.song):
        for problem in run_case(args, name, edit, reason):
            print("FAILED %s: %s" % (name, problem), file=sys.stderr)
            failed = True
    print("FAILED" if failed else "ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

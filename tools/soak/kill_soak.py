#!/usr/bin/env python3
"""Kill soak over the mail, roulette and plunder paths of the executable.

Each round plays a fresh data folder headless, kills the game (SIGKILL) at a random moment around
the path under test, starts it again on the same folder and checks what the database holds:

- no acknowledged save is lost: the resumed player is never older than the last "saved at" line,
  and a resumed player with the same stamp is the same save;
- mail: a public mail of 300,000,000 silver posted with idlerpg-admin while the game plays is paid
  once if it was taken, never twice, and never comes back once taken;
- roulette: a spin (--result roulette) that the resumed save holds as spent holds its prize;
- plunder: a collection of a million bronze (--result plunder) is in the save once, neither lost
  nor doubled.

It prints one line per round and the totals at the end (and writes them as JSON with --json).
Not a test: it runs for minutes, on a machine's own timing.
"""

import argparse
import json
import os
import queue
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

CONFIG = {"report_saves": True, "time": {"hosts": ["127.0.0.1"]}}
MAIL_SILVER = 300_000_000
MAIL_INDEX = 6
SILVER = 5
GEM = 1
KEY_KINDS = {12, 13, 14, 15}

SAVED = re.compile(
    r"with (?P<gold>[\d.]+) gold, (?P<gems>\d+) gems, (?P<keys>\d+) keys, (?P<spins>-?\d+) roulette spins "
    r"and (?P<purchases>\d+) purchases \(saved (?P<date>[^)]+)\)")
PLUNDER = re.compile(r"\(plunder (?P<bronze>[\d.]+) bronze, (?P<piled>[\d.]+) piled\)")
PRIZE = re.compile(r"result produced: roulette, prize (?P<value>\d+) of kind (?P<kind>\d+)")


class Game:
    """The executable as a child whose output lines are read while it runs."""

    def __init__(self, args):
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def line(self, seconds):
        try:
            return self.lines.get(timeout=seconds)
        except queue.Empty:
            return ""

    def kill(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()
        rest = []
        while True:
            try:
                item = self.lines.get(timeout=2)
            except queue.Empty:
                break
            if item is None:
                break
            rest.append(item)
        return rest


def described(line):
    m = SAVED.search(line)
    if not m:
        return None
    d = {k: m.group(k) for k in ("date",)}
    for k in ("gems", "keys", "spins", "purchases"):
        d[k] = int(m.group(k))
    d["gold"] = float(m.group("gold"))
    p = PLUNDER.search(line)
    d["bronze"] = float(p.group("bronze")) + float(p.group("piled")) if p else -1
    d["text"] = line[line.find("stage "):]
    return d


def stored(folder):
    """The player's stored save, read from the database of a folder no game plays on."""
    db = sqlite3.connect(os.path.join(folder, "cloud.db"))
    try:
        row = db.execute("SELECT body FROM documents WHERE collection = 'User'").fetchone()
    finally:
        db.close()
    return json.loads(row[0]) if row else None


class Soak:
    def __init__(self, opts):
        self.opts = opts
        self.random = random.Random(opts.seed)
        self.totals = {
            "rounds": 0, "kills": 0, "restarts": 0, "acknowledged_saves": 0, "acknowledged_saves_lost": 0,
            "same_stamp_other_save": 0, "lost_players": 0,
            "mail_rounds": 0, "mails_taken": 0, "mails_lost": 0, "mails_paid_twice": 0, "mails_came_back": 0,
            "roulette_rounds": 0, "spins_spent_at_restart": 0, "spin_prizes_lost": 0,
            "plunder_rounds": 0, "collections_lost": 0, "collections_doubled": 0,
        }

    def args(self, folder, config, extra=()):
        return [self.opts.exe, "--headless", "--minutes", "600", "--data-dir", folder, "--assets", self.opts.assets,
                "--config", config, *extra]

    def first_after_boot(self, game):
        deadline = time.time() + 60
        while time.time() < deadline:
            line = game.line(deadline - time.time())
            if line is None:
                return None
            if line.startswith("resumed the saved player at ") or line == "new player":
                return line
        return None

    # ---- one round -------------------------------------------------------------------------------

    def post_mail(self, folder, config):
        """A first run makes the player; the mail is posted while it plays and fetched at the next start."""
        game = Game(self.args(folder, config))
        while True:
            line = game.line(30)
            if not line:
                raise SystemExit("the first run of a mail round did not save")
            if line.startswith("saved at "):
                break
        post = subprocess.run([self.opts.admin, "--data-dir", folder, "mail", "--index", str(MAIL_INDEX), "--title",
                               "136", "--reward", str(SILVER), "--amount", str(MAIL_SILVER)],
                              capture_output=True, text=True)
        if post.returncode != 0:
            raise SystemExit("idlerpg-admin: " + post.stderr.strip())
        game.kill()

    @staticmethod
    def mail_taken_now(folder):
        try:
            db = sqlite3.connect(f"file:{os.path.join(folder, 'cloud.db')}?mode=ro", uri=True, timeout=1)
            try:
                row = db.execute("SELECT json_extract(body, '$.PublicMesssageIndex'),"
                                 f" json_type(body, '$.PrivateMessageDic.\"{MAIL_INDEX}\"')"
                                 " FROM documents WHERE collection = 'User'").fetchone()
            finally:
                db.close()
        except sqlite3.Error:
            return False
        return bool(row) and (row[0] or 0) >= MAIL_INDEX and row[1] is None

    def round(self, number, path):
        work = tempfile.mkdtemp(prefix="soak-")
        folder = os.path.join(work, "game")
        config = os.path.join(work, "config.json")
        with open(config, "w") as f:
            json.dump(CONFIG, f)
        if path == "mail":
            self.post_mail(folder, config)
        extra = {"roulette": ["--result", "roulette"], "plunder": ["--result", "plunder"]}.get(path, [])
        game = Game(self.args(folder, config, extra))
        acknowledged = None
        before_spin = None
        prize = None
        under_way = False
        # The plunder preview makes its pile in memory only: a kill before the next save leaves a
        # save that never held it, so those kills come after at least one save.
        saves_after = self.random.randint(1 if path == "plunder" else 0, 3)
        seen_after = 0
        deadline = time.time() + 90
        # Play until the path is under way (the mail taken, the spin or the collection produced), then
        # a random number of acknowledged saves and a few milliseconds more, and kill.
        while time.time() < deadline:
            line = game.line(0.005 if path == "mail" else 30)
            if line is None:
                break
            d = described(line) if line.startswith("saved at ") else None
            if d:
                acknowledged = d
                if under_way:
                    seen_after += 1
                elif path == "roulette":
                    before_spin = d
            m = PRIZE.match(line or "")
            if m:
                prize = (int(m.group("kind")), int(m.group("value")))
                under_way = True
            if line and line.startswith("result produced: plunder"):
                under_way = True
            if path == "mail" and not under_way and self.mail_taken_now(folder):
                under_way = True
                saves_after = 0
            if under_way and seen_after >= saves_after:
                break
        time.sleep(self.random.uniform(0, 0.04))
        for line in game.kill():
            d = described(line) if line.startswith("saved at ") else None
            if d:
                acknowledged = d
        self.totals["kills"] += 1
        if acknowledged:
            self.totals["acknowledged_saves"] += 1
        at_kill = stored(folder)

        # The restart: who plays, then a few saves, then the end of the round.
        again = Game(self.args(folder, config))
        first = self.first_after_boot(again)
        self.totals["restarts"] += 1
        verdict = []
        resumed = described(first) if first and first.startswith("resumed") else None
        if first is None:
            verdict.append("restart did not boot")
        elif resumed is None:
            if acknowledged:
                self.totals["lost_players"] += 1
                verdict.append("LOST PLAYER")
        elif acknowledged:
            if resumed["date"] < acknowledged["date"]:
                self.totals["acknowledged_saves_lost"] += 1
                verdict.append("OLDER THAN ACKNOWLEDGED")
            elif resumed["date"] == acknowledged["date"] and resumed["text"] != acknowledged["text"]:
                self.totals["same_stamp_other_save"] += 1
                verdict.append("SAME STAMP, OTHER SAVE")
        saves = 0
        end = time.time() + 60
        while saves < 3 and time.time() < end:
            line = again.line(30)
            if not line:
                break
            if line.startswith("saved at "):
                saves += 1
        again.kill()
        self.totals["kills"] += 1
        after = stored(folder)

        if path == "mail":
            self.totals["mail_rounds"] += 1
            verdict += self.check_mail(at_kill, after)
        elif path == "roulette" and resumed and before_spin and prize:
            self.totals["roulette_rounds"] += 1
            verdict += self.check_roulette(before_spin, resumed, prize)
        elif path == "plunder" and resumed and under_way:
            self.totals["plunder_rounds"] += 1
            verdict += self.check_plunder(resumed)
        elif path != "mail":
            verdict.append("path not reached")
        self.totals["rounds"] += 1
        print(f"round {number} {path}: {'; '.join(verdict) if verdict else 'held'}", flush=True)
        if not self.opts.keep:
            subprocess.run(["rm", "-rf", work])

    # ---- the paths -------------------------------------------------------------------------------

    @staticmethod
    def mail_state(doc):
        if doc is None:
            return None, 0
        fetched = doc.get("PublicMesssageIndex", 0) >= MAIL_INDEX
        present = str(MAIL_INDEX) in doc.get("PrivateMessageDic", {})
        taken = fetched and not present
        paid = round(doc.get("TreasureSilver", 0) / MAIL_SILVER)
        return taken, paid

    def check_mail(self, at_kill, after):
        verdict = []
        taken_at_kill, _ = self.mail_state(at_kill)
        taken, paid = self.mail_state(after)
        if taken:
            self.totals["mails_taken"] += 1
        if taken and paid == 0:
            self.totals["mails_lost"] += 1
            verdict.append("MAIL TAKEN, NOT PAID")
        if paid > 1:
            self.totals["mails_paid_twice"] += 1
            verdict.append(f"MAIL PAID {paid} TIMES")
        if taken_at_kill and not taken and after is not None and str(MAIL_INDEX) in after.get("PrivateMessageDic", {}):
            self.totals["mails_came_back"] += 1
            verdict.append("MAIL CAME BACK")
        if not taken and paid > 0:
            verdict.append("MAIL PAID, NOT TAKEN")
            self.totals["mails_paid_twice"] += 1
        return verdict

    def check_roulette(self, before, resumed, prize):
        kind, value = prize
        if resumed["spins"] != before["spins"] - 1:
            return []
        self.totals["spins_spent_at_restart"] += 1
        held = resumed["gems"] if kind == GEM else resumed["keys"]
        had = before["gems"] if kind == GEM else before["keys"]
        if held < had + value:
            self.totals["spin_prizes_lost"] += 1
            return [f"SPIN SPENT, PRIZE {value} OF KIND {kind} MISSING ({had} -> {held})"]
        return []

    def check_plunder(self, resumed):
        bronze = resumed["bronze"]
        if bronze < 5e5:
            self.totals["collections_lost"] += 1
            return [f"COLLECTION LOST ({bronze:.0f} bronze)"]
        if bronze >= 1.5e6:
            self.totals["collections_doubled"] += 1
            return [f"COLLECTION DOUBLED ({bronze:.0f} bronze)"]
        return []


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(root, "build", "idlerpg"))
    parser.add_argument("--admin", default=os.path.join(root, "build", "idlerpg-admin"))
    parser.add_argument("--assets", default=os.path.join(root, "assets"))
    parser.add_argument("--rounds", type=int, default=30, help="rounds per path")
    parser.add_argument("--paths", default="mail,roulette,plunder")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--json", help="write the totals here")
    parser.add_argument("--keep", action="store_true", help="keep the data folders")
    opts = parser.parse_args()
    if opts.seed is None:
        opts.seed = random.randrange(1 << 30)
    print(f"seed {opts.seed}", flush=True)
    soak = Soak(opts)
    paths = opts.paths.split(",")
    for number in range(opts.rounds * len(paths)):
        soak.round(number, paths[number % len(paths)])
    print(json.dumps(soak.totals, indent=2))
    if opts.json:
        with open(opts.json, "w") as f:
            json.dump(soak.totals, f, indent=2)
    t = soak.totals
    failed = t["acknowledged_saves_lost"] + t["same_stamp_other_save"] + t["lost_players"] + t["mails_lost"] + \
        t["mails_paid_twice"] + t["mails_came_back"] + t["spin_prizes_lost"] + t["collections_lost"] + \
        t["collections_doubled"]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

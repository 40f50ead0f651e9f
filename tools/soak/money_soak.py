#!/usr/bin/env python3
"""Kill soak over the paths where money and rewards move: store purchases, the premium pass, the
welcome coupon and the account link. Each round plays the executable on a data folder, kills it
with SIGKILL at a random moment around the path, starts it again on the same folder and checks,
from its lines and from the database:

- no acknowledged save is lost (a resumed state is never older than the last "saved at");
- every paid purchase is granted exactly once (the save's count matches the ledger's paid rows);
- a coupon whose claim is recorded pays its reward exactly once;
- after a link, killed anywhere, the player has what the guest paid for, in the save it plays.

Usage: tools/soak/money_soak.py --exe build/idlerpg --assets assets [--rounds 40] [--seed 1]
"""

import argparse
import json
import os
import queue
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

CONFIG = {"report_saves": True, "time": {"hosts": ["127.0.0.1"]}}
# Every save write of the run fails: what the run grants never reaches the save before the kill.
FAILING = dict(CONFIG, store={"set": {"fail": "faulted"}, "update": {"fail": "faulted"}})
BOOT_PREFIXES = ("scene ", "title: ", "start-up: ", "opening: ")
COUPON_GEMS = 300
PASS = "seasonpass_premium_01"


class Game:
    """The executable with its output read line by line on a thread."""

    def __init__(self, exe, assets, folder, extra, failing=False):
        config = os.path.join(os.path.dirname(folder), "failing.json" if failing else "config.json")
        with open(config, "w") as f:
            json.dump(FAILING if failing else CONFIG, f)
        args = [exe, "--headless", "--minutes", "600", "--data-dir", folder, "--assets", assets,
                "--config", config] + extra
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        self.said = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def line(self, timeout=30.0):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            return None
        if line is not None:
            self.said.append(line)
        return line

    def first_after_boot(self):
        line = self.line()
        while line is not None and line.startswith(BOOT_PREFIXES):
            line = self.line()
        return line

    def drain(self, seconds):
        """Lines that come within `seconds`."""
        end = time.monotonic() + seconds
        got = []
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return got
            line = self.line(left)
            if line is None:
                return got
            got.append(line)

    def kill(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()
        # What was printed before the kill is read too.
        while True:
            try:
                line = self.lines.get(timeout=2.0)
            except queue.Empty:
                break
            if line is None:
                break
            self.said.append(line)


def saved_date(line, prefix):
    if not line.startswith(prefix) or "(saved " not in line:
        return None
    return line[line.index("(saved ") + 7:]


def acknowledge(line, acknowledged):
    """The last acknowledged save (date, line) after `line`."""
    date = saved_date(line, "saved at ")
    return (date, line) if date else acknowledged


def field(line, before, after):
    """The number between the last `before` and `after` of a describing line."""
    end = line.find(after)
    start = line.rfind(before, 0, end)
    if end < 0 or start < 0:
        return None
    return float(line[start + len(before):end])


def gems_of(line):
    return field(line, " gold, ", " gems, ")


def purchases_of(line):
    return field(line, " roulette spins and ", " purchases (saved ")


class Db:
    def __init__(self, folder):
        self.path = os.path.join(folder, "cloud.db")

    def query(self, sql, args=()):
        con = sqlite3.connect(self.path)
        try:
            return con.execute(sql, args).fetchall()
        finally:
            con.close()

    def document(self, uid):
        rows = self.query("SELECT body FROM documents WHERE collection = 'User' AND id = ?", (uid,))
        return json.loads(rows[0][0]) if rows else None

    def session(self, folder):
        with open(os.path.join(folder, "session.json")) as f:
            return json.load(f)["uid"]


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = tempfile.mkdtemp(prefix="money-soak-")
        self.figures = {
            "kills": 0, "kills of the checking restarts": 0, "restarts": 0, "rounds whose writes failed": 0, "acknowledged saves lost": 0, "equal stamps, newer content": 0,
            "paid purchases": 0, "paid purchases granted once": 0, "granted twice or lost": 0,
            "coupon claims recorded before a kill": 0, "coupon rewards paid once": 0,
            "coupon rewards lost": 0, "coupon rewards doubled": 0,
            "passes bought": 0, "passes counted once": 0,
            "links": 0, "links killed": 0, "links ended by themselves": 0,
            "link: player kept what the guest paid for": 0, "link: what was paid for lost": 0,
            "link: saves after its start, the guest plays on": 0,
        }
        self.outcomes = {}
        self.failures = []

    def game(self, folder, extra=(), failing=False):
        return Game(self.args.exe, self.args.assets, folder, list(extra), failing)

    def kill_delay(self):
        """Milliseconds from a path's line to the kill: at once half the time (the grant's own
        write is on its way), else within the next few writes."""
        return 0.0 if self.rng.random() < 0.5 else self.rng.uniform(0, 60)

    def fail(self, what):
        self.failures.append(what)
        print("  FAULT:", what, flush=True)

    # ---- the restart every round ends with -----------------------------------------------------

    def restart(self, folder, acknowledged, saves=2):
        """Starts again, checks the resumed line against the last acknowledged save, lets the start
        write `saves` saves and kills it. The resumed line."""
        game = self.game(folder)
        first = game.first_after_boot()
        self.figures["restarts"] += 1
        if first is None:
            self.fail(f"{folder}: the restart printed nothing")
            game.kill()
            return None, None
        resumed = saved_date(first, "resumed the saved player at ")
        if resumed is None:
            if acknowledged is not None:
                self.fail(f"{folder}: a saved player was lost: {first}")
                self.figures["acknowledged saves lost"] += 1
            game.kill()
            return first, None
        if acknowledged is not None:
            if resumed < acknowledged[0]:
                self.figures["acknowledged saves lost"] += 1
                self.fail(f"{folder}: resumed {first} is older than acknowledged {acknowledged[1]}")
            elif resumed == acknowledged[0] and first[len("resumed the saved player at "):] != \
                    acknowledged[1][len("saved at "):]:
                self.figures["equal stamps, newer content"] += 1
        last = None
        seen = 0
        while seen < saves:
            line = game.line()
            if line is None:
                break
            if saved_date(line, "saved at "):
                last = line
                seen += 1
        game.kill()
        self.figures["kills of the checking restarts"] += 1
        return first, last

    def run_until_killed(self, folder, extra, trigger, delay_ms, failing=False):
        """Plays with `extra` until `trigger` is printed, then kills `delay_ms` later. The last
        acknowledged save (date, line) and whether the trigger came."""
        game = self.game(folder, extra, failing)
        acknowledged = None
        came = False
        while True:
            line = game.line()
            if line is None:
                break
            acknowledged = acknowledge(line, acknowledged)
            if line == trigger or line.startswith(trigger):
                came = True
                break
        if came:
            for line in game.drain(delay_ms / 1000.0):
                acknowledged = acknowledge(line, acknowledged)
        game.kill()
        self.figures["kills"] += 1
        for line in game.said:
            acknowledged = acknowledge(line, acknowledged)
        return acknowledged, came

    def first_save(self, folder, extra=()):
        """A run that plays until its first acknowledged save, then is killed."""
        game = self.game(folder, extra)
        acknowledged = None
        while acknowledged is None:
            line = game.line()
            if line is None:
                break
            acknowledged = acknowledge(line, acknowledged)
        game.kill()
        self.figures["kills"] += 1
        return acknowledged

    # ---- rounds ---------------------------------------------------------------------------------

    def round_purchase(self, folder):
        failing = self.rng.random() < 0.25
        self.figures["rounds whose writes failed"] += failing
        if not os.path.exists(os.path.join(folder, "cloud.db")):
            self.first_save(folder)
        acknowledged, came = self.run_until_killed(folder, ["--result", "purchase"], "result produced: purchase",
                                                   self.kill_delay(), failing)
        db = Db(folder)
        uid = db.session(folder)
        paid = db.query("SELECT count(*) FROM payments WHERE uid = ? AND product = 'gems_01'"
                        " AND state IN ('paid', 'acknowledged')", (uid,))[0][0]
        first, _ = self.restart(folder, acknowledged)
        if first is None or purchases_of(first) is None:
            return
        self.figures["paid purchases"] = max(self.figures["paid purchases"], paid)
        document = db.document(uid) or {}
        counted = document.get("PurchasingState", {}).get("gems_01", 0)
        print(f"  writes failed {failing}, gem packs paid {paid}, counted {counted}", flush=True)
        if counted == paid:
            self.figures["paid purchases granted once"] = paid
        else:
            self.figures["granted twice or lost"] += 1
            self.fail(f"{folder}: {paid} paid gem packs in the ledger, {counted} in the save")

    def round_pass(self, folder):
        failing = self.rng.random() < 0.25
        self.figures["rounds whose writes failed"] += failing
        if not os.path.exists(os.path.join(folder, "cloud.db")):
            self.first_save(folder)
        acknowledged, came = self.run_until_killed(folder, ["--result", "pass"], "result produced: pass",
                                                   self.kill_delay(), failing)
        db = Db(folder)
        uid = db.session(folder)
        paid = db.query("SELECT count(*) FROM payments WHERE uid = ? AND product = ?"
                        " AND state IN ('paid', 'acknowledged')", (uid, PASS))[0][0]
        self.restart(folder, acknowledged)
        document = db.document(uid) or {}
        counted = document.get("PurchasingState", {}).get(PASS, 0)
        premium = document.get("IsPremiumPass", False)
        print(f"  writes failed {failing}, pass paid {paid}, counted {counted}, premium {premium}", flush=True)
        if paid:
            self.figures["passes bought"] += 1
        if counted == paid and bool(premium) == bool(paid):
            if paid:
                self.figures["passes counted once"] += 1
        else:
            self.fail(f"{folder}: pass paid {paid} times, counted {counted}, premium {premium}")

    def round_coupon(self, folder):
        failing = self.rng.random() < 0.25
        self.figures["rounds whose writes failed"] += failing
        if not os.path.exists(os.path.join(folder, "cloud.db")):
            self.first_save(folder)
        acknowledged, came = self.run_until_killed(folder, ["--result", "coupon"], "result produced: coupon",
                                                   self.kill_delay(), failing)
        db = Db(folder)
        uid = db.session(folder)
        claimed = db.query("SELECT count(*) FROM coupon_claims WHERE uid = ? AND coupon = 1", (uid,))[0][0]
        before = db.document(uid) or {}
        had = 1 in before.get("UsedCoupon", [])
        first, _ = self.restart(folder, acknowledged)
        if not claimed or first is None or gems_of(first) is None:
            print(f"  no claim before the kill (trigger seen {came})", flush=True)
            return
        self.figures["coupon claims recorded before a kill"] += 1
        expected = before.get("Gem", 0) + (0 if had else COUPON_GEMS)
        got = gems_of(first)
        after = db.document(uid) or {}
        used = after.get("UsedCoupon", []).count(1)
        print(f"  writes failed {failing}, in the save at the kill {had}, gems {got} for {expected}", flush=True)
        if got == expected and used == 1:
            self.figures["coupon rewards paid once"] += 1
        elif got < expected or used == 0:
            self.figures["coupon rewards lost"] += 1
            self.fail(f"{folder}: coupon claimed, gems {got} for {expected}, used {used}")
        else:
            self.figures["coupon rewards doubled"] += 1
            self.fail(f"{folder}: coupon claimed, gems {got} for {expected}, used {used}")

    def round_link(self, folder):
        answer = self.rng.choice(["keep", "load", "cancel", "leave"])
        self.figures["links"] += 1
        # The game-services account plays first on this device and saves.
        account_ack = self.first_save(folder, ["--sign-in", "game-services"])
        db = Db(folder)
        account = db.session(folder)
        os.remove(os.path.join(folder, "session.json"))
        # Then a guest, who buys the premium pass and saves it.
        guest_game = self.game(folder, ["--result", "pass"])
        guest_ack = None
        bought = False
        saves_after = 0
        while saves_after < 2:
            line = guest_game.line()
            if line is None:
                break
            if line == "result produced: pass":
                bought = True
            if saved_date(line, "saved at "):
                guest_ack = acknowledge(line, guest_ack)
                saves_after += 1 if bought else 0
        guest_game.kill()
        self.figures["kills"] += 1
        guest = db.session(folder)
        if guest == account or not bought:
            self.fail(f"{folder}: no guest with a pass to link")
            return
        # The link, killed at a random moment after it starts, or left to end.
        # Killed within the sign-in and the read, about the choice and the write, or not at all.
        delay = self.rng.choice([self.rng.uniform(0, 300), self.rng.uniform(300, 3000), None])
        game = self.game(folder, ["--link-account", answer])
        started = False
        while True:
            line = game.line()
            if line is None:
                break
            guest_ack = acknowledge(line, guest_ack)
            if line.startswith("account link: started"):
                started = True
                break
        if started and delay is None:
            # To its end: a loaded save ends the run by itself; otherwise a moment of play after.
            while True:
                line = game.line()
                if line is None:
                    break
                if line.startswith("account link: ended"):
                    game.drain(0.5)
                    break
        elif started:
            game.drain(delay / 1000.0)
        if game.proc.poll() is not None:
            self.figures["links ended by themselves"] += 1
        else:
            self.figures["links killed"] += 1
        game.kill()
        self.figures["kills"] += 1
        # The saves acknowledged once the link started go to the guest's document (what it played
        # before the link) or, kept, to the account's.
        last_ack = guest_ack
        seen = False
        for line in game.said:
            seen = seen or line.startswith("account link: started")
            if seen:
                last_ack = acknowledge(line, last_ack)
        now = db.session(folder)
        moved = now == account
        key = f"{answer}: " + ("goes on as the account" if moved else "the guest plays on")
        print(f"  {key} (killed after {'its end' if delay is None else f'{delay:.0f} ms'})", flush=True)
        self.outcomes[key] = self.outcomes.get(key, 0) + 1
        # Whose save is loaded decides which acknowledged save it must not be older than.
        if moved:
            acknowledged = account_ack if answer == "load" else last_ack
        else:
            acknowledged = guest_ack
            if last_ack is not guest_ack:
                self.figures["link: saves after its start, the guest plays on"] += 1
        self.restart(folder, acknowledged)
        now = db.session(folder)
        document = db.document(now) or {}
        owner = db.query("SELECT uid FROM payments WHERE product = ? AND state IN ('paid', 'acknowledged')",
                         (PASS,))
        has = document.get("PurchasingState", {}).get(PASS, 0) == 1 and document.get("IsPremiumPass", False)
        if has and len(owner) == 1 and owner[0][0] == now:
            self.figures["link: player kept what the guest paid for"] += 1
        else:
            self.figures["link: what was paid for lost"] += 1
            self.fail(f"{folder}: after '{answer}' the player {now} has the pass: {has}; its payment: {owner}")

    # ---- the soak -------------------------------------------------------------------------------

    def run(self):
        kinds = ["purchase", "pass", "coupon", "link"]
        shared = {}
        for n in range(self.args.rounds):
            kind = kinds[n % len(kinds)] if self.args.kind == "all" else self.args.kind
            # Purchases go on in one folder; the others need a fresh one each.
            if kind == "purchase" and "purchase" in shared:
                folder = shared["purchase"]
            else:
                base = os.path.join(self.work, f"{kind}-{n}")
                os.makedirs(base)
                folder = os.path.join(base, "game")
                if kind == "purchase":
                    shared["purchase"] = folder
            print(f"round {n + 1}/{self.args.rounds}: {kind}", flush=True)
            getattr(self, "round_" + kind)(folder)
        print(json.dumps({"figures": self.figures, "link outcomes": self.outcomes,
                          "faults": len(self.failures)}, indent=2))
        if not self.args.keep:
            shutil.rmtree(self.work, ignore_errors=True)
        return 1 if self.failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", default="build/idlerpg")
    parser.add_argument("--assets", default="assets")
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kind", default="all", choices=["all", "purchase", "pass", "coupon", "link"])
    parser.add_argument("--keep", action="store_true", help="keep the data folders")
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe)
    args.assets = os.path.abspath(args.assets)
    sys.exit(Soak(args).run())


if __name__ == "__main__":
    main()

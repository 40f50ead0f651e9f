#!/usr/bin/env python3
"""Fails when a log line of the sources is not plain ASCII text.

The log is for the developer and is written in English whatever the player's language: the texts
a player reads go through the localisation tables, never through engine::Log.

  python3 tools/checks/log_lines.py [--sources DIR]
"""

import argparse
import os
import re
import sys

from sources import sources

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# From the call to its first string literal and on to the end of the statement.
CALL = re.compile(r'Log::(?:Info|Warning|Error)\s*\((.*?)\)\s*;', re.S)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", default=os.path.join(ROOT, "src"))
    args = parser.parse_args()
    failures = []
    for relative, text in sources(args.sources):
        for call in CALL.finditer(text):
            for literal in LITERAL.findall(call.group(1)):
                if any(ord(c) > 0x7E for c in literal):
                    line = text.count("\n", 0, call.start()) + 1
                    failures.append(f"{relative}:{line}: \"{literal}\"")
    for failure in failures:
        print(f"log line not in plain English text: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

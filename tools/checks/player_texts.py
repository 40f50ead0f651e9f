#!/usr/bin/env python3
"""Fails when a text the player reads is written in the sources instead of the localisation table.

Every call that puts text in front of the player (a label's text, a toast, a notice, a slide-in
text) takes its words from LocalizingManager. A string literal in such a call may hold numbers,
symbols, format fields ("{0}", "{:02}"), markup tags and line breaks, and the few unit marks
that read the same in every language of the game; any other word fails.

  python3 tools/checks/player_texts.py [--sources DIR]
"""

import argparse
import os
import re
import sys

from sources import sources

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# The calls whose text argument a player reads.
CALLS = ("SetText", "ShowToastMessage", "ShowToast", "ShowNotice", "EnableWithText", "EnableWithOutsideText",
         "EnableLetterWithText", "ShowOutsideText", "SetFitted")
CALL = re.compile(r"\b(?:%s)\s*\(" % "|".join(CALLS))
# Marks every language of the game writes alike (the table's own "MAX" reads so in all five): levels
# ("Lv 3", "LV3", "Lv.Max"), the top ("MAX", "Max"), counts ("x5"), centimetres, gold per minute
# ("120/m") and minutes of a buff ("10MIN").
UNIT_MARKS = {"Lv", "LV", "x", "cm", "m", "MAX", "Max", "MIN"}
# Developer tools that never reach a player's build.
DEVELOPER_FILES = {"ui/hud/DayChangeRect.cpp"}
FIELD = re.compile(r"\{[^{}]*\}")
TAG = re.compile(r"</?[a-z]+(?:=[^>]*)?>")
ESCAPE = re.compile(r"\\.")
WORD = re.compile(r"[^\W\d_]+")
# A child's path or name given to a helper beside the text ("Panel/Text_Title").
PATH = re.compile(r"[A-Za-z0-9]+(?:[_/][A-Za-z0-9]+)+")


def arguments(text, start):
    """The text from `start` (just after the call's "(") to its closing ")", and the literals in it."""
    depth, i, literals = 1, start, []
    while i < len(text) and depth:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            literals.append(text[i + 1:j])
            i = j
        elif c == "'":
            i = text.index("'", i + 2 if text[i + 1] == "\\" else i + 1)
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return literals


def words(literal):
    if PATH.fullmatch(literal):
        return []
    plain = ESCAPE.sub(" ", TAG.sub(" ", FIELD.sub(" ", literal)))
    return [w for w in WORD.findall(plain) if w not in UNIT_MARKS]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", default=os.path.join(ROOT, "src"))
    args = parser.parse_args()
    failures = []
    for relative, text in sources(args.sources):
        if relative in DEVELOPER_FILES:
            continue
        for call in CALL.finditer(text):
            for literal in arguments(text, call.end()):
                if words(literal):
                    line = text.count("\n", 0, call.start()) + 1
                    failures.append(f"{relative}:{line}: \"{literal}\"")
    for failure in failures:
        print(f"player text not from the localisation table: {failure}")
    if not failures:
        print("player texts: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the layouts of the result overlay's panels and its grade tile under
assets/Templates/UI/ResultUI/. Deterministic; re-run after a change and commit the output."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import *  # noqa: E402,F401,F403

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Templates" / "UI" / "ResultUI"

# Every panel, by its child name under the overlay; each builder returns the panel's root.
PANELS = {}


def panel(name):
    def register(builder):
        PANELS[name] = builder
        return builder
    return register


def placeholder(name, title):
    return node(name, components=[{"type": "UResultPlaceholder"}], active=False, children=[
        frame("Panel", size=(2100, 1500), children=[
            text("Text_Title", ([0, 1], [1, 1]), (0, -80), (-300, 200), text=title, font=110, color=GOLD),
        ]),
        text("Text_Detail", CENTER, (0, 60), (1800, 700), font=90, color=MUTED, wrap=True),
        button("Btn_Exit", anchors=CENTER, pos=(0, -700)),
    ])


# Panels still to come show their name, what they were given and the exit.
for child, title in [("SummonResult", "Summon"), ("UpgradeResult", "Upgrade"), ("SBDResult", "Damage"),
                     ("DefeatResult", "Defeat"), ("VictoryResult", "Victory"), ("TraitResult", "Trait"),
                     ("RelicResult", "Relic"), ("IdleRewardResult", "Idle reward"),
                     ("ResearchResult", "Research"), ("PlunderResult", "Plunder"),
                     ("CharacterResult", "Character"), ("RouletteResult", "Roulette"),
                     ("CharacterLevelResult", "Character level"), ("RewardBoxResult", "Reward box"),
                     ("PassResult", "Reward"), ("DungeonClearResult", "Dungeon clear"),
                     ("RewardCommonResult", "Reward")]:
    PANELS.setdefault(child, lambda child=child, title=title: placeholder(child, title))


def grade_tile(name="GradeSprite"):
    """The grade tile of the item grids: corner frame, icon, glow line, count, white flash, burst."""
    corners = ["Sprite/UI/Frame_" + g for g in
               ("Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic", "Exotic")]
    return node(name, CENTER, size=(300, 300), components=[
        image(sprite="Sprite/UI/Frame_Common"),
        {"type": "Animator", "fields": {"states": [{"name": "Idle"}],
                                        "transitions": [{"trigger": "rotate", "to": "Idle"}]}},
        {"type": "GradeSprite", "fields": {"gradeImageArray": corners}},
    ], children=[
        node("Img_Icon", size=(-40, -40), components=[image()]),
        node("Img_Line", size=(-8, -8), components=[image(sprite="Sprite/UI/Panel", sliced=True)],
             active=False),
        node("Text_Count", ([0, 0], [1, 0]), (0, 10), (-20, 90), pivot=(0.5, 0),
             components=[label("", 70, TEXT, align="Right")], active=False),
        node("FadeBG", CENTER, size=(300, 300), components=[image(WHITE, "Sprite/UI/Panel", sliced=True)],
             active=False),
        node("ExplosionParticle", CENTER, components=[{"type": "ParticleSystem"}]),
    ])


def main():
    write(grade_tile(), OUT / "GradeSprite.json")
    for child, builder in PANELS.items():
        write(builder(), OUT / (child + ".json"))


if __name__ == "__main__":
    main()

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


def opening(length=0.35, particles=None, extra_states=(), transitions=()):
    """The panel's animator: an opening clip that ends in OnFinishiStartAnimation, then idle; the
    ChangeTrigger moves it to its final state."""
    events = [{"time": length, "function": "OnFinishiStartAnimation"}]
    if particles is not None:
        events.insert(0, {"time": particles, "function": "PlayParticles"})
    return {"type": "Animator", "fields": {
        "states": [{"name": "Open", "length": length, "events": events, "next": "Idle"},
                   {"name": "Idle"}, {"name": "Final"}] + list(extra_states),
        "transitions": [{"trigger": "ChangeTrigger", "to": "Final"}] + list(transitions)}}


def tile_grid(name, pos, size, columns=7):
    return node(name, CENTER, pos, size, components=[{"type": "GridLayoutGroup", "fields": {
        "cellSize": [300, 300], "spacing": [30, 30], "constraint": "FixedColumnCount",
        "constraintCount": columns, "childAlignment": "UpperCenter"}}])


def cost_button(name, pos, caption_key_text=""):
    return button(name, anchors=CENTER, pos=pos, size=(720, 300), switch=True, children=[
        node("Img_OwnRect", ([0, 0], [1, 0]), (0, 24), (-80, 100), pivot=(0.5, 0),
             components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[node("Text", components=[label("", 70, WHITE)])]),
    ])


@panel("SummonResult")
def summon():
    exit_button = button("Btn_Exit", anchors=CENTER, pos=(0, 0), size=(620, 300))
    small = cost_button("Btn_SummonSmall", (-760, 0))
    large = cost_button("Btn_SummonLarge", (760, 0))
    # The caption sits over the cost pill.
    for b in (small, large):
        b["children"][0]["rect"].update({"anchorMin": [0, 0.45], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    return node("SummonResult", components=[{"type": "UResultUI_Summon"}, opening(0.35, 0.2)], active=False,
                children=[
        text("Text_Title", ([0.5, 1], [0.5, 1]), (0, -420), (1200, 200), font=130, color=GOLD),
        node("Gem", ([0.5, 1], [0.5, 1]), (0, -660), (700, 140),
             components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[node("Text", components=[label("", 80, WHITE)])]),
        tile_grid("Contents", (0, 200), (2280, 1620)),
        node("ButtonLayer", ([0.5, 0], [0.5, 0]), (0, 520), (2300, 300), children=[small, exit_button, large]),
    ])


import results_more  # noqa: E402

results_more.register(panel, opening, tile_grid)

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
        # The glow is a line round the tile: its middle stays open over the icon.
        node("Img_Line", size=(-8, -8), components=[dict(image(sprite="Sprite/UI/Panel", sliced=True),
                                                         fields=dict(image(sprite="Sprite/UI/Panel", sliced=True)[
                                                             "fields"], fillCenter=False))],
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

#!/usr/bin/env python3
"""Writes the HUD's screens over the battle (UI/Hud/: the stage panels, the battle banners, the
combat-power toast, the slide-in notices, the tooltips, the flying goods' pivots), its popups
(UI/Popups/: the chapter reward, the review request), the flying goods' icons (UI/DynamicAssets/*)
and the title's loading panel (UI/AddressbleLoadUI). The game canvas (tools/ui/game_ui.py) refers
to the screens. The HUD's texts (hud_texts.py) go into the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/hud_layouts.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from hud_texts import TEXTS  # noqa: E402
from uikit import (BAND, BANNER_RED, BODY, BOSS_RED, CAPTION, DIALOG_SCRIM, GOLD, HEADLINE, HP_RED,  # noqa: E402
                   LARGE, MUTED, NIGHT, POPUP_SCRIM, SMALL, TEXT, TIMER_RED, TITLE, WHITE, at, bar_fill, button,
                   canvas, image, label, main, node, rect, stretch, text, tint)


def progress_bar(name, fill_name, size, fill_color=WHITE, extra=()):
    return node(name, at([0.5, 0.5], [0, 0], size),
                [image("Sprite/UI/Bar_Background", sliced=True)],
                [node(fill_name, rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-24, -24]), [bar_fill(color=fill_color)]),
                 *extra])


def place(n, r):
    n["rect"] = r
    return n


def glow(name, r):
    return node(name, r, [image("Sprite/Effect/Glow", tint(WHITE, 0.6))])


# ---- Stage HUD ----
PANEL_TOP = -715  # below the top bar and its quest panel


def stage_panel(name, component, children):
    return node(name, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, PANEL_TOP], [1500, 300]),
                [{"type": component}], children, active=False)


def race_panel():
    return stage_panel("UStageUI_RaceMode", "UStageUI_RaceMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [1300, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text("Text_Name", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, 0]), font=SMALL)]),
        place(progress_bar("Img_ProgressBG", "Img_ProgressFill", [1300, 80], GOLD,
                  [glow("Img_BossGlow", at([1, 0.5], [0, 0], [260, 260])),
                   node("Img_Boss", at([1, 0.5], [0, 0], [170, 170]),
                        [image("Sprite/Figure/CrownedTyrant/body")])]),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [-40, 30], [1300, 80])),
    ])


def loop_panel():
    return stage_panel("UStageUI_LoopMode", "UStageUI_LoopMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [-150, 0], [1100, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)]),
        text("Text_Name", rect([0.5, 1], [0.5, 1], [0.5, 1], [-150, 0], [1040, 130]), font=SMALL),
        glow("Btn_BossGlow", at([1, 1], [-150, -130], [340, 340])),
        button("Btn_Boss", at([1, 1], [-150, -130], [240, 240]), sprite="Sprite/UI/Panel",
               children=[node("Img_Boss", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, -60]),
                              [image("Sprite/Figure/CrownedTyrant/body")])]),
    ])


def boss_panel():
    return stage_panel("UStageUI_BossMode", "UStageUI_BossMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [1300, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text("Text_Name", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, 0]), font=SMALL,
                        color=BOSS_RED)]),
        place(progress_bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], TIMER_RED),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 50], [1300, 60])),
    ])


def content_panel(name, extra):
    return node(name, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, PANEL_TOP], [1800, 700]),
                [{"type": name}], [
        node("BG", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 330]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [node("Layout", stretch(), [], [
                 node("Image_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-320, 150]), [],
                      [text("Text_Title", stretch(), font=LARGE, color=GOLD)]),
                 text("Text_Explanation", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-320, 140]), font=64,
                           color=MUTED),
             ])]),
        node("Btn_Runaway", at([1, 1], [-130, -165], [200, 200]),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
              {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal",
                                                  "offImage": "Sprite/UI/Button_Disabled"}}],
             [node("Icon", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-70, -70]), [image("Sprite/UI/Close")])]),
        *extra,
    ], active=False)


def progress_block(glow_name, with_time):
    kids = [glow(glow_name, at([0, 0.5], [110, 0], [260, 260])),
            node("Img_Icon", at([0, 0.5], [110, 0], [160, 160]), [image("Sprite/Figure/CrownedTyrant/body")]),
            text("Text_CurrentProgress", rect([0, 1], [1, 1], [0.5, 1], [120, -10], [-300, 130]), font=96,
                      color=TEXT)]
    if with_time:
        kids.append(place(progress_bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], TIMER_RED),
                          rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 40], [1300, 60])))
    return node("Panel_Progress", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 330]),
                [image("Sprite/UI/Panel", tint(WHITE, 0.9), sliced=True)], kids)


def top_time_progress_bar():
    return place(progress_bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], TIMER_RED),
                 rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 40], [1300, 60]))


def boss_rush_panel():
    return content_panel("UStageUI_BossRushMode", [progress_block("Img_BossGlow", True)])


def town_panel():
    block = progress_block("Img_BossGlow", False)
    return content_panel("UStageUI_TownOffence", [block, top_time_progress_bar()])


def gold_panel():
    block = progress_block("Image_Glow", True)
    block["children"][1] = node("Img_Icon", at([0, 0.5], [110, 0], [160, 160]),
                                [image("Sprite/Effect/Coin")])
    return content_panel("UStageUI_GoldDungeonMode", [
        block,
        node("Img_TimeBG", rect([0, 1], [0, 1], [0, 1], [20, -20], [330, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text("Text_Time", stretch(), "00:00", font=SMALL, color=TEXT)]),
    ])


def sbd_panel():
    return content_panel("UStageUI_SBDMode", [
        node("HPPanel", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 330]),
             [image("Sprite/UI/Panel", tint(WHITE, 0.9), sliced=True)]),
        place(progress_bar("Img_HPProgressRect", "Img_HPProgress", [1300, 90], HP_RED),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 190], [1300, 90])),
        node("Img_RewardBox", at([0, 0], [180, 165], [260, 260]), [image("Icons/AssetIcons/RewardBox2")], [
            glow("Image_Glow", at([0.5, 0.5], [0, 0], [360, 360])),
            node("Image_Level", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 0], [220, 110]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text("Text_Level", stretch(), "1", font=72)]),
        ]),
        top_time_progress_bar(),
    ])


def stage_ui():
    return node("UStageUI", stretch(), [{"type": "UStageUI"}],
                [race_panel(), loop_panel(), boss_panel(), boss_rush_panel(), town_panel(), gold_panel(),
                 sbd_panel()])


# ---- Banners and the chapter reward popup ----
def cutscene_ui():
    return node("UBattleCutsceneUI", stretch(), [{"type": "UBattleCutsceneUI"}], [
        node("BossAppear", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 500], [0, 560]), [image(color=BAND)], [
            node("Img_Boss", at([0.5, 0.5], [-700, 0], [420, 420]), [image("Sprite/Figure/CrownedTyrant/body")]),
            text("Text_Boss", rect([0, 0], [1, 1], [0.5, 0.5], [200, 0], [-500, 0]), "BOSS", font=260,
                      color=BANNER_RED),
        ], active=False),
        node("NewChapter", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 500], [0, 620]), [image(color=BAND)], [
            text("DifficultyText", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-200, 130]), font=BODY, color=GOLD),
            text("StageText", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 10], [-200, 200]), font=170),
            text("MapNameText", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-200, 130]), font=BODY, color=MUTED),
        ], active=False),
    ], active=False)


def clear_reward_ui():
    return node("UStageClearUpdateRewardUI", stretch(),
                [image(color=POPUP_SCRIM, raycast=True), {"type": "UStageClearUpdateRewardUI"}], [
        node("ImageRect", at([0.5, 0.5], [0, 100], [1800, 1300]), [image("Sprite/UI/Panel", sliced=True, raycast=True)], [
            text("titleText", rect([0, 1], [1, 1], [0.5, 1], [0, -80], [-200, 180]), font=TITLE, color=GOLD),
            node("RewardIcon", at([0.5, 0.5], [0, 60], [380, 380]), [image("Icons/AssetIcons/Icon_ManyGem")]),
            text("itemNameText", rect([0, 0], [1, 0], [0.5, 0], [0, 300], [-200, 120]), "", font=SMALL, color=MUTED),
            text("valueText", rect([0, 0], [1, 0], [0.5, 0], [0, 150], [-200, 150]), font=HEADLINE),
        ]),
        button("Btn_Exit", at([0.5, 0.5], [0, -760], [700, 240]), caption="", caption_name="Text_Title", font=BODY),
    ], active=False)


# ---- Notices, flying icons and the combat-power toast ----
def notice_rect(anchor_y, size):
    # Notices slide by their anchored position, so each keeps its lane by its anchor.
    return rect([0.5, anchor_y], [0.5, anchor_y], [0.5, 0], [0, 0], size)


def lack_of_assets():
    return node("ULackOfAssetsViewr", notice_rect(0.24, [1300, 200]), [{"type": "ULackOfAssetsViewrUI"}], [
        node("Img_Layout", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Text_Warning", at([0.5, 0.5], [60, 0], [1000, 120]),
                 [label(font=72, align="Center", overflow="Overflow")],
                 [node("Img_Asset", at([0, 0.5], [-90, 0], [130, 130]), [image()])]),
        ]),
    ], active=False)


def only_letter(name, anchor_y):
    return node(name, notice_rect(anchor_y, [1300, 180]), [{"type": "UOnlyLetterSlideViewer"}], [
        node("Img_Layout", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True)]),
        text("Text_Information", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-80, 0]), font=72),
    ], active=False)


def slide_notifications():
    # Three lanes above the menu bar, so the three notices never cover one another.
    return node("USlideNotificationViewer", stretch(), [{"type": "USlideNotificationViewer"}], [
        lack_of_assets(),
        only_letter("UOnlyLetterSlideViewer", 0.19),
        only_letter("UToastSlideViewer", 0.29),
    ])


def coin_effect():
    pivot = lambda name, pos: node(name, rect([0, 1], [0, 1], [0.5, 0.5], pos, [10, 10]), [])  # noqa: E731
    return node("UCoinEffectUI", stretch(), [{"type": "UCoinEffectUI"}], [
        pivot("CoinPivot", [330, -230]),
        pivot("GemPivot", [1000, -230]),
        pivot("DungeonPivot", [1200, -4000]),
        pivot("AcademyPivot", [1800, -4000]),
    ])


def combat_power():
    # Above the main panel, over the stage's name and left of the boss button: the power changes most
    # while a screen is open, and the toast never hides its rows or a result's buttons.
    return node("UCombatPowerViewr", notice_rect(0.80, [1000, 200]), [{"type": "UCombatPowerViewerUI"}], [
        node("Img_Layout", stretch(),
             [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_Mark", at([0, 0.5], [100, 0], [140, 140]), [image("Icons/SkillIcons/Aurora")]),
            node("Text_CombatPower", at([0.5, 0.5], [-60, 0], [420, 120], pivot=[0.5, 0.5]),
                 [label(font=88, color=WHITE, wrap=False, overflow="Overflow")]),
            node("Text_Delta", at([0.5, 0.5], [280, 0], [360, 120], pivot=[0.5, 0.5]),
                 [label(font=72, color=WHITE, wrap=False, overflow="Overflow")]),
        ]),
    ], active=False)


# ---- Tooltips ----
def tooltip_layout(name, pos, pivot, size, with_image):
    title_kids = [node("ItemImage", rect([0, 0.5], [0, 0.5], [1, 0.5], [-10, 0], [120, 120]), [image()])] \
        if with_image else []
    return node(name, rect([0.5, 0.5], [0.5, 0.5], pivot, pos, size),
                [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UTooltipElementsUI"}], [
        node("TitleTxt", rect([0, 1], [1, 1], [0, 1], [60 + (130 if with_image else 0), -40], [-120, 100]),
             [label(font=CAPTION, color=GOLD, align="TopLeft", overflow="Overflow")], title_kids),
        node("DescriptionBG", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [], [
            node("DescriptionTxt", rect([0, 0], [1, 1], [0, 1], [60, 0], [-60, 0]),
                 [label(font=48, color=TEXT, align="TopLeft", overflow="Overflow")]),
        ]),
        button("Btn_OK", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [300, 90]), caption="", font=52),
    ], active=False)


def passive_tooltip():
    """A character passive's tooltip; the code sizes it to its texts (locked: the level box and "to
    unlock" on the first line, then the stat, then "all characters"; unlocked: the stat, then "all
    characters"). Its lower edge sits on the button's centre."""
    def line(name, y, color=TEXT):
        return node(name, rect([0, 1], [1, 1], [0, 1], [80, y], [-160, 60]),
                    [label(font=48, color=color, align="Left", wrap=False, overflow="Overflow")])
    return node("PassiveTooltip", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0], [0, 0], [600, 400]),
                [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UPassiveTooltipUI"}], [
        node("LockedLayer", stretch(), [], [
            node("DescriptionRect", rect([0, 1], [1, 1], [0, 1], [80, -90], [-120, 60]), [], [
                node("textRect", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [160, 60]),
                     [image("Sprite/UI/Panel_Dark", sliced=True)],
                     [text("levelText", stretch(), "LV1", font=44, color=GOLD, wrap=False, overflow="Overflow")]),
                node("DescriptionTxt", rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [400, 60]),
                     [label(font=44, align="Right", wrap=False, overflow="Overflow")]),
            ]),
            line("statInfoText", -150),
            line("allCharactertext", -210, MUTED),
        ]),
        node("UnlockedLayer", stretch(), [], [
            line("DescriptionTxt", -90, GOLD),
            line("allCharactertext", -150, MUTED),
        ]),
    ], active=False)


def tooltip_ui():
    return node("UToolTipUI", stretch(), [{"type": "UTooltipUI"}], [
        node("FadeBG", stretch(), [image(color=POPUP_SCRIM)], active=False),
        tooltip_layout("Notification", [0, 0], [0.5, 0.5], [940, 600], False),
        tooltip_layout("DescriptionUpward", [0, 0], [0.5, 0], [450, 300], False),
        tooltip_layout("DescriptionDownward", [0, 0], [0.5, 1], [450, 300], False),
        tooltip_layout("ImageDescriptionLeftTop", [0, 0], [0, 1], [600, 300], True),
        tooltip_layout("ImageDescriptionRightTop", [0, 0], [1, 1], [600, 300], True),
        tooltip_layout("ImageDescriptionLeftBottom", [0, 0], [0, 0], [600, 300], True),
        tooltip_layout("ImageDescriptionRightBottom", [0, 0], [1, 0], [600, 300], True),
        passive_tooltip(),
        node("LevelUnlockTooltip", at([0.5, 0.5], [0, 0], [600, 200]), [], [
            node("Box", stretch(), [image("Sprite/UI/Panel", sliced=True)], [
                node("textRect", rect([0, 0.5], [0, 0.5], [0, 0.5], [60, 0], [160, 60]),
                     [image("Sprite/UI/Panel_Dark", sliced=True)],
                     [text("LevelTxt", stretch(), "LV1", font=44, wrap=False, overflow="Overflow")]),
                node("DescriptionBG", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [], [
                    node("DescriptionTxt", rect([1, 0.5], [1, 0.5], [1, 0.5], [-60, 0], [400, 60]),
                         [label(font=44, align="Right", wrap=False, overflow="Overflow")]),
                ]),
            ]),
        ], active=False),
    ], active=False)


# ---- Review popup ----
def review_ui():
    return node("URequestReviewUI", stretch(),
                [image(color=DIALOG_SCRIM, raycast=True), {"type": "URequestReviewPopupUI"}], [
        node("ContentBox", at([0.5, 0.5], [0, 0], [1900, 1150]), [image("Sprite/UI/Panel", sliced=True, raycast=True)], [
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -90], [-200, 180]), font=HEADLINE, color=GOLD),
            text("Text_Desc", rect([0, 0], [1, 1], [0.5, 0.5], [0, 80], [-240, -600]), font=BODY),
            button("Btn_Yes", rect([0.5, 0], [0.5, 0], [0.5, 0], [-420, 110], [700, 240]), caption="", font=BODY),
            button("Btn_No", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [700, 240]), caption="", font=BODY,
                   sprite="Sprite/UI/Button_Disabled"),
        ]),
    ], active=False)


ICONS = {
    "Coin": "Sprite/Effect/Coin",
    "Gem": "Icons/AssetIcons/00_Icon_Jam",
    "BossRushKey": "Icons/AssetIcons/03_dungeon_Key_Red",
    "GoldDungeonKey": "Icons/AssetIcons/03_dungeon_Key_Yellow",
    "SBDKey": "Icons/AssetIcons/03_dungeon_Key_Blue",
    "TownOffenseKey": "Icons/AssetIcons/03_dungeon_Key_Grey",
    "Voidness": "Icons/AssetIcons/Voidness_Icon",
    "ManaStone": "Icons/AssetIcons/ManaStone_Icon",
    "HorizonBomb": "Icons/AssetIcons/HorizonBomb_Icon",
    "VerticalBomb": "Icons/AssetIcons/VerticalBomb_Icon",
}


def loading_panel():
    return {"name": "AddressbleLoadUI", "rect": {"pivot": [0.5, 0.5]},
            "components": canvas(20) + [{"type": "AddressbleLoadUI"}],
            "children": [
        node("Background", stretch(), [image(color=NIGHT)]),
        node("TitleLogo", at([0.5, 0.6], [0, 0], [1800, 900]), [image("Sprite/UI/Panel", sliced=True)], [
            text("Text_Logo", rect([0, 0.5], [1, 1], [0.5, 0.5], [0, 0], [-160, -60]), "IDLE RPG", font=220,
                      color=GOLD),
            text("Text_Tip", rect([0, 0], [1, 0.5], [0.5, 0.5], [0, 0], [-160, -60]), font=SMALL),
        ]),
        node("ProgressLayer", at([0.5, 0.2], [0, 0], [1900, 260]), [], [
            node("ProgressBorder", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True)]),
            node("ProgressFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-80, 90]),
                 [image("Sprite/UI/Bar_Background", sliced=True)]),
            node("ProgressFill", rect([0, 0], [1, 0], [0.5, 0], [0, 42], [-104, 66]), [bar_fill(color=GOLD, amount=0)]),
            text("Text_Progress", rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-80, 120]), font=SMALL),
        ]),
    ]}


def update_texts(table):
    """The localisation table with the HUD's rows after the row of key 1129 (its rows replaced)."""
    lines = table.split("\r\n")
    rows = [line for line in lines[1:] if line.split(",", 1)[0] not in {str(k) for k in TEXTS}]
    anchor = next(i for i, line in enumerate(rows) if line.startswith("1129,"))
    mine = [",".join([str(k), *TEXTS[k]]) for k in TEXTS]
    for row in mine:
        assert row.count(",") == 5, row
    rows[anchor + 1:anchor + 1] = mine
    return "\r\n".join([lines[0], *rows])


SCREENS = {
    "Hud/Stage": stage_ui,
    "Hud/BattleCutscene": cutscene_ui,
    "Hud/CombatPowerViewer": combat_power,
    "Hud/SlideNotification": slide_notifications,
    "Hud/Tooltip": tooltip_ui,
    "Hud/CoinEffect": coin_effect,
    "Popups/RequestReview": review_ui,
    "Popups/StageClearUpdateReward": clear_reward_ui,
}


def build():
    files = {f"Templates/UI/{path}.json": builder() for path, builder in SCREENS.items()}
    for name, sprite in ICONS.items():
        # Anchored at the lower-left corner: the layer places them by screen point.
        files[f"Templates/UI/DynamicAssets/{name}.json"] = node(
            name, rect([0, 0], [0, 0], [0.5, 0.5], [0, 0], [110, 110]), [image(sprite)], active=False)
    files["Templates/UI/AddressbleLoadUI.json"] = loading_panel()
    return files


if __name__ == "__main__":
    main(build, "tools/ui/hud_layouts.py", update_texts)

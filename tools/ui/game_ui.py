#!/usr/bin/env python3
"""Writes the game canvas (UI/GameUI: the canvas, the letterbox bars, the safe area and a reference
to each of its forty screens, in their binding order), the main panel (UI/Screens/MainUI) with a
reference to each of its tabs, and the screens that no other script builds: the tutorial
overlays and the exit popup.

Where the screens live (each its own template, so two screens change apart):
  UI/Hud/      what shows over the battle: bars, slots, stage panels, notices, overlays
  UI/Screens/  the main panel and its tabs, and the full screens
  UI/Popups/   what opens over everything else
  UI/Rows/     pieces that several templates show
  UI/ResultUI/, UI/FieldUI/, UI/DynamicAssets/: the result panels, the field layer, the flying goods
The other layout scripts (build_bar_layouts.py, hud_layouts.py, build_results.py) write the
screens they own; tools/ui/build_layouts.py runs them all.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/game_ui.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (CLEAR, DIALOG_SCRIM, GOLD, HEADLINE, INK, NIGHT, TEXT, WHITE, at, button, canvas, frame,  # noqa: E402
                   image, label, main, node, rect, ref, shade, stretch, switch_button, text, tint)

# The game canvas's screens under its safe area, in the order GameUI binds them (GameUI finds each
# by its name) and draws them, but for the story popup, which the select screen opens and whose
# notices must show over it: (child name, template). Screens of other scripts are marked with
# their writer.
SCREENS = [
    ("UDailyRewardUI", "UI/Screens/DailyReward"),
    ("UPlayerPropertyUI", "UI/Hud/PlayerProperty"),  # build_bar_layouts.py
    ("UMenuButtonUI", "UI/Hud/MenuBar"),  # build_bar_layouts.py
    ("UQuickSlotUI", "UI/Hud/QuickSlot"),  # build_bar_layouts.py
    ("UTagUI", "UI/Hud/Tag"),  # character_info_layout.py
    ("UStageUI", "UI/Hud/Stage"),  # hud_layouts.py
    ("UBattleCutsceneUI", "UI/Hud/BattleCutscene"),  # hud_layouts.py
    # Goods fly from the field to the top bar over the HUD, under every panel, popup and the tutorial.
    ("UCoinEffectUI", "UI/Hud/CoinEffect"),  # hud_layouts.py
    # The panels over the battle's HUD: a stage banner never covers a panel's title.
    ("UMainUI", "UI/Screens/MainUI"),
    ("USpineGUIContainer", "UI/Hud/SpineGUIContainer"),
    ("UCharacterChangeUI", "UI/Screens/CharacterChange"),  # character_layouts.py
    ("UCharacterStoryUI", "UI/Screens/CharacterStory"),  # character_layouts.py
    # The combat-power toast under the results: a result's dim covers it as it covers the panels.
    ("UCombatPowerViewr", "UI/Hud/CombatPowerViewer"),  # hud_layouts.py
    ("UResultUI", "UI/Screens/Result"),  # build_results.py
    ("USlideNotificationViewer", "UI/Hud/SlideNotification"),  # hud_layouts.py
    ("GuideUI", "UI/Hud/Guide"),
    ("DialogueUI", "UI/Hud/Dialogue"),
    ("UToolTipUI", "UI/Hud/Tooltip"),  # hud_layouts.py
    ("UBlessUI", "UI/Popups/Bless"),  # season_layouts.py
    ("UIdleRewardUI", "UI/Popups/IdleReward"),  # idle_reward_layout.py
    ("UadPopupUI", "UI/Popups/AdPopup"),  # offers_layout.py
    ("UDellaPopupUI", "UI/Popups/DellaPopup"),  # offers_layout.py
    ("UMerryPopupUI", "UI/Popups/MerryPopup"),  # offers_layout.py
    ("URosePopupUI", "UI/Popups/RosePopup"),  # offers_layout.py
    ("USkillPackagePopupUI", "UI/Popups/SkillPackagePopup"),  # offers_layout.py
    ("U3typesPopupUI", "UI/Popups/3typesPopup"),  # offers_layout.py
    ("UAdventurePopupUI", "UI/Popups/AdventurePopup"),  # offers_layout.py
    ("ULevelUpPopupUI", "UI/Popups/LevelUpPopup"),  # offers_layout.py
    ("LanguageCheckLayerUI", "UI/Popups/LanguageCheck"),  # account_layout.py
    ("UAdvertisementUI", "UI/Screens/Advertisement"),  # offers_layout.py
    ("UDeleteAccountUI", "UI/Popups/DeleteAccount"),  # account_layout.py
    ("USeasonPassUI", "UI/Screens/SeasonPass"),  # season_layouts.py
    ("USafeAreaFieldUI", "UI/Hud/SafeAreaField"),
    ("URouletteUI", "UI/Screens/Roulette"),  # season_layouts.py
    ("UAttendanceUI", "UI/Screens/Attendance"),
    ("UExitUI", "UI/Popups/Exit"),
    ("URequestReviewUI", "UI/Popups/RequestReview"),  # hud_layouts.py
    ("UDailyRewardADUI", "UI/Popups/DailyRewardAD"),
    ("UQuestHandUI", "UI/Hud/QuestHand"),  # build_bar_layouts.py
    ("UStageClearUpdateRewardUI", "UI/Popups/StageClearUpdateReward"),  # hud_layouts.py
]

# The main panel's tabs, in the order of its sub-screens: (child name, template).
TABS = [
    ("StatusButtonRect", "UI/Screens/Status"),
    ("CharacterRect", "UI/Screens/Character"),
    ("PartnerRect", "UI/Screens/Partner"),
    ("BattleContentsRect", "UI/Screens/BattleContents"),
    ("ExtensionContentsRect", "UI/Screens/ExtensionContents"),
    ("StoreRect", "UI/Screens/Store"),
    ("EncyclopediaRect", "UI/Screens/Encyclopedia"),
    ("PostRect", "UI/Screens/Post"),
    ("OptionRect", "UI/Screens/Option"),
    ("DailyQuestRect", "UI/Screens/DailyQuest"),
]

def main_panel():
    # Inside the bars: 240 from each side, above the menu bar and below the top bar.
    return node("UMainUI", stretch((-240, 220.0), (-480, -440)),
                [image(color=CLEAR), {"type": "UMainUI"}],
                [ref(path, name) for name, path in TABS])


def letterbox(name, side, x):
    return node(name, rect([x, 0], [x, 1], [x, 0.5], [0, 0], [0, 0]),
                [image(color=NIGHT, raycast=True), {"type": "ULetterBox", "fields": {"direction": side}}])


def game_canvas():
    return {"name": "GameUI", "rect": {"pivot": [0.5, 0.5]}, "components": canvas(10, 1) + [{"type": "GameUI"}],
            "children": [
                letterbox("LetterBox_Left", "Left", 0),
                letterbox("LetterBox_Right", "Right", 1),
                node("USafeArea", stretch(), [{"type": "USafeArea"}], [ref(path, name) for name, path in SCREENS]),
            ]}


def guide():
    """The tutorial's mask: a shade with a hole over the control to press, and a pointing hand."""
    return node("GuideUI", stretch(), [{"type": "UGuideUI"}], [
        node("Mask", stretch(), [image(color=shade(0.72), raycast=True)], [
            node("Unmask", at([0.5, 0.5], [0, 0], [100, 100]), [
                {"type": "InverseMask", "fields": {"scaleFactor": 1}},
                image(color=tint(WHITE, 0), raycast=True),
                {"type": "ButtonEventHooker"}]),
        ]),
        node("Hand", at([0.5, 0.5], [0, 0], [180, 180]), [image("Sprite/UI/Hand")]),
    ], active=False)


def portrait():
    """The speaker: the line's picture at its own size, its centre at the line's place from the middle of the
    screen, drawn two and a half times larger (a portrait picture is 384 by 512)."""
    p = node("Img_Portrait", at([0.5, 0.5], [0, 0], [384, 512]), [image()])
    p["transform"] = {"scale": [2.5, 2.5, 1]}
    return p


def dialogue():
    def toggle(name, x, caption):
        return switch_button(name, rect([1, 1], [1, 1], [1, 1], [x, -260], [300, 200]), on="Sprite/UI/Button_Pressed",
                             off="Sprite/UI/Button_Normal", face="Sprite/UI/Button_Normal", children=[
            node("Text", stretch(), [label(caption, color=INK, outline=False, wrap=False)])])
    return node("DialogueUI", stretch(), [image(color=DIALOG_SCRIM, raycast=True), {"type": "UDialogueUI"}], [
        portrait(),
        node("Img_TextBG", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 560], [2200, 760]),
             [image("Sprite/UI/Panel", sliced=True)], [
            node("NameTextBG", rect([0, 1], [0, 1], [0, 0.5], [80, 0], [760, 180]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)], [
                node("Text_Name", stretch(), [label("", color=GOLD, wrap=False)])]),
            node("Text_Description", stretch((0, -40), (-200, -240)), [label("", 80, TEXT, "TopLeft")]),
        ]),
        toggle("Btn_Auto", -380, "▶"),
        toggle("Btn_Skip", -60, "▶▶"),
    ], active=False)


def exit_popup():
    return node("UExitUI", stretch(), [image(color=DIALOG_SCRIM, raycast=True), {"type": "UExitUI"}], [
        frame("ExitBox", at([0.5, 0.5], [0, 0], [1900, 1150]), [
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -90], [-200, 180]), "", HEADLINE, GOLD),
            text("Text_Desc", stretch((0, 80), (-240, -600))),
            button("Btn_Exit", at([0.5, 0], [-420, 110], [700, 240], [0.5, 0]), caption=""),
            button("Btn_Cancel", at([0.5, 0], [420, 110], [700, 240], [0.5, 0]), sprite="Sprite/UI/Button_Disabled",
                   children=[text("Text")]),
        ]),
    ], active=False)


def build():
    files = {"Templates/UI/GameUI.json": game_canvas(), "Templates/UI/Screens/MainUI.json": main_panel()}
    files["Templates/UI/Hud/SpineGUIContainer.json"] = node("USpineGUIContainer", stretch(),
                                                            [{"type": "USpineGUIContainer"}], active=False)
    files["Templates/UI/Hud/SafeAreaField.json"] = node("USafeAreaFieldUI", stretch(), [{"type": "USafeAreaFieldUI"}])
    files["Templates/UI/Hud/Guide.json"] = guide()
    files["Templates/UI/Hud/Dialogue.json"] = dialogue()
    files["Templates/UI/Popups/Exit.json"] = exit_popup()
    return files


if __name__ == "__main__":
    main(build, "tools/ui/game_ui.py", update_texts)

#!/usr/bin/env python3
"""Writes the character panel's host (UI/Screens/Character) with its information tab (written by
character_info_layout.py, shown on opening), its skill tab (UI/Screens/Character/
SkillTab) and relic tab (UI/Screens/Character/RelicTab, with its relic guide UI/Screens/Character/
RelicGuide), the partner screen (UI/Screens/Partner) and the grade cell they fill their slots and
inventories with (UI/Buttons/Btn_Grade), and their rows of the localisation table.

The skill tab and the partner screen are one layout with two configurations.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/character_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, BOOKMARK_FONT, CAPTION, CLEAR, GOLD, GRADE_FRAMES, INK, LARGE, MUTED,  # noqa: E402
                   POPUP_SCRIM, SKY, SMALL, TAB_CAPTIONS, TEXT, TITLE, WHITE, at, box, button, frame, image, label,
                   main, node, text_rows, rect, ref, shade, stretch, switch_button, text, tint)

GRADE_BUTTON = "UI/Buttons/Btn_Grade"
CELL = 260
CELL_GAP = 30
SLOT = 240
SLOT_GAP = 30
# The panel's screens start this far under the panel's top, below the top bar, the quest panel and
# the stage panel, which stay in sight over the battle.
TOP = 1040
# Where the slot row starts under a screen's top, and the inventory below it.
SLOTS_TOP = -300
INVENTORY_TOP = SLOTS_TOP - SLOT - 60
BOTTOM_BAR = 300
LOCKED_SLOT = "Sprite/UI/Panel_Dark"
OPEN_SLOT = "Sprite/UI/Panel_Lit"


def red_dot():
    return node("Img_Attention", at([1, 1], [-10, -10], [80, 80]), [image("Sprite/UI/RedDot"), {"type": "UIAnimator"}],
                active=False)


def close_button(name="Btn_Exit"):
    return node(name, at([1, 1], [-40, -40], [170, 170], [1, 1]),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def screen_frame(name, r, component, children, active=False):
    """A screen of the panel: its frame, title and close button, then its own parts."""
    return node(name, r, [image("Sprite/UI/Panel", sliced=True, raycast=True), component], [
        text("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]), "", TITLE, GOLD),
        close_button(),
        *children,
    ], active)


def grade_button():
    """The grade cell: frame by grade, icon, level, copies bar, lock, equipped tag and the corner
    switch that puts the item in a slot or takes it out."""
    return node("Btn_Grade", at([0.5, 0.5], [0, 0], [CELL, CELL]), [
        image(GRADE_FRAMES[0], raycast=True),
        {"type": "Button"},
        {"type": "GradeButton", "fields": {"gradeImageArray": GRADE_FRAMES, "blankImage": "",
                                           "bgImageArray": [LOCKED_SLOT, OPEN_SLOT]}},
    ], [
        node("Img_BG", stretch((0, 0), (-28, -28)), [image(LOCKED_SLOT, sliced=True)]),
        node("Img_Icon", stretch((0, 16), (-70, -70)), [image()]),
        node("RaycastBlock", stretch((0, 0), (-28, -28)), [image(color=shade(0.55))]),
        node("Img_Lock", at([0.5, 0.5], [0, 10], [96, 128]), [image("Sprite/UI/Lock")]),
        text("Text_Level", rect([0, 0], [1, 0], [0.5, 0], [0, 44], [-40, 64]), "", CAPTION, TEXT, "Left",
             wrap=False),
        node("Img_ProgressBG", rect([0, 0], [1, 0], [0.5, 0], [0, 10], [-40, 34]),
             [image("Sprite/UI/Bar_Background", sliced=True)]),
        node("Img_ProgressFill", rect([0, 0], [1, 0], [0.5, 0], [0, 14], [-52, 26]),
             [image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        text("Text_Exp", rect([0, 0], [1, 0], [0.5, 0], [0, 4], [-40, 46]), "", 40, WHITE, wrap=False),
        # The equipped tag runs across the top; the switch hangs below it at the right.
        node("EquipRect", rect([0, 1], [1, 1], [0.5, 1], [0, -8], [-16, 56]),
             [image("Sprite/UI/Panel_Dark", GOLD, sliced=True)],
             [text("Text", stretch(), "", 36, GOLD, wrap=False)], active=False),
        switch_button("Btn_Switch", at([1, 1], [-4, -68], [90, 90], [1, 1]), on="Sprite/UI/Button_Normal",
                      off="Sprite/UI/Button_Disabled", children=[
                          text("Icon", stretch(), "⇅", 56, INK, outline=False, wrap=False)]),
    ])


# ---- Slot-and-inventory screens (skills and partners) ----
def slot_x(i, count):
    return (i - (count - 1) / 2) * (SLOT + SLOT_GAP)


def slot_row(name, count, children=(), active=True):
    return node(name, at([0.5, 1], [0, SLOTS_TOP], [count * (SLOT + SLOT_GAP), SLOT], [0.5, 1]), [], children, active)


def per_slot(count, child, prefix):
    return [child(f"{prefix}_{i + 1}", slot_x(i, count)) for i in range(count)]


def blank_slot(name, x):
    # A closed slot shows its lock; the screen shows it on the slots the stage has not opened yet.
    return switch_button(name, at([0.5, 0.5], [x, 0], [SLOT, SLOT]), on=OPEN_SLOT, off=LOCKED_SLOT, face=OPEN_SLOT,
                         children=[node("Img_Lock", at([0.5, 0.5], [0, 0], [SLOT * 3 // 8, SLOT // 2]),
                                        [image("Sprite/UI/Lock")], active=False)])


def corner(name, x):
    return node(name, at([0.5, 0.5], [x, 0], [SLOT + 36, SLOT + 36]), [image("Sprite/UI/Frame_Legendary", sliced=True)])


def arrow(name, x):
    return node(name, at([0.5, 1], [x, 0], [SLOT, 90], [0.5, 0]), [label("▼", SMALL, GOLD, wrap=False)])


def inventory():
    """The grid of grade cells between the slots and the bottom buttons, scrolled when it is longer."""
    height = -(INVENTORY_TOP - BOTTOM_BAR)
    return node("InventoryRect", rect([0, 0], [1, 1], [0.5, 0.5], [0, (INVENTORY_TOP + BOTTOM_BAR) / 2], [-100, -height]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                          "vertical": True, "movementType": "Elastic"}},
    ], [
        node("Viewport", stretch((0, 0), (-30, -30)), [{"type": "RectMask2D"}, image(color=CLEAR, raycast=True)], [
            node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), [
                {"type": "GridLayoutGroup", "fields": {
                    "cellSize": [CELL, CELL], "spacing": [CELL_GAP, CELL_GAP], "constraint": "FixedColumnCount",
                    "constraintCount": 5, "childAlignment": "UpperCenter",
                    "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20}}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ]),
        ]),
    ])


def value_row(name, y, caption_name, value_name, caption_path=None):
    """A caption and its value side by side on one band."""
    return node(name, rect([0, 1], [1, 1], [0.5, 1], [0, y], [-120, 110]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        text(caption_path or caption_name, rect([0, 0], [0.45, 1], [0, 0.5], [40, 0], [-40, 0]), "", SMALL, MUTED,
             "Left", wrap=False),
        text(value_name, rect([0.45, 0], [1, 1], [1, 0.5], [-40, 0], [-40, 0]), "", SMALL, TEXT, "Right", wrap=False),
    ])


def detail(kind):
    """The detail panel of one item: its cell, name, grade, level, copies, texts, equip and level-up."""
    if kind == "skill":
        rows = [
            node("ExplanationImg", rect([0, 1], [1, 1], [0.5, 1], [0, -880], [-120, 420]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text("Text_Explanation", stretch((0, 0), (-80, -60)), "", SMALL, TEXT, "TopLeft")]),
            node("CooltimeImg", rect([0, 1], [1, 1], [0.5, 1], [0, -1330], [-120, 110]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text("Text_Cooltime", stretch((0, 0), (-80, 0)), "", SMALL, SKY, "Left", wrap=False)]),
        ]
    else:
        def tag(name, label_name, x):
            return node(name, rect([0, 1], [0, 1], [0, 0.5], [x, -400], [260, 80]),
                        [image("Sprite/UI/Panel_Lit", sliced=True)],
                        [text(label_name, stretch((0, 0), (-20, 0)), "", CAPTION, GOLD, wrap=False, overflow=None)])
        rows = [
            tag("AncestryTag", "ancestrytext", 460),
            tag("TypeTag", "typeText", 800),
            value_row("DamageRow", -880, "Text_PartnerDamage", "Text_PartnerDamageVariable"),
            value_row("SpeedRow", -1010, "Text_PartnerAttackSpeed", "Text_PartnerAttackSpeedVariable"),
        ]
    component = "USkillRectUI_Detail" if kind == "skill" else "UPartnerRectUI_Detail"
    # The panel's own rect is the box; the shade below it covers the screen and takes stray taps.
    return node("DetailRect", at([0.5, 0.5], [0, 0], [1700, 2300]), [{"type": component}], [
        node("Shade", stretch((0, 0), (6000, 9000)), [image(color=POPUP_SCRIM, raycast=True)]),
        node("Frame", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True)]),
        ref(GRADE_BUTTON, "Btn_Grade", at([0, 1], [60, -60], [360, 360], [0, 1])),
        text("Text_Name", rect([0, 1], [1, 1], [0, 1], [460, -70], [-700, 120]), "", LARGE, TEXT, "Left",
             wrap=False),
        text("Text_Grade", rect([0, 1], [1, 1], [0, 1], [460, -190], [-700, 90]), "", SMALL, WHITE, "Left",
             wrap=False),
        text("Text_Level", rect([0, 1], [1, 1], [0, 1], [460, -290], [-700, 90]), "", SMALL, TEXT, "Left",
             wrap=False),
        node("Img_ExpBG", rect([0, 1], [1, 1], [0.5, 1], [0, -500], [-120, 80]),
             [image("Sprite/UI/Bar_Background", sliced=True)], [
            node("Img_FillAmount", stretch((0, 0), (-20, -20)),
                 [image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
            text("Text_Exp", stretch(), "", CAPTION, WHITE, wrap=False),
        ]),
        node("BG1", rect([0, 1], [1, 1], [0.5, 1], [0, -620], [-120, 90]), [],
             [text("Text", stretch(), "", SMALL, MUTED, "Left", wrap=False)]),
        node("BG2", rect([0, 1], [1, 1], [0.5, 1], [0, -710], [-120, 120]), [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text("Text", stretch((0, 0), (-60, 0)), "", SMALL, TEXT, "Left", wrap=False)]),
        *rows,
        switch_button("Btn_Equip", at([0.5, 0], [-400, 80], [700, 240], [0.5, 0]), caption="", font=BODY),
        switch_button("Btn_Upgrade", at([0.5, 0], [400, 80], [700, 240], [0.5, 0]), caption="", font=BODY),
        close_button(),
    ], active=False)


def slot_screen(kind, r):
    count = 6 if kind == "skill" else 5
    name = "SkillRect" if kind == "skill" else "PartnerRect"
    component = {"type": "USkillRectUI" if kind == "skill" else "UPartnerRectUI"}
    middle = (INVENTORY_TOP + BOTTOM_BAR) / 2
    change_mode = [
        node("Btn_Grade_Shadow", at([0.5, 0.5], [0, middle + 120], [640, 640]),
             [image("Sprite/Effect/Glow", tint(GOLD, 0.7))], active=False),
    ]
    if kind == "partner":
        change_mode.insert(0, node("ScrollBG_Tape", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, middle + 120], [-100, 480]),
                                   [image("Sprite/UI/Panel_Lit", tint(WHITE, 0.85), sliced=True)], active=False))
    change_mode += [
        ref(GRADE_BUTTON, "Btn_Grade", at([0.5, 0.5], [0, middle + 120], [380, 380]), active=False),
        button("Btn_Back", at([0.5, 0.5], [0, middle - 300], [480, 200]), caption="◀", active=False),
    ]
    if kind == "skill":
        extra = button("Btn_SummonSkill", at([1, 0], [-50, 40], [760, 220], [1, 0]), caption="")
    else:
        extra = switch_button("Btn_Equip", at([1, 0], [-50, 40], [760, 220], [1, 0]), caption="",
                              children=[red_dot()])
        extra["components"].append({"type": "UAttentionButton"})
    upgrade_all = switch_button("Btn_UpgradeAll", at([0, 0], [50, 40], [760, 220], [0, 0]), caption="",
                                children=[red_dot()])
    return screen_frame(name, r, component, [
        # The band of the total effect ends short of the close button.
        node("TotalOwnEffectBG", rect([0, 1], [1, 1], [0.5, 1], [-105, -170], [-310, 100]),
             [image("Sprite/UI/Panel_Dark", sliced=True)]),
        text("Text_TotalOwnEffect", rect([0, 1], [0.45, 1], [0, 1], [90, -170], [-90, 100]), "", SMALL, MUTED,
             "Left", wrap=False),
        text("Text_TotalOwnEffectVariable", rect([0.45, 1], [1, 1], [1, 1], [-300, -170], [-300, 100]), "",
             SMALL, TEXT, "Right", wrap=False),
        slot_row("ChangeModeArrows", count, per_slot(count, arrow, "Arrow"), active=False),
        slot_row("BlankSlotRect", count, per_slot(count, blank_slot, "Slot")),
        slot_row("CurrentSlotRect", count),
        slot_row("ChangeModeCornors", count, per_slot(count, corner, "Cornor"), active=False),
        inventory(),
        *change_mode,
        upgrade_all,
        extra,
        detail(kind),
    ])


# ---- Relic tab ----
RELIC_SLOT_W, RELIC_SLOT_H = 400, 460
RELIC_BG = [OPEN_SLOT, "Sprite/UI/Panel", LOCKED_SLOT]  # equipped, owned, nothing owned


def relic_slot(i):
    row, col = divmod(i, 4)
    count = 4 if row == 0 else 3
    x = (col - (count - 1) / 2) * (RELIC_SLOT_W + 40)
    y = 300 - row * (RELIC_SLOT_H + 60)
    return node(f"Relic_{i + 1}", at([0.5, 0.5], [x, y], [RELIC_SLOT_W, RELIC_SLOT_H]),
                [{"type": "URelicItemUI", "fields": {"lockSprite": "Sprite/UI/Lock"}}], [
        node("BGButton", stretch(), [
            {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": True, "sprites": RELIC_BG}},
            {"type": "Button"}], [
            node("RelicImage", at([0.5, 0.5], [0, 30], [260, 260]), [image()]),
            node("TagImage", at([0, 1], [20, -20], [100, 100], [0, 1]), [image()]),
            text("Txt_Level", rect([0, 0], [1, 0], [0.5, 0], [0, 20], [-40, 80]), "", SMALL, TEXT, wrap=False),
        ]),
    ])


def credit_frame(name, r, font=SMALL):
    return node(name, r, [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
        node("Icon", at([0, 0.5], [20, 0], [90, 90], [0, 0.5]), [image("Icons/AssetIcons/Score_Icon")]),
        text("Text_GemText", stretch((50, 0), (-140, 0)), "0", font, WHITE, wrap=False),
    ])


LIST_HEIGHT = 470


def relic_detail():
    bottom = []
    for i in range(4):
        x = (i - 1.5) * 340
        bottom.append(node(f"Item_{i + 1}", at([0.5, 0.5], [x, 0], [280, 300]), [], [
            node("EquippedBG", stretch((0, 0), (30, 30)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
                 active=False),
            node("Slot", stretch(), [
                {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": True, "sprites": RELIC_BG}},
                {"type": "Button"}], [
                node("Icon", stretch((0, 0), (-70, -70)), [image()]),
            ]),
            node("Lock", at([0.5, 0.5], [0, 0], [96, 128]), [image("Sprite/UI/Lock")], active=False),
            text("Check", at([1, 1], [-10, -10], [90, 90], [1, 1]), "✓", LARGE, GOLD, wrap=False),
        ]))
    # The relic fills the panel above the list of its kind's relics, whatever the panel's height.
    item = frame("ItemDetailRect", rect([0.5, 0], [0.5, 1], [0.5, 1], [0, -30], [1760, -(LIST_HEIGHT + 100)]), [
        node("OwnAssetRect", at([0, 1], [40, -30], [520, 110], [0, 1]), [],
             [credit_frame("Img_PointFrame", stretch())]),
        button("Btn_Left", at([0, 1], [40, -190], [150, 220], [0, 1]), caption="◀"),
        button("Btn_Right", at([1, 1], [-40, -190], [150, 220], [1, 1]), caption="▶"),
        node("RelicElement", stretch((0, 0), (-400, 0)), [], [
            node("RelicImage", at([0.5, 1], [0, -40], [300, 300], [0.5, 1]), [image()]),
            node("NameBG", at([0.5, 1], [0, -360], [1000, 130], [0.5, 1]), [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text("Text_Name", stretch(), "", LARGE, GOLD, wrap=False)]),
            text("Txt_Level", at([0.5, 1], [0, -500], [800, 110], [0.5, 1]), "", BODY, TEXT, wrap=False),
            text("Text_Explanation", rect([0, 1], [1, 1], [0.5, 1], [0, -620], [-20, 200]), "", SMALL, TEXT),
            node("BG1", rect([0, 1], [1, 1], [0.5, 1], [0, -830], [-20, 100]), [],
                 [text("Text_OwnEffect", stretch(), "", SMALL, MUTED, wrap=False)]),
            node("BG2", rect([0, 1], [1, 1], [0.5, 1], [0, -930], [-20, 110]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text("Text_OwnEffectVariable", stretch(), "", SMALL, TEXT, wrap=False)]),
        ]),
        node("ButtonsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-120, 220]), [], [
            button("Btn_MaxLevel", at([1, 0.5], [0, 0], [760, 220], [1, 0.5]), caption="",
                   sprite="Sprite/UI/Button_Disabled"),
            button("Btn_Reinforce", at([1, 0.5], [0, 0], [760, 220], [1, 0.5]), children=[
                text("Text_Reinforce", rect([0, 0.5], [1, 1], [0.5, 1], [0, -2], [0, 0]), "", SMALL, INK,
                     outline=False, wrap=False),
                credit_frame("Img_PointFrame", rect([0, 0], [1, 0.5], [0.5, 0], [0, 16], [-80, -10]), CAPTION),
            ]),
            switch_button("Btn_Equip", at([0, 0.5], [0, 0], [760, 220], [0, 0.5]), children=[
                text("EquipText", stretch(), "", BODY, INK, outline=False, wrap=False)]),
            button("Btn_NotExist", at([0.5, 0.5], [0, 0], [900, 220]), caption="", sprite="Sprite/UI/Button_Disabled"),
        ]),
    ])
    items = frame("ItemsListRect", at([0.5, 0], [0, 40], [1760, LIST_HEIGHT], [0.5, 0]), [
        text("Text_TypeName", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-300, 100]), "", BODY, GOLD, wrap=False),
        node("ItemsRect", stretch((0, -50), (0, -100)), [], bottom),
        close_button(),
    ])
    return node("DetailRect", stretch(), [
        image(color=POPUP_SCRIM, raycast=True),
        {"type": "URelicUI_ItemDetail", "fields": {
            "lockedSlotSprite": LOCKED_SLOT,
            "slotLocks": [f"ItemsListRect/ItemsRect/Item_{i + 1}/Lock" for i in range(4)]}},
    ], [item, items], active=False)


def relic_tab(r):
    found = node("Txt_Subject", rect([0, 0.5], [0.5, 0.5], [0, 0.5], [40, 0], [-40, 110]),
                 [label("", SMALL, MUTED, "Left", wrap=False)], [
        text("Txt_FoundRelicValue", rect([1, 0], [1, 1], [0, 0.5], [20, 0], [400, 0]), "", BODY, TEXT, "Left",
             wrap=False)])
    info = node("RelicInfoRect", rect([0, 1], [1, 1], [0.5, 1], [0, -220], [-120, 160]),
                [image("Sprite/UI/Panel_Dark", sliced=True)], [
        found,
        credit_frame("Img_PointFrame", at([1, 0.5], [-20, 0], [560, 130], [1, 0.5])),
    ])
    find = switch_button("Btn_FindRelics", at([1, 0.5], [0, 0], [800, 260], [1, 0.5]), children=[
        text("_drawRelicButton", rect([0, 0.5], [1, 1], [0.5, 1], [0, -10], [0, -20]), "", SMALL, INK,
             outline=False, wrap=False),
        credit_frame("Img_PointFrame", rect([0, 0], [1, 0.5], [0.5, 0], [0, 18], [-80, -10]), CAPTION),
    ])
    guide = button("Btn_Guide", at([0, 0.5], [0, 0], [800, 260], [0, 0.5]), caption="", caption_name="text")
    return screen_frame("RelicRect", r, {"type": "URelicRectUI"}, [
        info,
        node("ElementsItemsRect", rect([0, 0], [1, 1], [0.5, 0.5], [0, -60], [-120, -900]), [],
             [relic_slot(i) for i in range(7)]),
        node("ButtonsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 70], [-120, 260]), [], [guide, find]),
        relic_detail(),
        ref("UI/Screens/Character/RelicGuide", "GuideRect", stretch(), active=False),
    ])


GUIDE_BG = ["Sprite/UI/Panel", OPEN_SLOT, LOCKED_SLOT]  # owned, equipped, not owned


def guide_card(i):
    return node(f"Card_{i + 1}", at([0.5, 1], [0, 0], [1600, 300]), [
        {"type": "URelicGuide_itemsUI", "fields": {"bgImg": GUIDE_BG}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 300}},
    ], [
        node("FieldBG", stretch(), [image(GUIDE_BG[0], sliced=True)]),
        node("RelicElement", at([0, 0.5], [30, 0], [240, 240], [0, 0.5]), [
            {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False,
                                               "sprites": [OPEN_SLOT, "Sprite/UI/Panel", LOCKED_SLOT]}}], [
            node("Icon", stretch((0, 0), (-50, -50)), [image()]),
            text("levelText", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 70]), "", CAPTION, TEXT, wrap=False),
        ]),
        node("EquippedBG", at([0, 0.5], [16, 0], [268, 268], [0, 0.5]), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
        text("Check", at([0, 1], [220, -16], [80, 80], [0, 1]), "✓", LARGE, GOLD, wrap=False),
        text("NameText", rect([0, 1], [1, 1], [0, 1], [310, -16], [-340, 110]), "", BODY, GOLD, "Left", wrap=False),
        text("DescriptionTxt", rect([0, 0], [1, 1], [0, 0], [310, 10], [-340, -140]), "", CAPTION, TEXT,
             "TopLeft"),
    ])


# The guide's groups size their children by the children's preferred heights: a nested size fitter
# would size itself only after its parent had placed it, and the sections would overlap.
def guide_section(i):
    return node(f"Section_{i + 1}", at([0.5, 1], [0, 0], [1640, 0]), [
        {"type": "URelicGuide_TypesRectUI"},
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 16, "childAlignment": "UpperCenter",
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childControlWidth": False, "childControlHeight": True}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], [
        node("TitleImage", at([0.5, 1], [0, 0], [1640, 170]), [
            image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"},
            {"type": "LayoutElement", "fields": {"preferredHeight": 170}}], [
            node("Icon", at([0, 0.5], [30, 0], [120, 120], [0, 0.5]), [image()]),
            text("titleText", stretch((60, 0), (-400, 0)), "", BODY, GOLD, "Left", wrap=False),
            node("Arrow", at([1, 0.5], [-40, 0], [110, 110], [1, 0.5]), [
                {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False,
                                                   "sprites": ["Sprite/UI/Button_Disabled", "Sprite/UI/Button_Normal"]}}]),
        ]),
        node("ElementsGroup", at([0.5, 1], [0, 0], [1600, 0]), [
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 16, "childAlignment": "UpperCenter",
                                                       "childForceExpandWidth": False,
                                                       "childForceExpandHeight": False,
                                                       "childControlWidth": False, "childControlHeight": True}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
        ], [guide_card(c) for c in range(4)], active=False),
    ])


def relic_guide():
    content = node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "UpperCenter",
                                                   "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20},
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childControlWidth": False, "childControlHeight": True}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], [guide_section(i) for i in range(7)])
    return node("GuideRect", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "URelicUI_Guide"}], [
        text("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]), "", TITLE, GOLD),
        close_button(),
        button("Btn_Back", at([0, 1], [40, -40], [240, 170], [0, 1]), caption="◀"),
        node("InfoRect", stretch((0, -90), (-80, -300)), [], [
            node("Scroll View", stretch(), [
                image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
                {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                  "horizontal": False, "vertical": True, "movementType": "Elastic"}},
            ], [
                node("Viewport", stretch((0, 0), (-40, -40)), [{"type": "RectMask2D"}, image(color=CLEAR, raycast=True)],
                     [content]),
            ]),
        ]),
    ], active=False)


# ---- The character panel ----
# Its bookmarks hang in a column off the panel's right edge, below the side buttons: each rests at
# one x, a little inside the edge; the open tab's slides out to the left and grows, so it stands
# further out on both sides.
BOOKMARK_TOP = 1480
BOOKMARK_REST = [360, 170]
BOOKMARK_FOCUS = [460, 170]
BOOKMARK_SLIDE = 60
BOOKMARK_GAP = 24
BOOKMARKS = ["Btn_Information", "Btn_Skill", "Btn_Relic", "Btn_Mastery", "Btn_Trait"]


def bookmark(name, i):
    b = switch_button(name, at([1, 1], [-20, -BOOKMARK_TOP - i * (BOOKMARK_REST[1] + BOOKMARK_GAP)], BOOKMARK_REST,
                               [0, 1]),
                      on="Sprite/UI/Tab_Selected", off="Sprite/UI/Tab_Normal", face="Sprite/UI/Tab_Normal",
                      captions=TAB_CAPTIONS,
                      children=[text("Text", stretch((0, 0), (-30, 0)), "", BOOKMARK_FONT, TEXT, outline=False,
                                     wrap=False), red_dot()])
    b["components"].append({"type": "UAttentionButton"})
    return b


def character_panel():
    # The change-hero button is in the information tab's profile.
    return node("CharacterRect", stretch(), [{"type": "UCharacterUI", "fields": {
        "bookmarkSlide": BOOKMARK_SLIDE, "focusSize": BOOKMARK_FOCUS, "restSize": BOOKMARK_REST}}], [
        ref("UI/Screens/CharacterInformation", "InformationRect", screen_rect(), active=False),
        ref("UI/Screens/Character/SkillTab", "SkillRect", screen_rect(), active=False),
        ref("UI/Screens/Character/RelicTab", "RelicRect", screen_rect(), active=False),
        ref("UI/Screens/Character/MasteryTab", "MasteryRect", screen_rect(), active=False),
        ref("UI/Screens/Character/TraitTab", "TraitRect", screen_rect(), active=False),
        *[bookmark(name, i) for i, name in enumerate(BOOKMARKS)],
    ], active=False)


def screen_rect():
    """A screen of the main panel without tabs."""
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, -TOP / 2 + 20], [0, -TOP - 40])


# The texts the screens name: key -> (KR, EN, JP, CN1 traditional, CN2 simplified). Level up (16),
# not owned (163), the max level (247) and equip (2044) come from the character select's script.
TEXTS = {
    17: ("동료", "Partners", "仲間", "夥伴", "伙伴"),
    # A skill's cool time in seconds.
    9964: ("{0}초", "{0} sec", "{0}秒", "{0}秒", "{0}秒"),
    246: ("강화", "Enhance", "強化", "強化", "强化"),
    368: ("발견한 유물", "Relics found", "発見した遺物", "已發現遺物", "已发现遗物"),
    369: ("유물 도감", "Relic Guide", "遺物図鑑", "遺物圖鑑", "遗物图鉴"),
    370: ("유물 찾기", "Find Relic", "遺物を探す", "尋找遺物", "寻找遗物"),
    1002: ("스킬", "Skills", "スキル", "技能", "技能"),
    1004: ("유물", "Relics", "遺物", "遺物", "遗物"),
    # The partner's damage (1018) and attack speed (1019) are the information tab's rows, which name
    # them as the stat list does.
    1023: ("장착 중", "Equipped", "装備中", "已裝備", "已装备"),
    1024: ("일괄 강화", "Upgrade All", "一括強化", "全部強化", "全部强化"),
    1030: ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻擊力 +{0}%", "攻击力 +{0}%"),
    # 2048 ("Release") is the plunder layout's row, shared.
    9562: ("자동 장착", "Auto Equip", "自動装備", "自動裝備", "自动装备"),
}


def update_texts(table):
    return text_rows(table, TEXTS)


def build():
    return {
        f"Templates/{GRADE_BUTTON}.json": grade_button(),
        "Templates/UI/Screens/Character.json": character_panel(),
        "Templates/UI/Screens/Character/SkillTab.json": slot_screen("skill", stretch()),
        "Templates/UI/Screens/Character/RelicTab.json": relic_tab(stretch()),
        "Templates/UI/Screens/Character/RelicGuide.json": relic_guide(),
        "Templates/UI/Screens/Partner.json": slot_screen("partner", screen_rect()),
    }


if __name__ == "__main__":
    main(build, "tools/ui/character_layout.py", update_texts)

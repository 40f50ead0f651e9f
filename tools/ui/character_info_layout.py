#!/usr/bin/env python3
"""Writes the character panel's information tab (UI/Screens/CharacterInformation: profile,
experience, equipment buttons, the brief and the detailed stat panels, the mana-stone button) with the
weapon and armor screens over it, the battle's tag panel (UI/Hud/Tag) with its profile button
(UI/Buttons/TagProfileButton), and their rows of the localisation table. The panel that hosts the tab
and the grade cell of the equipment grids (UI/Buttons/Btn_Grade) are character_layout.py's.

The tab fills the panel below its tab buttons (1920 units wide). The brief panel's column is laid out in its own
units, a quarter of the canvas's (410 wide), so its block sizes read as the panel's rules give them.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/character_info_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, CLEAR, GOLD, INK, LARGE, MUTED, SKY, SMALL, TEXT, TITLE, WHITE, at, bar_fill,  # noqa: E402
                   box, box_text, button, frame, image, main, node, rect, red_dot, shade, stretch, switch_button, text,
                   text_rows)
from character_layouts import PASSIVE_SPRITES, stone_button  # noqa: E402

TOP_LEFT = ([0, 1], [0, 1])
TOP = ([0.5, 1], [0.5, 1])
BOTTOM = ([0.5, 0], [0.5, 0])
STRETCH_ALL = ([0, 0], [1, 1])
# The brief and the detailed panel fill the tab from under their buttons to above the mana-stone button.
PANELS_TOP = 860
PANELS_BOTTOM = 320
PANEL_SCALE = 4  # the brief panel's column: one of its units is four of the canvas's
FRAMES = ["Sprite/UI/Frame_Common", "Sprite/UI/Frame_Uncommon", "Sprite/UI/Frame_Rare", "Sprite/UI/Frame_Epic",
          "Sprite/UI/Frame_Legendary", "Sprite/UI/Frame_Mystic", "Sprite/UI/Frame_Exotic"]
DETAIL_LINES = ["TotalDamage", "HP", "HPRecovery", "AttackSpeed", "CriticalProbability", "CriticalDamage", "Cooltime",
                "Dodge", "Range", "PartnerDamage", "PartnerAttackSpeed", "SkillDamage", "BossDamage", "GoldObtain",
                "IdleCompensation", "ResearchSpeed"]

# key: (Korean, English, Japanese, traditional Chinese, simplified Chinese)
TEXTS = {
    1001: ("영웅 정보", "Hero", "英雄情報", "英雄資訊", "英雄信息"),
    99: ("장비", "Equipment", "装備", "裝備", "装备"),
    9604: ("마나석 주입", "Feed stone", "マナ注入", "注入魔力石", "注入魔力石"),
    1134: ("스킬", "Skills", "スキル", "技能", "技能"),
    497: ("능력치", "Stats", "ステータス", "屬性", "属性"),
    384: ("상세 능력치", "Stat details", "詳細ステータス", "詳細屬性", "详细属性"),
    1015: ("스킬 피해", "Skill Damage", "スキルダメージ", "技能傷害", "技能伤害"),
    1017: ("골드 획득량", "Gold Gain", "ゴールド獲得量", "金幣獲得量", "金币获得量"),
    1018: ("동료 피해", "Partner Damage", "仲間ダメージ", "夥伴傷害", "伙伴伤害"),
    1019: ("동료 공격 속도", "Partner Attack Speed", "仲間攻撃速度", "夥伴攻擊速度", "伙伴攻击速度"),
    379: ("회피", "Dodge", "回避", "閃避", "闪避"),
    380: ("사거리", "Range", "射程", "射程", "射程"),
    381: ("쿨타임 감소", "Cooldown Cut", "クールタイム短縮", "冷卻縮減", "冷却缩减"),
    382: ("보스 피해", "Boss Damage", "ボスダメージ", "首領傷害", "首领伤害"),
    383: ("방치 보상", "Idle Reward", "放置報酬", "掛機獎勵", "挂机奖励"),
    210: ("연구 속도", "Research Speed", "研究速度", "研究速度", "研究速度"),
    # The names of the passives' melee damage and hero experience.
    1052: ("근접 피해", "Melee Damage", "近接ダメージ", "近戰傷害", "近战伤害"),
    1053: ("영웅 경험치", "Hero EXP", "英雄経験値", "英雄經驗值", "英雄经验值"),
    8063: ("무기", "Weapons", "武器", "武器", "武器"),
    8064: ("방어구", "Armor", "防具", "防具", "防具"),
    98: ("장착 효과", "Equipped effect", "装備効果", "裝備效果", "装备效果"),
    # Auto equip (9562), level up all (1024) and the equipped mark (1023) are character_layout.py's
    # rows, shared with the skill and partner screens.
}


def passive_button(i):
    """Passive i in the brief panel's units: its icon, and while locked a shade with its level."""
    return node(f"Btn_Passive{i}", at([0, 1], [45 + i * 80, -50], [60, 60], [0.5, 1]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "CharacterPassiveButton", "fields": PASSIVE_SPRITES},
    ], [
        node("Image_Lock", stretch(), [image(color=shade(0.6))], [
            node("Img_Lock", at([0.5, 0.5], [0, 0], [28, 28]), [image("Sprite/UI/Lock")]),
            text("Text_UnlockLevel", at([0.5, 0], [0, -3], [78, 40], [0.5, 1]), "", 13, MUTED),
        ]),
    ])


def grade_cell(name, r, with_exp=True):
    """The grade-framed cell: frame, icon, level, copies bar, lock and equipped mark."""
    kids = [node("Img_BG", stretch((0, 0), (-24, -24)), [image(color=shade(0.35))]),
            node("Img_Icon", stretch((0, 8), (-50, -60)), [image()]),
            text("Text_Level", at([0.5, 0], [0, 30], [220, 60], [0.5, 0]), "", 44, WHITE, wrap=False)]
    if with_exp:
        kids += [node("Img_ProgressBG", at([0.5, 0], [0, 6], [200, 26], [0.5, 0]),
                      [image("Sprite/UI/Bar_Background", sliced=True)]),
                 node("Img_ProgressFill", at([0.5, 0], [0, 6], [200, 26], [0.5, 0]), [bar_fill(amount=0.0)]),
                 text("Text_Exp", at([0.5, 0], [0, 4], [220, 34], [0.5, 0]), "", 28, WHITE, wrap=False)]
    # The equipped tag spans the cell's top: "Equipped" reads whole.
    kids += [node("EquipRect", rect([0, 1], [1, 1], [0.5, 1], [0, -6], [-12, 62]),
                  [image("Sprite/UI/Panel_Lit", sliced=True)],
                  [text("Text", stretch(), "", 40, GOLD, wrap=False)], active=False),
             node("Img_Lock", at([0.5, 0.5], [0, 10], [100, 100]), [image("Sprite/UI/Lock")])]
    return node(name, r, [image(FRAMES[0], sliced=True, raycast=True), {"type": "Button"},
                          {"type": "GradeButton", "fields": {"gradeImageArray": FRAMES}}], kids)


def unscale_outlines(tree, scale):
    """A column drawn `scale` times larger draws its labels' outlines as thick as elsewhere, not
    `scale` times thicker (which fills the glyphs in dark boxes)."""
    for component in tree.get("components", []):
        fields = component.get("fields", {})
        if component.get("type") == "Label" and "outlineWidth" in fields:
            fields["outlineWidth"] = fields["outlineWidth"] / scale
    for child in tree.get("children", []):
        unscale_outlines(child, scale)


def brief_panel():
    def caption(name, value_y):
        return box_text(name, TOP_LEFT, (10, value_y), (390, 34), pivot=(0, 1), font=24, color=GOLD, align="Left",
                        wrap=False)

    unique = box("UniqueSkillRect", TOP_LEFT, (0, 0), (410, 90), pivot=(0, 1), children=[
        caption("Text_SkillSubject", -4),
        box("Img_Skill", TOP_LEFT, (10, -42), (44, 44), pivot=(0, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], children=[
            node("Image", stretch((0, 0), (-6, -6)), [image()]),
            node("textObj", at([0, 0.5], [200, 0], [146, 34], [0, 0.5]), [], [
                text("Text_Lock", stretch(), "", 18, GOLD, align="Right", wrap=False)]),
        ]),
        box_text("Text_SkillName", TOP_LEFT, (64, -46), (190, 34), pivot=(0, 1), font=22, color=TEXT, align="Left",
                 wrap=False),
        box_text("Text_SkillExplanation", ([0, 0], [1, 1]), (0, -45), (-10, -90), font=20, color=MUTED,
                 align="TopLeft"),
        node("Block", stretch(), [image(color=shade(0.35))], active=False),
    ])
    melee = box("MeleeAttackRect", TOP_LEFT, (0, 0), (410, 200), pivot=(0, 1), children=[
        caption("Text_defaultAttackSubject", -4),
        box("Img_NormalAttack", TOP_LEFT, (10, -42), (100, 100), pivot=(0, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)],
            children=[node("Img_Icon", stretch((0, 0), (-10, -10)), [image()])]),
        box_text("Text_defaultAttack", ([0, 0], [1, 1]), (62, -20), (-134, -48), font=20, color=TEXT,
                 align="TopLeft"),
    ])
    passive = box("PassiveRect", TOP_LEFT, (0, 0), (410, 150), pivot=(0, 1), children=[
        caption("Text_EffectSubject", -4), *[passive_button(i) for i in range(5)]])
    content = box("Content", TOP, (0, 0), (410, 440), pivot=(0.5, 1), components=[
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 0, "childControlWidth": False,
                                                   "childControlHeight": False, "childForceExpandWidth": False,
                                                   "childForceExpandHeight": False, "childAlignment": "UpperCenter"}},
    ], children=[unique, melee, passive])
    content["transform"] = {"scale": [PANEL_SCALE, PANEL_SCALE, 1]}
    unscale_outlines(content, PANEL_SCALE)
    return box("BrieflyInfoRect", STRETCH_ALL, (0, -(PANELS_TOP - PANELS_BOTTOM) / 2),
               (-120, -(PANELS_TOP + PANELS_BOTTOM)),
               components=[image("Sprite/UI/Panel_Dark", sliced=True), {"type": "BrieflyInfoRect"}], children=[
        box("Scroll View", ([0, 0], [1, 1]), (0, 0), (-40, -40),
            components=[{"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                          "horizontal": False}}], children=[
            box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}],
                children=[content]),
        ]),
    ], active=False)


def detail_line(name, i):
    return box(name, TOP_LEFT, (0, 0), (1700, 76), pivot=(0, 1),
               components=[image("Sprite/UI/Panel", sliced=True, color=[1, 1, 1, 0.35 if i % 2 else 0.15])],
               children=[
        box_text("Text_PropertyName", ([0, 0], [0.6, 1]), (40, 0), (-40, 0), pivot=(0, 0.5), font=CAPTION, color=MUTED,
                 align="Left", wrap=False),
        box_text("Text_PropertyValue", ([0.6, 0], [1, 1]), (-40, 0), (-40, 0), pivot=(1, 0.5), font=CAPTION,
                 color=TEXT, align="Right", wrap=False),
    ])


def detail_panel():
    return box("DetailInfoRect", STRETCH_ALL, (0, -(PANELS_TOP - PANELS_BOTTOM) / 2),
               (-120, -(PANELS_TOP + PANELS_BOTTOM)),
               components=[image("Sprite/UI/Panel_Dark", sliced=True), {"type": "DetailInfoRect"}], children=[
        box("List", ([0, 1], [1, 1]), (0, -20), (-100, 1390), pivot=(0.5, 1), components=[
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlWidth": False,
                                                       "childControlHeight": False, "childForceExpandWidth": False,
                                                       "childForceExpandHeight": False,
                                                       "childAlignment": "UpperCenter"}},
        ], children=[box_text("Text_Subject", TOP_LEFT, (0, 0), (1700, 110), pivot=(0, 1), font=BODY, color=GOLD)]
            + [detail_line(name, i) for i, name in enumerate(DETAIL_LINES)]),
    ], active=False)


def equipment_button(name, x):
    """The profile's equipped weapon or armor: a grade cell with the red dot of its screen."""
    cell = grade_cell(name, at([0, 1], [x, -110], [230, 230], [0, 1]), with_exp=False)
    cell["components"].append({"type": "UAttentionButton"})
    cell["children"].append(red_dot())
    return cell


def information():
    return node("InformationRect", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                               {"type": "UInformationUI"}], [
        box_text("Text_Subject", TOP, (0, -50), (1200, 150), pivot=(0.5, 1), font=TITLE, color=GOLD, wrap=False),
        node("Btn_Exit", at([1, 1], [-40, -40], [180, 180], [1, 1]),
             [image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        box("ProfileRect", TOP_LEFT, (60, -220), (1800, 470), pivot=(0, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            box("Img_ProfileBG", TOP_LEFT, (30, -30), (260, 260), pivot=(0, 1),
                components=[image("Sprite/UI/Panel_Lit", sliced=True)],
                children=[node("Img_Profile", stretch((0, 0), (-30, -30)), [image()])]),
            box_text("Text_Name", TOP_LEFT, (330, -20), (880, 120), pivot=(0, 1), font=LARGE, color=TEXT, align="Left",
                     wrap=False),
            box_text("Text_Level", TOP_LEFT, (330, -140), (600, 90), pivot=(0, 1), font=BODY, color=GOLD,
                     align="Left", wrap=False),
            box("FillImageRect", TOP_LEFT, (330, -240), (880, 70), pivot=(0, 1), children=[
                box("BG", components=[image("Sprite/UI/Bar_Background", sliced=True)], children=[
                    node("fillImg", stretch(), [bar_fill(amount=0.0)]),
                    text("filltext", stretch(), "", 56, WHITE, wrap=False),
                ]),
            ]),
            box_text("Text_Equipment", TOP_LEFT, (1250, -20), (520, 90), pivot=(0, 1), font=SMALL, color=MUTED,
                     wrap=False),
            equipment_button("Btn_Weapon", 1260), equipment_button("Btn_Armor", 1520),
            node("Btn_ChangeCharacter", at([0, 1], [30, -320], [1180, 120], [0, 1]), [
                image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
                {"type": "CharacterChangeButton", "fields": {"localizingKey": 1138}}],
                [text("Text", stretch(), "", SMALL, INK, outline=False, wrap=False)]),
        ]),
        switch_button("Btn_Skill", at([0, 1], [60, -700], [890, 140], [0, 1]), on="Sprite/UI/Tab_Selected",
                      off="Sprite/UI/Tab_Normal", caption="", font=SMALL),
        switch_button("Btn_Status", at([0, 1], [970, -700], [890, 140], [0, 1]), on="Sprite/UI/Tab_Selected",
                      off="Sprite/UI/Tab_Normal", caption="", font=SMALL),
        brief_panel(),
        detail_panel(),
        stone_button(at([0.5, 0], [0, 60], [800, 220], [0.5, 0]), [red_dot()]),
        equipment_screen(("UWeaponUI", "WeaponRect")),
        equipment_screen(("UArmorUI", "ArmorRect")),
    ], active=True)


def effect_box(name, x, y, width, font, color):
    return box(name, TOP_LEFT, (x, y), (width, 90), pivot=(0, 1), components=[image("Sprite/UI/Panel", sliced=True)],
               children=[text("Text", stretch((0, 0), (-40, 0)), "", font, color, align="Left", wrap=False)])


def equipment_screen(component):
    """The weapon or armor screen over the whole tab: the focused item's panel, its actions, the grid."""
    focus = box("FocusInfoRect", TOP_LEFT, (60, -220), (1800, 480), pivot=(0, 1),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
        grade_cell("Btn_Grade", at([0, 1], [30, -30], [300, 300], [0, 1]), with_exp=False),
        box_text("Text_Grade", TOP_LEFT, (380, -20), (600, 80), pivot=(0, 1), font=SMALL, color=GOLD, align="Left",
                 wrap=False),
        box_text("Text_Level", TOP_LEFT, (1400, -20), (360, 80), pivot=(0, 1), font=SMALL, color=TEXT, align="Right",
                 wrap=False),
        box_text("Text_Name", TOP_LEFT, (380, -100), (1380, 100), pivot=(0, 1), font=LARGE, color=TEXT, align="Left",
                 wrap=False),
        # Each effect on its own row, its caption before it: "Equipped: Attack +99.99A%" fits.
        effect_box("OwnBG1", 380, -205, 390, 44, GOLD), effect_box("OwnBG2", 780, -205, 990, 64, TEXT),
        effect_box("EquipBG1", 380, -305, 390, 44, GOLD), effect_box("EquipBG2", 780, -305, 990, 64, TEXT),
        box("Img_ExpBG", TOP_LEFT, (30, -350), (300, 70), pivot=(0, 1),
            components=[image("Sprite/UI/Bar_Background", sliced=True)], children=[
            node("Img_FillAmount", stretch(), [bar_fill(amount=0.0)]),
        ]),
        box_text("Text_Exp", TOP_LEFT, (30, -350), (300, 70), pivot=(0, 1), font=44, color=WHITE, wrap=False),
    ])
    actions_y = -720
    auto_button = switch_button("Btn_SummonEquipment", at([0, 1], [680, actions_y], [560, 170], [0, 1]), caption="",
                                font=SMALL, children=[red_dot()])
    auto_button["components"].append({"type": "UAttentionButton"})
    return node(component[1], stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                          {"type": component[0], "fields": {"autoSprites": [
                                              "Sprite/UI/Button_Normal", "Sprite/UI/Button_Pressed"]}}], [
        box_text("Text_Subject", TOP, (0, -50), (1200, 150), pivot=(0.5, 1), font=TITLE, color=GOLD, wrap=False),
        button("Btn_Back", at([0, 1], [40, -40], [300, 150], [0, 1]), "◀", font=BODY),
        node("Btn_Exit", at([1, 1], [-40, -40], [180, 180], [1, 1]),
             [image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        focus,
        switch_button("Btn_Equip", at([0, 1], [60, actions_y], [560, 170], [0, 1]), caption="", font=SMALL),
        auto_button,
        switch_button("Btn_UpgradeAll", at([0, 1], [1300, actions_y], [560, 170], [0, 1]), caption="", font=SMALL,
                      children=[red_dot()]),
        box("InventoryRect", ([0, 0], [1, 1]), (0, -450), (-120, -900),
            components=[image("Sprite/UI/Panel_Dark", sliced=True),
                        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                          "horizontal": False}}], children=[
            box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
                box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                    {"type": "GridLayoutGroup", "fields": {"cellSize": [300, 300], "spacing": [36, 36],
                                                           "padding": {"left": 40, "right": 40, "top": 40,
                                                                       "bottom": 40},
                                                           "constraint": "FixedColumnCount", "constraintCount": 5}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                ]),
            ]),
        ]),
    ], active=False)


def tag_profile(name, r, children=()):
    """A character in the tag panel: portrait with the cooldown shade over it, grade badge, level, lock."""
    return node(name, r, [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"},
                          {"type": "TagProfileButton", "fields": {"levelTextColor": TEXT}}], [
        box("Img_ProfileBG", STRETCH_ALL, (0, 20), (-30, -70), components=[image("Sprite/UI/Panel_Lit", sliced=True)],
            children=[node("Img_Profile", stretch((0, 0), (-16, -16)), [image()]),
                      node("Mask", stretch((0, 0), (-16, -16)),
                           [image(color=shade(0.65), type="Filled", fillMethod="Vertical", fillAmount=0.0)])]),
        node("Img_Grade", at([0, 1], [6, -6], [64, 64], [0, 1]), [image()]),
        text("Text_Level", at([0.5, 0], [0, 6], [220, 56], [0.5, 0]), "", 40, WHITE, wrap=False),
        node("Img_Lock", at([0.5, 0.5], [0, 20], [80, 80]), [image("Sprite/UI/Lock")], active=False),
        *children,
    ])


def tag_panel():
    """The battle's tag panel at the left edge, beside the stage panel and clear of the hero: the hero's button, and below it the list sliding open."""
    return node("UTagUI", stretch(), [{"type": "UTagUI"}], [
        tag_profile("ProfileRect", at([0, 1], [30, -760], [240, 260], [0, 1]), [
            node("Btn_ViewSlot", at([1, 1], [-4, -4], [70, 60], [1, 1]),
                 [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
                 [text("Text", stretch(), "▼", 36, INK, outline=False, wrap=False)]),
        ]),
        box("SelectLayer", TOP_LEFT, (30, -1030), (240, 0), pivot=(0, 1), children=[
            box("ScrollLayer", STRETCH_ALL, (0, 0), (0, 0), components=[image("Sprite/UI/Panel_Dark", sliced=True)],
                children=[
                box("Period_img", ([0, 1], [1, 1]), (0, -10), (-20, 70), pivot=(0.5, 1),
                    components=[image("Sprite/UI/Panel", sliced=True)],
                    children=[text("Time_txt", stretch(), "", 44, SKY, wrap=False)]),
                box("Scroll View", STRETCH_ALL, (0, -50), (0, -200),
                    components=[{"type": "ScrollRect", "fields": {"content": "Viewport/Content",
                                                                  "viewport": "Viewport", "horizontal": False}}],
                    children=[
                    box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
                        box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                            {"type": "VerticalLayoutGroup", "fields": {
                                "spacing": 16, "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False,
                                "childAlignment": "UpperCenter", "padding": {"left": 0, "right": 0, "top": 10,
                                                                             "bottom": 10}}},
                            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]),
                    ]),
                ]),
            ], active=False),
            node("Btn_CloseSlot", at([0.5, 0], [0, 30], [120, 60], [0.5, 0.5]),
                 [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
                 [text("Text", stretch(), "▲", 36, INK, outline=False, wrap=False)], active=False),
        ]),
    ], active=False)


def build():
    return {
        "Templates/UI/Screens/CharacterInformation.json": information(),
        "Templates/UI/Hud/Tag.json": tag_panel(),
        "Templates/UI/Buttons/TagProfileButton.json": tag_profile("TagProfileButton", at([0.5, 1], [0, 0], [200, 230])),
    }


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/character_info_layout.py", update_texts)

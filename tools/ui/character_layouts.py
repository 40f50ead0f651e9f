#!/usr/bin/env python3
"""Writes the character select and level-up popup (UI/Screens/CharacterChange), its list entry
(UI/ContentsElement/UCharacterChangeElement), the story popup with its gallery
(UI/Screens/CharacterStory), and their rows of the localisation table.

Both popups cover the safe area (2400 units wide, 4267 high at the game's 9:16): the select popup
previews the character in its upper half (portrait on the left; level, passives and skills on the
right), has its buttons across the middle and the list of every character below; the story popup
has its portrait with the speech bubble and the profile card above the detail card (story text and
gallery).

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/character_layouts.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, GOLD, HEADLINE, INK, LARGE, MUTED, POPUP_SCRIM, SMALL, TEXT, TITLE,  # noqa: E402
                   WHITE, at, bar_fill, box, box_text, button, frame, image, label, main, node, rect, shade,
                   stretch, switch_button, text, text_rows)

TOP = ([0.5, 1], [0.5, 1])
TOP_LEFT = ([0, 1], [0, 1])
TOP_RIGHT = ([1, 1], [1, 1])
LEFT_COLUMN = 120  # the portrait column's left edge; 980 wide
RIGHT_COLUMN = 1160  # the information column's left edge; 1120 wide
ENTRY = (500, 700)
PASSIVE_SPRITES = {
    # The passive art: the stat pictures of the art script (coloured and grey).
    field: f"Icons/StatIcons/{stat}{grey}"
    for stat, fields in {"AttackDamageRate": ("AttackDamageSprite", "AttackDamageGreySprite"),
                         "HPRate": ("HPSprite", "HPGreySprite"),
                         "SkillDamage": ("SkillDamageSptire", "SkillDamageGreySptire"),
                         "GoldObtain": ("GoldObtainSptire", "GoldObtainGreySptire"),
                         "MoveSpeed": ("MoveSpeed", "MoveSpeedGrey"),
                         "CriticalDamage": ("CriticalDamage", "CriticalDamageGrey")}.items()
    for field, grey in zip(fields, ("", "_G"))
}

# key: (Korean, English, Japanese, traditional Chinese, simplified Chinese)
TEXTS = {
    1138: ("영웅 변경", "Change hero", "英雄変更", "更換英雄", "更换英雄"),
    526: ("마나석을 먹여 영웅을 성장시키고, 함께 싸울 영웅을 고르세요.",
          "Feed mana stones to grow your heroes, and choose the one who fights.",
          "マナストーンで英雄を育て、共に戦う英雄を選びましょう。", "用魔力石培養英雄，並選擇出戰的英雄。",
          "用魔力石培养英雄，并选择出战的英雄。"),
    16: ("강화", "Upgrade", "強化", "強化", "强化"),
    463: ("스토리", "Story", "ストーリー", "故事", "故事"),
    310: ("마나석", "Mana stones", "マナストーン", "魔力石", "魔力石"),
    163: ("미보유", "Not owned", "未所持", "未擁有", "未拥有"),
    2044: ("선택", "Select", "選択", "選擇", "选择"),
    2046: ("출전 중", "In battle", "出撃中", "出戰中", "出战中"),
    247: ("MAX", "MAX", "MAX", "MAX", "MAX"),
    394: ("{0} +{1}%", "{0} +{1}%", "{0} +{1}%", "{0} +{1}%", "{0} +{1}%"),
    396: ("모든 영웅에게 적용", "Applies to every hero", "すべての英雄に適用", "適用於所有英雄", "适用于所有英雄"),
    485: ("레벨 1에 해금됩니다.", "Unlocks at level 1.", "レベル1で解放されます。", "等級1解鎖。", "等级1解锁。"),
    486: ("레벨 25에 해금됩니다.", "Unlocks at level 25.", "レベル25で解放されます。", "等級25解鎖。", "等级25解锁。"),
    487: ("레벨 50에 해금됩니다.", "Unlocks at level 50.", "レベル50で解放されます。", "等級50解鎖。", "等级50解锁。"),
    488: ("레벨 100에 해금됩니다.", "Unlocks at level 100.", "レベル100で解放されます。", "等級100解鎖。", "等级100解锁。"),
    462: ("프로필", "Profile", "プロフィール", "個人資料", "个人资料"),
    464: ("갤러리", "Gallery", "ギャラリー", "相簿", "相册"),
    458: ("나이", "Age", "年齢", "年齡", "年龄"),
    459: ("버릇", "Habit", "癖", "習慣", "习惯"),
    460: ("키", "Height", "身長", "身高", "身高"),
    461: ("좋아하는 것", "Favourite", "好きなもの", "喜歡的東西", "喜欢的东西"),
    465: ("{0}성", "Grade {0}", "グレード{0}", "{0}星", "{0}星"),
}


# ---- Character select ----
def stone_button(r, children=()):
    """The mana-stone feeding button: its caption over the stones it takes and the stones owned
    ("123456/1" fits, the icon at the left)."""
    return node("Btn_Upgrade", r, [
        image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
        {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal",
                                            "offImage": "Sprite/UI/Button_Disabled"}},
        {"type": "Animator"},
    ], [
        text("Text_enhance", rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-80, 100]), "", SMALL, INK,
             outline=False, wrap=False),
        node("Img_PointFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 22], [-80, 96]),
             [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_Icon", at([0, 0.5], [14, 0], [76, 76], [0, 0.5]), [image("Icons/AssetIcons/ManaStone_Icon")]),
            text("valueText", stretch((40, 0), (-120, 0)), "", 64, WHITE, wrap=False),
        ]),
        *children,
    ])


def passive_button(i):
    """Passive i: its icon (the button's own picture), and while locked a shade with the level that
    unlocks it below the icon."""
    return node(f"Btn_Passive{i}", at([0, 1], [216 + i * 432, -110], [190, 190], [0.5, 1]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "CharacterPassiveButton", "fields": PASSIVE_SPRITES},
    ], [
        node("Image_Lock", stretch(), [image(color=shade(0.6))], [
            node("Img_Lock", at([0.5, 0.5], [0, 0], [90, 90]), [image("Sprite/UI/Lock")]),
            text("Text_UnlockLevel", rect([0.5, 0], [0.5, 0], [0.5, 1], [0, -10], [420, 130]), "", 52, MUTED),
        ]),
    ])


def skill_scroll(name, subject, content, top, height, title_name, body_name, icon_parent, lock):
    """An information box: its caption above, then an icon with the skill's name and text, scrolled
    when the text is long."""
    icon_kids = [node("Img_Icon", stretch((0, 0), (-30, -30)), [image()])]
    if lock:
        icon_kids.append(node("Image_Lock", stretch(), [image(color=shade(0.6))], [
            node("Img_Lock", at([0.5, 1], [0, -30], [90, 90], [0.5, 1]), [image("Sprite/UI/Lock")]),
            text("Text_UnlockLevel", rect([0, 0], [1, 0], [0.5, 0], [0, 14], [-20, 130]), "", 50, WHITE),
        ]))
    return box(name, TOP_LEFT, (RIGHT_COLUMN, top), (1120, height), pivot=(0, 1),
               components=[{"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                             "horizontal": False}}], children=[
        box_text(subject, TOP_LEFT, (0, 0), (1120, 110), pivot=(0, 1), font=SMALL, color=GOLD, align="Left",
                 wrap=False),
        box("Viewport", ([0, 0], [1, 1]), (0, -55), (0, -110), components=[
            image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "RectMask2D"}], children=[
            box("Content", ([0, 1], [1, 1]), (0, 0), (0, height - 110), pivot=(0.5, 1), children=[
                box(content, children=[
                    box(icon_parent, TOP_LEFT, (30, -30), (300, 300), pivot=(0, 1),
                        components=[image("Sprite/UI/Panel", sliced=True)], children=icon_kids),
                    box_text(title_name, ([0, 1], [1, 1]), (360, -30), (-390, 120), pivot=(0, 1), font=BODY,
                             color=GOLD, align="Left", wrap=False),
                    box_text(body_name, ([0, 1], [1, 1]), (360, -160), (-390, height - 300), pivot=(0, 1),
                             font=62, color=TEXT, align="TopLeft"),
                ]),
            ]),
        ]),
    ])


def character_change():
    lock_cover = [
        node("Img_Lock", at([0.5, 0.5], [0, 120], [260, 260]), [image("Sprite/UI/Lock")], active=False),
        text("Text_Lock", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -120], [-80, 140]), "", LARGE, WHITE,
             wrap=False),
    ]
    return node("UCharacterChangeUI", stretch(), [
        image(color=POPUP_SCRIM, raycast=True),
        {"type": "UCharacterChangeUI", "fields": {"lock": ["Img_CharacterRect/Img_Lock",
                                                            "Img_CharacterRect/Text_Lock"],
                                                   "lockText": "Img_CharacterRect/Text_Lock"}},
    ], [
        frame("Img_BG", stretch((0, 0), (-80, -80))),
        box("Img_SelectTitle", TOP, (0, -90), (1300, 200), pivot=(0.5, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            text("Text", stretch(), "", TITLE, GOLD, wrap=False)]),
        node("Btn_Exit", at([1, 1], [-100, -90], [200, 200], [1, 1]), [
            image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        button("Icon_GuideButton", at([0, 1], [100, -100], [180, 180], [0, 1]), caption="?", font=TITLE),

        # The preview: name tag and portrait on the left.
        box("Panel_NameTag", TOP_LEFT, (LEFT_COLUMN, -320), (980, 170), pivot=(0, 1), children=[
            box("Img_NameTag", components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                box("Text_Name", ([0, 0], [1, 1]), (100, 0), (-240, 0), components=[
                    label("", LARGE, TEXT, "Center", wrap=False)], children=[
                    box("Text_Level", ([0, 0.5], [0, 0.5]), (-80, 0), (150, 150),
                        components=[label("", LARGE, GOLD, wrap=False)]),
                ]),
            ]),
        ]),
        node("Img_CharacterRect", rect([0, 1], [0, 1], [0, 1], [LEFT_COLUMN, -520], [980, 1200]), [
            image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "Button"}], [
            node("Img_CharacterRect", stretch((0, 0), (-60, -60)), [image("Sprite/UI/Panel_Lit", sliced=True)], [
                node("Img_Figure", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [640, 1070]), [
                    image(), {"type": "UIAnimator", "fields": {"state": "attack", "duration": 0.4,
                                                                "peakScale": 1.06}}]),
                node("SpinePivot", rect([0.5, 0.12], [0.5, 0.12], [0.5, 0], [0, 0], [10, 10]), []),
            ]),
            *lock_cover,
        ]),

        # Level and skills on the right.
        box("EXPRect", TOP_LEFT, (RIGHT_COLUMN, -320), (1120, 170), pivot=(0, 1), children=[
            box("Img_LevelBG", ([0, 0], [0, 1]), (0, 0), (300, 0), pivot=(0, 0.5),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                text("Text", stretch(), "", LARGE, GOLD, wrap=False)]),
            box("Img_ProgressBG", ([0, 0.5], [1, 0.5]), (330, 0), (-330, 110), pivot=(0, 0.5),
                components=[image("Sprite/UI/Bar_Background", sliced=True)], children=[
                node("Img_Progress", stretch((0, 0), (-16, -16)), [bar_fill(amount=0.0)]),
                text("Text", stretch(), "", SMALL, WHITE, wrap=False),
            ]),
        ]),
        skill_scroll("InfoScroll_Skill", "Text_SkillSubject", "SkillRect", -520, 590,
                     "Text_SkillTitle", "Text_Skill", "Img_Skill", True),
        skill_scroll("InfoScroll_DefaultSkill", "Text_defaultAttackSubject", "DefaultSkillRect", -1140, 580,
                     "Text_SkillTitle", "Text_defaultAttack", "Img_NormalAttack", False),

        # The passives across the width.
        box("PassiveRect", TOP_LEFT, (LEFT_COLUMN, -1760), (2160, 430), pivot=(0, 1), children=[
            box_text("Text_Name", TOP_LEFT, (0, 0), (2160, 110), pivot=(0, 1), font=SMALL, color=GOLD, align="Left",
                     wrap=False),
            *[passive_button(i) for i in range(5)],
        ]),

        # The actions.
        # Their captions are of the small size: "ストーリー" takes the whole width.
        button("Btn_Story", at([0, 1], [LEFT_COLUMN, -2220], [470, 220], [0, 1]), children=[
            text("text", stretch((0, 0), (-30, 0)), "", SMALL, INK, outline=False, wrap=False)]),
        switch_button("Btn_Select", at([0, 1], [LEFT_COLUMN + 510, -2220], [470, 220], [0, 1]), children=[
            text("Text", stretch((0, 0), (-30, 0)), "", SMALL, INK, outline=False, wrap=False)]),
        stone_button(at([0, 1], [RIGHT_COLUMN, -2220], [760, 220], [0, 1])),
        box("OwnedAssetRect", TOP_LEFT, (1960, -2220), (320, 220), pivot=(0, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            node("Img_Icon", at([0.5, 1], [0, -14], [96, 96], [0.5, 1]), [image("Icons/AssetIcons/ManaStone_Icon")]),
            box_text("Text_PointText", ([0, 0], [1, 0]), (0, 10), (-30, 96), pivot=(0.5, 0), font=64,
                     color=WHITE, wrap=False),
        ]),
        box("Img_SelectDescription", TOP, (0, -2460), (2160, 150), pivot=(0.5, 1), children=[
            text("Text", stretch(), "", 62, MUTED)]),

        # Every character.
        box("Scroll View", TOP_LEFT, (LEFT_COLUMN, -2640), (2160, 1510), pivot=(0, 1),
            components=[{"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                          "horizontal": False}}], children=[
            box("Viewport", components=[image(color=shade(0.0), raycast=True), {"type": "RectMask2D"}], children=[
                box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                    {"type": "GridLayoutGroup", "fields": {"cellSize": list(ENTRY), "spacing": [40, 30],
                                                           "constraint": "FixedColumnCount", "constraintCount": 4,
                                                           "childAlignment": "UpperCenter",
                                                           "padding": {"left": 0, "right": 0, "top": 20,
                                                                       "bottom": 20}}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]),
            ]),
        ]),

        # How feeding works.
        node("GuideRect", stretch(), [image(color=POPUP_SCRIM, raycast=True)], [
            frame("DescriptionRect", at([0.5, 0.5], [0, 0], [1800, 1100]), [
                box("Image_Subject", TOP, (0, -80), (1300, 200), pivot=(0.5, 1),
                    components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                    text("Text_Subject", stretch(), "", TITLE, GOLD, wrap=False)]),
                box("SecondRect", ([0, 0], [1, 1]), (0, -60), (-240, -560), children=[
                    text("text", stretch(), "", BODY, TEXT)]),
                node("Btn_Exit", at([1, 1], [-40, -40], [180, 180], [1, 1]), [
                    image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
            ]),
        ], active=False),
    ], active=False)


def character_change_element():
    w, h = ENTRY
    return node("UCharacterChangeElement", at([0, 1], [0, 0], [w, h], [0, 1]), [
        image("Sprite/UI/Frame_Common", sliced=True, raycast=True),
        {"type": "Button"},
        {"type": "UCharacterChangeElement", "fields": {"borderSprites": [
            "Sprite/UI/Frame_Common", "Sprite/UI/Frame_Legendary", "Sprite/UI/Frame_Epic", "Sprite/UI/Frame_Rare"]}},
    ], [
        node("BG", stretch((0, 0), (-44, -44)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("EnableContents", stretch(), [], [
                node("Img_Icon", at([0.5, 1], [0, -24], [360, 360], [0.5, 1]), [image()]),
                node("Img_TypeIcon", at([1, 1], [-14, -14], [110, 110], [1, 1]), [image()]),
                text("Text_Grade", at([0, 1], [10, -10], [150, 130], [0, 1]), "", LARGE, GOLD, wrap=False),
                text("Text_Name", rect([0, 1], [1, 1], [0.5, 1], [0, -400], [-30, 110]), "", SMALL, TEXT, wrap=False),
                text("Text_Level", rect([0, 1], [1, 1], [0.5, 1], [0, -510], [-30, 100]), "", SMALL, GOLD,
                     wrap=False),
                node("Img_Lock", at([0.5, 1], [0, -24], [360, 360], [0.5, 1]), [image(color=shade(0.45))], [
                    node("Img_LockIcon", at([0.5, 0.5], [0, 40], [150, 150]), [image("Sprite/UI/Lock")]),
                    text("Text_Lock", rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-20, 80]), "", 60, WHITE,
                         wrap=False),
                ], active=False),
            ]),
        ]),
    ])


# ---- Story ----
def title_tag(name, anchors, pos, size, label_name):
    return box(name, anchors, pos, size, pivot=(0.5, 1), components=[image("Sprite/UI/Panel_Dark", sliced=True)],
               children=[text(label_name, stretch(), "", BODY, GOLD, wrap=False)])


def profile_row(i, title, value):
    y = -20 - i * 130
    return [
        box_text(title, TOP_LEFT, (40, y), (430, 120), pivot=(0, 1), font=SMALL, color=MUTED, align="Left",
                 wrap=False),
        box_text(value, ([0, 1], [1, 1]), (490, y), (-520, 120), pivot=(0, 1), font=SMALL, color=TEXT, align="Left",
                 wrap=False),
    ]


def story_entry(i):
    return node(f"StoryElement{i}", at([0, 0.5], [i * 540, 0], [480, 480], [0, 0.5]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}, {"type": "UStoryElementUI"},
    ], [
        node("icon", stretch((0, 0), (-40, -40)), [image()]),
        node("Img_Cornor", stretch(), [image("Sprite/UI/Frame_Legendary", sliced=True)], active=False),
        node("LockedObj", stretch(), [image(color=shade(0.7))], [
            node("lock", stretch(), [image(color=shade(0.0), raycast=True), {"type": "Button"}], [
                node("Img_LockIcon", at([0.5, 0.5], [0, 0], [160, 160]), [image("Sprite/UI/Lock")]),
            ]),
        ]),
    ])


def character_story():
    return node("UCharacterStoryUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UCharacterStoryUI"}],
                [
        frame("Img_BG", stretch((0, 0), (-80, -80))),
        node("Btn_Exit", at([1, 1], [-100, -90], [200, 200], [1, 1]), [
            image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        node("Img_PortraitBG", rect([0, 1], [0, 1], [0, 1], [100, -120], [960, 1260]),
             [image("Sprite/UI/Panel_Lit", sliced=True)]),
        node("Img_Portrait", rect([0, 1], [0, 1], [0.5, 1], [580, -150], [900, 1200]), [image()]),
        node("Img_Bubble", rect([0, 1], [1, 1], [0, 1], [1120, -320], [-1240, 420]),
             [image("Sprite/UI/Panel", sliced=True)]),
        text("bubbleText", rect([0, 1], [1, 1], [0, 1], [1180, -350], [-1360, 360]), "", BODY, TEXT),
        box("ProfileRect", TOP_LEFT, (1120, -780), (1180, 700), pivot=(0, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            box("NameRect", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), children=[
                box_text("gradeTxt", TOP_LEFT, (30, -10), (160, 130), pivot=(0, 1), font=LARGE, color=GOLD,
                         wrap=False),
                box_text("NameTxt", ([0, 1], [1, 1]), (200, -10), (-230, 130), pivot=(0, 1), font=TITLE, color=TEXT,
                         align="Left", wrap=False),
            ]),
            box("descriptionRect", ([0, 0], [1, 1]), (0, -75), (0, -150), children=[
                *profile_row(0, "agetitle", "agevalue"), *profile_row(1, "habittitle", "habitvalue"),
                *profile_row(2, "clubtitle", "clubvalue"), *profile_row(3, "fondtitle", "fondvalue"),
            ]),
        ]),
        box("DetailRect", ([0, 0], [1, 1]), (0, -740), (-200, -1680), children=[
            title_tag("titleTag", TOP, (0, 0), (900, 150), "titleTxt"),
            box("ProfileRect", TOP_LEFT, (0, -190), (2200, 300), pivot=(0, 1),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                box("Img_ProfileBG", TOP_LEFT, (30, -30), (240, 240), pivot=(0, 1),
                    components=[image("Sprite/UI/Panel", sliced=True)], children=[
                    node("Img_Profile", stretch((0, 0), (-30, -30)), [image()])]),
                box_text("nameTxt", TOP_LEFT, (310, -40), (1850, 120), pivot=(0, 1), font=LARGE, color=TEXT,
                         align="Left", wrap=False),
                box_text("gradeTxt", TOP_LEFT, (310, -160), (1850, 100), pivot=(0, 1), font=SMALL, color=GOLD,
                         align="Left", wrap=False),
            ]),
            box("StoryRect", TOP_LEFT, (0, -530), (2200, 1100), pivot=(0, 1), children=[
                title_tag("titleTag", TOP, (0, 0), (700, 130), "nameTxt"),
                box("Scroll View", ([0, 0], [1, 1]), (0, -70), (0, -140),
                    components=[image("Sprite/UI/Panel_Dark", sliced=True),
                                {"type": "ScrollRect", "fields": {"content": "Viewport/Content",
                                                                  "viewport": "Viewport", "horizontal": False}}],
                    children=[
                    box("Viewport", ([0, 0], [1, 1]), (0, 0), (-80, -60),
                        components=[image(color=shade(0.0), raycast=True), {"type": "RectMask2D"}], children=[
                        box("Content", TOP, (0, 0), (2040, 880), pivot=(0.5, 1), children=[
                            box_text("InfoTxt", ([0, 0], [1, 1]), (0, -30), (0, -60), font=BODY, color=TEXT,
                                     align="TopLeft"),
                        ]),
                    ]),
                ]),
            ]),
            box("GalleryRect", TOP_LEFT, (0, -1690), (2200, 700), pivot=(0, 1), children=[
                title_tag("titleTag", TOP, (0, 0), (700, 130), "nameTxt"),
                box("buttons", ([0, 0], [1, 1]), (0, -65), (-100, -130), children=[story_entry(i) for i in range(4)]),
            ]),
        ]),
    ], active=False)


def build():
    return {
        "Templates/UI/Screens/CharacterChange.json": character_change(),
        "Templates/UI/ContentsElement/UCharacterChangeElement.json": character_change_element(),
        "Templates/UI/Screens/CharacterStory.json": character_story(),
    }


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/character_layouts.py", update_texts)

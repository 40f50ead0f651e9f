#!/usr/bin/env python3
"""Writes the offer popups (UI/Popups/AdPopup, DellaPopup, MerryPopup, RosePopup, SkillPackagePopup,
3typesPopup, AdventurePopup, LevelUpPopup), each with the character summary it presents, the
rewarded-ad offer (UI/Screens/Advertisement), the store's first-purchase gift panel
(UI/Screens/Store/FirstPurchasing) and their rows of the localisation table. A product offer has one
goods slot per kind of goods its product row in Database/PurchasingTable gives.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/offers_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, CENTER, GOLD, INK, LARGE, MUTED, POPUP_SCRIM, SMALL, STRETCH, TEXT,  # noqa: E402
                   TITLE, WHITE, at, box, box_text, button, frame, image, main, node, shade, stretch,
                   switch_button, text, text_rows)
from character_layouts import PASSIVE_SPRITES  # noqa: E402
from store_layout import GOODS, goods_layer  # noqa: E402

TOP = ([0.5, 1], [0.5, 1])
TOP_LEFT = ([0, 1], [0, 1])
PANEL_WIDTH = 2200
DARK = "Sprite/UI/Panel_Dark"

# The product offers: (child under the safe area, template, product row, title key (0: the
# product's name), explanation, warning, info texts, the hero presented (0: none), figure shown,
# sale period, sounds, ad-free pass).
OFFERS = [
    ("UDellaPopupUI", "DellaPopup", 17, 0, 9523, 9527, [], 4, True, True, True, False),
    ("UMerryPopupUI", "MerryPopup", 26, 9546, 9528, 9527, [7], 8, True, True, True, False),
    ("ULevelUpPopupUI", "LevelUpPopup", 27, 0, 9544, 9527, [], 0, False, False, True, False),
    ("USkillPackagePopupUI", "SkillPackagePopup", 21, 0, 9519, 9527, [9518], 0, False, False, True, False),
    ("U3typesPopupUI", "3typesPopup", 20, 0, 9516, 9527, [9917, 9917, 9917], 0, False, False, True, False),
    ("UadPopupUI", "AdPopup", 19, 0, 9541, 9527, [9540], 0, False, False, False, True),
    ("UAdventurePopupUI", "AdventurePopup", 22, 0, 9525, 9527, [448, 9524], 0, False, False, True, False),
]
GIFT_HERO = 3
# The heroes' whole-body pictures, behind their figures.
BODIES = {3: "Sprite/WholeBody/Fennick", 4: "Sprite/WholeBody/Odalie", 8: "Sprite/WholeBody/Juniper"}
TITLE_2X = 9950
DESCRIBE_2X = 9951

# key: (Korean, English, Japanese, traditional Chinese, simplified Chinese)
TEXTS = {
    33: ("영웅", "Hero", "英雄", "英雄", "英雄"),
    466: ("처형자", "Executioner", "処刑人", "處刑者", "处刑者"),
    467: ("치유사", "Healer", "ヒーラー", "治療師", "治疗师"),
    468: ("가시 수호자", "Thorn Guardian", "イバラの守護者", "荊棘守護者", "荆棘守护者"),
    9533: ("적을 단숨에 처치하는 검객!", "A blade that ends a fight at once!", "敵を一撃で仕留める剣士！",
           "一擊斃敵的劍客！", "一击毙敌的剑客！"),
    9543: ("공격할 때마다 회복하는 시즌 영웅!", "The season hero who heals with every strike!",
           "攻撃するたびに回復するシーズン英雄！", "每次攻擊都會回復的賽季英雄！", "每次攻击都会回复的赛季英雄！"),
    TITLE_2X: ("2배속", "Double Speed", "2倍速", "2倍速", "2倍速"),
    DESCRIBE_2X: ("광고를 보고 30분 동안 2배속으로 진행하세요!", "Watch an ad for 30 minutes of double speed!",
                  "広告を見て30分間2倍速で進めよう！", "觀看廣告即可享受30分鐘2倍速！", "观看广告即可享受30分钟2倍速！"),
}


def caption(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), font=BODY, color=TEXT, align="Center", pivot=(0.5, 0.5), **kw):
    return box_text(name, anchors, pos, size, pivot=pivot, font=font, color=color, align=align, **kw)


def boxed(name, pos, size, font=SMALL, color=TEXT, sprite=DARK, label_name="Text"):
    """A text on a dark box, its label the box's child `label_name`."""
    return box(name, TOP, pos, size, pivot=(0.5, 1), components=[image(sprite, sliced=True)], children=[
        caption(label_name, STRETCH, (0, 0), (-60, -30), font=font, color=color)])


def exit_button(pos=(-30, -30)):
    return node("Btn_Exit", at([1, 1], list(pos), [180, 180], [1, 1]),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def price_button():
    return switch_button("Btn_Purchasing", at([0.5, 0], [0, 90], [800, 230], [0.5, 0]), children=[
        caption("Text_Price", STRETCH, (0, 0), (-40, -20), color=INK, outline=False, wrap=False)])


def figure_rect(pos, size, hero):
    """The hero's stand: its picture, and the animated figure standing on the pivot at its foot."""
    return box("Img_CharacterRect", CENTER, pos, size, components=[image(DARK, sliced=True)], children=[
        box("Img_CharacterRect", CENTER, (0, 0), (552, 920), components=[image(BODIES[hero])],
            children=[
            box("SpinePivot", ([0.5, 0], [0.5, 0]), (0, 60), (10, 10))]),
    ])


def hero_stand(y, hero):
    """The hero's stand on the left below `y`, with its summary button at its corner."""
    return [figure_rect((-520, y - 500), (900, 1000), hero), info_button((-170, y - 115))]


def info_button(pos):
    return node("InfoButton", at([0.5, 0.5], list(pos), [170, 170]),
                [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
                [caption("Text", STRETCH, font=LARGE, color=GOLD, outline=False, wrap=False, text="i")])


# ---- the character summary ----

def passive_line(i):
    return box(f"Img_Passive{i + 1}", TOP_LEFT, (60, -160 - 170 * i), (1700, 150), pivot=(0, 1), children=[
        node("Icon", at([0, 0.5], [0, 0], [140, 140], [0, 0.5]), [
            image(DARK, sliced=True, raycast=True), {"type": "CharacterPassiveButton", "fields": PASSIVE_SPRITES}], [
            node("Image_Lock", stretch(), [image(color=shade(0.6))], [
                node("Img_Lock", at([0.5, 0.5], [0, 14], [64, 64]), [image("Sprite/UI/Lock")]),
                text("Text_UnlockLevel", at([0.5, 0], [0, 4], [180, 50], [0.5, 0]), "", 34, TEXT, wrap=False),
            ]),
        ]),
        caption("Text", ([0, 0], [1, 1]), (100, 0), (-200, 0), font=SMALL, align="Left", wrap=False),
    ])


def summary(character):
    """The summary of hero `character`, over the popup that presents it."""
    brief = box("BrieflyInfoRect", CENTER, (0, 1550 - 560), (2000, 2400), pivot=(0.5, 1), children=[
        caption("Text_Title", TOP, (0, -20), (1400, 130), pivot=(0.5, 1), font=LARGE, color=GOLD, wrap=False),
        caption("Name1", TOP_LEFT, (60, -170), (300, 110), pivot=(0, 1), font=SMALL, color=MUTED, align="Left",
                wrap=False),
        caption("Name2", TOP_LEFT, (360, -170), (1580, 110), pivot=(0, 1), font=SMALL, align="Left", wrap=False),
        caption("Name3", TOP_LEFT, (360, -280), (1580, 100), pivot=(0, 1), font=CAPTION, color=GOLD, align="Left",
                wrap=False),
        box("PassiveRect", TOP, (0, -420), (1900, 1020), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[caption("Text_EffectSubject", TOP_LEFT, (60, -30), (1000, 110), pivot=(0, 1), font=SMALL,
                              color=GOLD, align="Left", wrap=False),
                      *[passive_line(i) for i in range(5)]]),
        box("UniqueSkillRect", TOP, (0, -1470), (1900, 430), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[
            caption("Text_SkillSubject", TOP_LEFT, (60, -30), (1000, 100), pivot=(0, 1), font=SMALL, color=GOLD,
                    align="Left", wrap=False),
            box("Img_Skill", TOP_LEFT, (60, -130), (180, 180), pivot=(0, 1),
                components=[image(DARK, sliced=True, raycast=True), {"type": "Button"}], children=[
                node("Image", stretch((0, 0), (-20, -20)), [image()]),
                # The level it unlocks at goes under the dimmed icon, which stays in sight.
                node("textObj", stretch(), [image(color=shade(0.6))], [
                    text("Text_Lock", at([0.5, 0], [0, -4], [250, 116], [0.5, 1]), "", 44, GOLD)]),
            ]),
            caption("Text_SkillName", TOP_LEFT, (320, -140), (1500, 120), pivot=(0, 1), font=SMALL, align="Left",
                    wrap=False),
            caption("Text_SkillExplanation", TOP_LEFT, (320, -250), (1520, 160), pivot=(0, 1), font=CAPTION,
                    color=MUTED, align="TopLeft"),
        ]),
        box("MeleeAttackRect", TOP, (0, -1940), (1900, 400), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[
            caption("Text_defaultAttackSubject", TOP_LEFT, (60, -30), (1000, 100), pivot=(0, 1), font=SMALL,
                    color=GOLD, align="Left", wrap=False),
            box("Img_NormalAttack", TOP_LEFT, (60, -150), (200, 200), pivot=(0, 1),
                components=[image(DARK, sliced=True)], children=[node("Img_Icon", stretch((0, 0), (-20, -20)),
                                                                      [image()])]),
            caption("Text_defaultAttack", TOP_LEFT, (320, -150), (1520, 200), pivot=(0, 1), font=CAPTION,
                    align="TopLeft"),
        ]),
        exit_button((40, 520)),
    ])
    profile = box("ProfileRect", CENTER, (0, 1550 - 130), (2000, 400), pivot=(0.5, 1), children=[
        box("Img_ProfileBG", TOP_LEFT, (60, 0), (400, 400), pivot=(0, 1), components=[image(DARK, sliced=True)],
            children=[node("Img_Profile", stretch((0, 0), (-30, -30)), [image()])]),
        caption("Text_Name", TOP_LEFT, (520, -120), (1440, 160), pivot=(0, 1), font=TITLE, align="Left",
                wrap=False),
    ])
    return node("CharInfo", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                        {"type": "CharacterBrieflyInfoPopup", "fields": {"characterIndex": character}}], [
        frame("Frame", at([0.5, 0.5], [0, 0], [2200, 3100])), profile, brief,
    ], active=False)


# ---- the product offers ----

def offer(name, row, title_key, explanation, warning, infos, hero, figure, period, sounds, ad_removal):
    fields = {"Index": row, "titleKey": title_key, "explanationKey": explanation, "warningKey": warning,
              "infoKeys": infos, "figureCharacter": hero if figure else 0, "sounds": sounds,
              "adRemoval": ad_removal}
    goods = GOODS[row]
    height = 2700 if hero else 2150
    top = height / 2
    kids = [frame("Panel", at([0.5, 0.5], [0, 0], [PANEL_WIDTH, height])),
            box("Image_Title", CENTER, (0, top - 150), (1800, 200), children=[
                caption("Text_Title", STRETCH, font=TITLE, color=GOLD, wrap=False)])]
    y = top - 300
    if hero:
        kids += hero_stand(y, hero)
        kids.append(box("Image_Explanation", CENTER, (480, y - 250), (1000, 500),
                        components=[image(DARK, sliced=True)], children=[
            caption("Text_Explanation", STRETCH, (0, 0), (-60, -40), font=SMALL)]))
        info_y = y - 560
        for i, _ in enumerate(infos):
            kids.append(info_box(f"Img_Info{i + 1}", (480, info_y - 100), (1000, 200)))
            info_y -= 220
        if period:
            kids.append(box("PeriodLayer", CENTER, (480, info_y - 60), (1000, 110), children=[
                caption("Text_Period", STRETCH, font=CAPTION, color=MUTED, wrap=False)]))
        y -= 1060
    else:
        kids.append(box("Image_Explanation", CENTER, (0, y - 200), (1900, 400), components=[image(DARK, sliced=True)],
                        children=[caption("Text_Explanation", STRETCH, (0, 0), (-80, -40), font=SMALL)]))
        y -= 440
        if len(infos) == 3:
            # Three short lines side by side.
            width = (1900 - 40) / 3
            for i in range(3):
                kids.append(info_box(f"Img_Info{i + 1}", (-950 + width / 2 + i * (width + 20), y - 90), (width, 180)))
            y -= 200
        else:
            for i, _ in enumerate(infos):
                kids.append(info_box(f"Img_Info{i + 1}", (0, y - 80), (1900, 160)))
                y -= 180
    slot_row = goods_layer(goods, at([0.5, 0.5], [0, y - 200], [1900, 380]), cell=(300, 360), columns=max(goods, 1),
                           width=1900)
    kids.append(slot_row)
    kids.append(box("Image_Warning", CENTER, (0, (-height / 2) + 420), (1900, 140),
                    children=[caption("Text_Warning", STRETCH, font=CAPTION, color=MUTED)]))
    kids.append(at_bottom(price_button(), height))
    kids.append(exit_button((-150, -(4267 - height) / 2 + 20)))
    if hero:
        kids.append(summary(hero))
    return node(name, stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UOfferPopupUI", "fields": fields}],
                kids, active=False)


def info_box(name, pos, size):
    return box(name, CENTER, pos, size, components=[image("Sprite/UI/Panel_Lit", sliced=True)], children=[
        caption("Text", STRETCH, (0, 0), (-90, -30), font=CAPTION, color=TEXT, outline=False)])


def at_bottom(n, height):
    """Moves a node anchored at the screen's bottom to the panel's."""
    n["rect"]["anchorMin"] = [0.5, 0.5]
    n["rect"]["anchorMax"] = [0.5, 0.5]
    n["rect"]["anchoredPosition"] = [0, -height / 2 + 100]
    return n


def rose_popup():
    # As tall as what it holds: the warning and the store button follow the introduction.
    height = 2200
    top = height / 2
    return node("URosePopupUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "URosePopupUI"}], [
        frame("Panel", at([0.5, 0.5], [0, 0], [PANEL_WIDTH, height])),
        caption("Text_Title", CENTER, (0, top - 150), (1800, 200), font=TITLE, color=GOLD, wrap=False),
        *hero_stand(top - 300, GIFT_HERO),
        caption("Name", CENTER, (480, top - 400), (1000, 160), font=TITLE, color=GOLD, wrap=False),
        box("Balloon", CENTER, (480, top - 680), (1000, 320), components=[image("Sprite/UI/Panel", sliced=True)],
            children=[caption("Text", STRETCH, (0, 0), (-60, -40), font=SMALL, color=TEXT, outline=False)]),
        info_box("Img_Info", (480, top - 990), (1000, 220)),
        info_box("Img_Info2", (480, top - 1230), (1000, 180)),
        caption("Text_Introduce", CENTER, (0, top - 1520), (1900, 300), font=SMALL),
        caption("Text_Warning", CENTER, (0, -top + 400), (1900, 120), font=CAPTION, color=MUTED),
        at_bottom(switch_button("Btn_Purchasing", at([0.5, 0], [0, 0], [800, 230], [0.5, 0]), caption=""), height),
        exit_button((-150, -(4267 - height) / 2 + 20)),
        summary(GIFT_HERO),
    ], active=False)


# ---- the rewarded-ad offer ----

def advertisement():
    fields = {"titleKey": TITLE_2X, "describeKey": DESCRIBE_2X}
    return node("UAdvertisementUI", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                                {"type": "UAdvertisementUI", "fields": fields}], [
        frame("PortraitRect", at([0.5, 0.5], [0, 0], [1900, 2000]), [
            box("NameTag", TOP, (0, -60), (1400, 200), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
                children=[caption("Text_Title", STRETCH, (0, 0), (-60, 0), font=TITLE, color=GOLD, wrap=False)]),
            box("Img_Portrait", TOP, (0, -300), (900, 900), pivot=(0.5, 1), components=[image()]),
            box("DescBox", TOP, (0, -1230), (1600, 300), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
                children=[caption("Text_Describe", STRETCH, (0, 0), (-80, -40), font=SMALL)]),
            switch_button("Btn_Play", at([0.5, 0], [380, 90], [640, 230], [0.5, 0]), children=[
                node("Img_Ad", at([0.5, 0.5], [0, 0], [150, 150]), [image("Sprite/UI/Badge_Ad")])]),
            button("Btn_Cancel", at([0.5, 0], [-380, 90], [640, 230], [0.5, 0]), caption="",
                   sprite="Sprite/UI/Button_Disabled"),
        ]),
    ], active=False)


# ---- the first-purchase gift ----

def gift_passive(i):
    return node(f"Img_Passive{i + 1}", at([0, 0.5], [70 + 330 * i, 0], [260, 260], [0, 0.5]), [
        image(DARK, sliced=True, raycast=True), {"type": "CharacterPassiveButton", "fields": PASSIVE_SPRITES}], [
        node("Image_Lock", stretch(), [image(color=shade(0.6))], [
            node("Img_Lock", at([0.5, 0.5], [0, 20], [90, 90]), [image("Sprite/UI/Lock")]),
            text("Text_UnlockLevel", at([0.5, 0], [0, 6], [260, 60], [0.5, 0]), "", 40, TEXT, wrap=False),
        ]),
    ])


def gift_layer():
    return node("FirstPurchasingLayer", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                                     {"type": "UStoreFirstPuchasingLayer"}], [
        frame("Panel", stretch((0, 0), (-40, -40))),
        caption("Text_Title", TOP, (0, -60), (1500, 170), pivot=(0.5, 1), font=TITLE, color=GOLD, wrap=False),
        caption("Text_Description", TOP, (0, -230), (1500, 100), pivot=(0.5, 1), font=SMALL, color=MUTED,
                wrap=False),
        box("Img_Portrait", TOP_LEFT, (80, -360), (760, 760), pivot=(0, 1), components=[image()]),
        box("SpinePivot", TOP_LEFT, (460, -1100), (10, 10), pivot=(0.5, 0)),
        box("Img_SpeachBubble", TOP_LEFT, (900, -400), (900, 420), pivot=(0, 1),
            components=[image("Sprite/UI/Panel", sliced=True)], children=[
            caption("Text", STRETCH, (0, 0), (-60, -40), font=SMALL, color=TEXT, outline=False)]),
        box("PassiveRect", TOP, (0, -1160), (1800, 420), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[caption("Text_Name", TOP_LEFT, (50, -10), (800, 110), pivot=(0, 1), font=SMALL, color=GOLD,
                              align="Left", wrap=False),
                      *[shifted(gift_passive(i)) for i in range(5)]]),
        box("SkillRect", TOP, (0, -1610), (1800, 360), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[
            caption("Text_Name", TOP_LEFT, (50, -10), (800, 110), pivot=(0, 1), font=SMALL, color=GOLD, align="Left",
                    wrap=False),
            box("Img_Skill", TOP_LEFT, (50, -120), (200, 200), pivot=(0, 1), components=[image(DARK, sliced=True)],
                children=[node("Image", stretch((0, 0), (-20, -20)), [image()])]),
            caption("Text_SkillName", TOP_LEFT, (290, -110), (1450, 120), pivot=(0, 1), font=SMALL, align="Left",
                    wrap=False),
            caption("Text_Explanation", TOP_LEFT, (290, -230), (1450, 120), pivot=(0, 1), font=CAPTION, color=MUTED,
                    align="TopLeft"),
        ]),
        box("DefaultSkillRect", TOP, (0, -2000), (1800, 330), pivot=(0.5, 1), components=[image(DARK, sliced=True)],
            children=[
            caption("Text_defaultAttackSubject", TOP_LEFT, (50, -10), (800, 110), pivot=(0, 1), font=SMALL, color=GOLD,
                    align="Left", wrap=False),
            box("Img_NormalAttack", TOP_LEFT, (50, -120), (180, 180), pivot=(0, 1),
                components=[image(DARK, sliced=True)], children=[
                node("Img_Icon", stretch((0, 0), (-20, -20)), [image()])]),
            caption("Text_defaultAttack", TOP_LEFT, (290, -120), (1450, 180), pivot=(0, 1), font=CAPTION,
                    align="TopLeft"),
        ]),
        switch_button("Btn_Take", at([0.5, 0], [0, 60], [760, 220], [0.5, 0]), caption=""),
        exit_button(),
    ], active=False)


def shifted(n):
    """A passive icon of the gift, in the row below its caption."""
    n["rect"]["anchoredPosition"] = [n["rect"]["anchoredPosition"][0], -50]
    return n


def update_texts(table):
    return text_rows(table, TEXTS)


def build():
    files = {f"Templates/UI/Popups/{template}.json": offer(name, *rest)
             for name, template, *rest in OFFERS}
    files["Templates/UI/Popups/RosePopup.json"] = rose_popup()
    files["Templates/UI/Screens/Advertisement.json"] = advertisement()
    files["Templates/UI/Screens/Store/FirstPurchasing.json"] = gift_layer()
    return files


if __name__ == "__main__":
    main(build, "tools/ui/offers_layout.py", update_texts)

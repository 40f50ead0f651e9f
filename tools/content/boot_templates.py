#!/usr/bin/env python3
"""Writes the boot scenes' templates under assets/Templates/Scene/ (the logo, the title with its
consent, sign-in and notices, the title's effect canvas and the opening). Layouts are in the
canvases' 2400-unit-wide space. Run it after changing a layout, then tools/content/build_catalog.py.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Templates", "Scene")

INK = [0.957, 0.945, 0.91, 1.0]
NIGHT = [0.106, 0.122, 0.18, 1.0]
SHADE = [0.071, 0.082, 0.129, 0.86]
GOLD = [0.98, 0.78, 0.3, 1.0]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(color, sprite=None, raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def label(text, size=96, color=INK, align="Center"):
    return {"type": "Label", "fields": {"text": text, "fontSize": size, "color": color, "alignment": align,
                                       "raycastTarget": False, "wordWrapping": True,
                                       "outlineColor": [0.071, 0.082, 0.129, 1.0], "outlineWidth": 6}}


def text(name, r, value, size=96, color=INK):
    return node(name, r, [label(value, size, color)])


def button(name, r, caption, color=(0.3, 0.45, 0.75, 1.0)):
    return node(name, r, [image(list(color), "Sprite/UI/Button_Normal", True), {"type": "Button"}],
                [text("Text", rect(stretch=True), caption, 88)])


def toggle(name, r, caption):
    return node(name, r, [image([0.2, 0.24, 0.34, 1.0], "Sprite/UI/Panel", True),
                          {"type": "Toggle", "fields": {"graphic": "Check"}}],
                [node("Check", rect((0, 0.5), (90, 0), (120, 120)), [image(GOLD, "Sprite/UI/Tab_Selected")]),
                 node("Text", rect((0.5, 0.5), (80, 0), (1500, 160)), [label(caption, 80, INK, "Left")])])


def canvas(order):
    return [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"scaleFactor": 0.225}}]


def popup(name, children, active=False):
    return node(name, rect(stretch=True), [image(SHADE, raycast=True)],
                [node("Box", rect((0.5, 0.5), (0, 0), (2000, 1500)), [image(NIGHT, "Sprite/UI/Panel_Dark", True)])]
                + children, active)


def logo_scene():
    return node("LogoScene", rect(stretch=True), canvas(30) + [{"type": "LogoScene"}], [
        node("Background", rect(stretch=True), [image(NIGHT)]),
        text("Text_Logo", rect((0.5, 0.5), (0, 0), (2000, 400)), "IDLE STUDIO", 200, GOLD),
    ])


def effect_canvas():
    return node("EffectCanvas", rect(stretch=True), canvas(0), [
        node("BG", rect(stretch=True), [image([1, 1, 1, 1], "Sprite/Background/Forest_Afternoon_1/Haze")]),
    ])


def title_scene():
    login = node("LoginRect", rect(stretch=True), [], [
        node("Img_Announce", rect((0.5, 0.3), (0, 0), (2000, 200)), [image(SHADE)],
             [text("Text", rect(stretch=True), "", 80)]),
        node("GoogleRect", rect((0.5, 0.18), (0, 0), (2000, 400)), [], [
            button("Btn_GoogleLogin", rect((0.5, 0.5), (0, 110), (1400, 180)), "Game services"),
            button("Btn_GuestLogin", rect((0.5, 0.5), (0, -110), (1400, 180)), "Guest", (0.35, 0.38, 0.45, 1.0)),
        ]),
        node("AppleRect", rect((0.5, 0.1), (0, 0), (1400, 180)), [], [
            button("Btn_AppleLogin", rect(stretch=True), "Apple"),
        ]),
        node("NotifyGuestLogin", rect(stretch=True), [image(SHADE, raycast=True), {"type": "NotifyGuestLogin"}], [
            node("Box", rect((0.5, 0.5), (0, 0), (2000, 1400)), [image(NIGHT, "Sprite/UI/Panel_Dark", True)]),
            node("TitleImg", rect((0.5, 0.5), (0, 560), (2000, 200)), [], [
                text("Text_Title", rect(stretch=True), "", 110, GOLD)]),
            node("InnerWarning", rect((0.5, 0.5), (0, 100), (1800, 700)), [], [
                text("Text_WarningText", rect(stretch=True), "", 84)]),
            button("Btn_Cancel", rect((0.5, 0.5), (-450, -500), (800, 180)), "", (0.35, 0.38, 0.45, 1.0)),
            button("Btn_Confirm", rect((0.5, 0.5), (450, -500), (800, 180)), ""),
        ], active=False),
    ], active=False)
    consent = node("ConsentPreference", rect(stretch=True),
                   [{"type": "ConsentPreference"}, {"type": "ConsentDialogView"}], [
        node("Dialog", rect(stretch=True), [image(SHADE, raycast=True)], [
            node("Box", rect((0.5, 0.5), (0, 0), (2100, 1700)), [image(NIGHT, "Sprite/UI/Panel_Dark", True)]),
            text("Text_Title", rect((0.5, 0.5), (0, 650), (2000, 200)), "Terms and privacy", 110, GOLD),
            toggle("Toggle_All", rect((0.5, 0.5), (0, 380), (1800, 180)), "Agree to all"),
            toggle("Toggle_Privacy", rect((0.5, 0.5), (0, 160), (1800, 180)), "Privacy policy"),
            toggle("Toggle_Terms", rect((0.5, 0.5), (0, -60), (1800, 180)), "Terms of use"),
            button("Btn_Decline", rect((0.5, 0.5), (-450, -550), (800, 180)), "Decline", (0.35, 0.38, 0.45, 1.0)),
            button("Btn_Accept", rect((0.5, 0.5), (450, -550), (800, 180)), "Accept"),
        ], active=False),
    ])
    new_version = node("NotifyNewVersionRect", rect(stretch=True), [image(SHADE, raycast=True)], [
        node("Box", rect((0.5, 0.5), (0, 0), (2000, 1300)), [image(NIGHT, "Sprite/UI/Panel_Dark", True)]),
        text("Text_Title", rect((0.5, 0.5), (0, 450), (1900, 200)), "", 110, GOLD),
        text("Text_WarningText", rect((0.5, 0.5), (0, 50), (1800, 500)), "", 84),
        button("Btn_Market", rect((0.5, 0.5), (0, -450), (1000, 180)), ""),
    ], active=False)
    notice = node("NotifyStartupRect", rect(stretch=True), [image(SHADE, raycast=True), {"type": "StartupNotice"}], [
        node("Box", rect((0.5, 0.5), (0, 0), (2000, 1300)), [image(NIGHT, "Sprite/UI/Panel_Dark", True)]),
        text("Text_Title", rect((0.5, 0.5), (0, 450), (1900, 200)), "", 110, GOLD),
        text("Text_WarningText", rect((0.5, 0.5), (0, 50), (1800, 500)), "", 84),
        button("Btn_Quit", rect((0.5, 0.5), (-450, -450), (800, 180)), "Quit", (0.35, 0.38, 0.45, 1.0)),
        button("Btn_Retry", rect((0.5, 0.5), (450, -450), (800, 180)), "Retry"),
    ], active=False)
    narration = node("OpeningUI", rect(stretch=True), [image(NIGHT, raycast=True), {"type": "OpeningNarration"}], [
        text("Cut_1", rect((0.5, 0.5), (0, 0), (2000, 800)),
             "Long ago, the tower stood over the valley.", 110),
        text("Cut_2", rect((0.5, 0.5), (0, 0), (2000, 800)),
             "Then the monsters came down from its gates.", 110),
        text("Cut_3", rect((0.5, 0.5), (0, 0), (2000, 800)),
             "One hero set out to climb it.", 110),
        node("Btn_Next", rect(stretch=True), [image([0, 0, 0, 0], raycast=True), {"type": "Button"}]),
        button("Btn_Skip", rect((1, 1), (-300, -200), (400, 150)), "Skip", (0.35, 0.38, 0.45, 1.0)),
    ], active=False)

    def figure(name, pos, sprite):
        return node(name, rect((0.5, 0.5), pos, (700, 1000)), [image([1, 1, 1, 1], sprite)])

    return node("TitleScene", rect(stretch=True), canvas(20) + [{"type": "TitleScene"}], [
        node("Logo", rect((0.5, 0.95), (0, 0), (900, 160)), [image([0, 0, 0, 0], "Sprite/UI/Panel_Dark")],
             [text("Text", rect(stretch=True), "IDLE STUDIO", 70, GOLD)]),
        node("Img_DecoLeft", rect((0.5, 0.5), (0, 0), (120, 3600)), [image([0.98, 0.78, 0.3, 0.35])]),
        node("Img_DecoRight", rect((0.5, 0.5), (0, 0), (120, 3600)), [image([0.98, 0.78, 0.3, 0.35])]),
        node("Img_Sunshine", rect((0.5, 0.78), (0, 0), (2400, 2400)), [image([1, 1, 1, 0], "Sprite/Effect/Glow")]),
        figure("Img_Lulu", (0, 150), "Sprite/WholeBody/Juniper"),
        figure("Img_Mila", (-650, -450), "Sprite/WholeBody/Kestra"),
        figure("Img_Rose", (650, -450), "Sprite/WholeBody/Odalie"),
        node("Img_TitleWord", rect((0.5, 0.5), (0, 400), (500, 500)), [image([1, 1, 1, 1], "Sprite/Figure/Hero_Pip/body")]),
        node("Img_Logo", rect((0.5, 0.76), (0, 0), (1900, 620)), [image([1, 1, 1, 0], "Sprite/UI/Panel_Dark")], [
            node("TitleLogo", rect((0.5, 0.5), (0, -120), (1300, 36)), [image([1, 1, 1, 0], "Sprite/UI/Bar_Fill")]),
            text("Text_Title", rect((0.5, 0.5), (0, 60), (1800, 300)), "", 200, GOLD),
        ]),
        text("Text_Version", rect((1, 0), (-250, 80), (450, 100)), "", 60),
        node("Btn_SceneChangeRect", rect(stretch=True), [image([0, 0, 0, 0], raycast=True), {"type": "Button"}],
             [text("Text", rect((0.5, 0.15), (0, 0), (2000, 200)), "Touch to start", 100)], active=False),
        login, consent, new_version, narration, notice,
    ])


def opening_scene():
    timelines = []
    captions = ["The gates open.", "The first monsters climb out.", "The hero takes up the blade."]
    for i, caption in enumerate(captions, 1):
        timelines.append(node(f"Timeline_{i}", rect(stretch=True), [image([0.15 + 0.1 * i, 0.2, 0.35, 1.0])],
                              [text("Text", rect((0.5, 0.5), (0, 0), (2000, 600)), caption, 120)], active=False))
    return node("OpeningScene", rect(stretch=True), canvas(20) + [{"type": "OpeningScene"}], [
        node("Background", rect(stretch=True), [image(NIGHT)]),
        node("Timelines", rect(stretch=True), [], timelines),
        node("Parent", rect(stretch=True), [], [
            node("OpeningManager", rect(stretch=True), [{"type": "OpeningManager"},
                                                       {"type": "OpeningTimelinePlayer", "fields": {"sequenceSeconds": 3.0}}]),
        ]),
        node("Btn_Timeline", rect(stretch=True), [image([0, 0, 0, 0], raycast=True), {"type": "Button"}], active=False),
    ])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, tree in (("LogoScene", logo_scene()), ("EffectCanvas", effect_canvas()),
                       ("TitleScene", title_scene()), ("OpeningScene", opening_scene())):
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

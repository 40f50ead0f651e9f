#!/usr/bin/env python3
"""Writes the options panel (UI/Screens/Option) with its four layers (sign-in with the account
choice, language, coupon, sleep mode), the account deletion popup (UI/Popups/DeleteAccount), the
language confirmation (UI/Popups/LanguageCheck) and their rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/account_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, CLEAR, DIALOG_SCRIM, GOLD, HEADLINE, INK, LARGE, MUTED, NIGHT, POPUP_SCRIM,  # noqa: E402
                   SKY, SMALL, TEXT, TIMER_RED, TITLE, WHITE, at, box_text, button, frame, image, label, main,
                   node, rect, shade, stretch, switch_button, text, text_rows)

OPTION = "UI/Screens/Option"
DELETE = "UI/Popups/DeleteAccount"
LANGUAGE_CHECK = "UI/Popups/LanguageCheck"
# Like the store, the panel fills the main panel below the stage panel.
PANEL_TOP = 1040
CLOSE = "Sprite/UI/Close"

# Texts of these screens: key: (KR, EN, JP, CN1, CN2).
TEXTS = {
    165: ("배경음", "Music", "BGM", "背景音樂", "背景音乐"),
    166: ("효과음", "Sound effects", "効果音", "音效", "音效"),
    167: ("진동", "Screen shake", "振動", "震動", "震动"),
    168: ("알림", "Notices", "通知", "通知", "通知"),
    169: ("계정 연동", "Account", "アカウント連携", "帳號綁定", "账号绑定"),
    170: ("언어", "Language", "言語", "語言", "语言"),
    171: ("쿠폰", "Coupon", "クーポン", "兌換碼", "兑换码"),
    172: ("절전 모드", "Sleep mode", "省電力モード", "省電模式", "省电模式"),
    173: ("고객 지원", "Support", "サポート", "客服", "客服"),
    174: ("개인정보 처리방침", "Privacy policy", "プライバシー方針", "隱私權政策", "隐私政策"),
    177: ("계정 삭제", "Delete account", "アカウント削除", "刪除帳號", "删除账号"),
    178: ("게임 서비스 계정에 연결하면 다른 기기에서도 이어서 플레이할 수 있습니다.",
          "Link a game-services account to carry on playing on another device.",
          "ゲームサービスのアカウントと連携すると、別の端末でも続きから遊べます。",
          "綁定遊戲服務帳號後，可在其他裝置繼續遊玩。", "绑定游戏服务账号后，可在其他设备继续游玩。"),
    179: ("한국어", "한국어", "한국어", "한국어", "한국어"),
    180: ("English", "English", "English", "English", "English"),
    181: ("日本語", "日本語", "日本語", "日本語", "日本語"),
    182: ("繁體中文", "繁體中文", "繁體中文", "繁體中文", "繁體中文"),
    183: ("简体中文", "简体中文", "简体中文", "简体中文", "简体中文"),
    189: ("사용자 ID를 복사했습니다.", "User ID copied.", "ユーザーIDをコピーしました。", "已複製使用者ID。", "已复制用户ID。"),
    190: ("설정", "Options", "設定", "設定", "设置"),
    199: ("연결됨", "Linked", "連携済み", "已綁定", "已绑定"),
    200: ("계정을 삭제하면 모든 진행 상황이 사라지며 되돌릴 수 없습니다.",
          "Deleting the account removes all progress for good.",
          "アカウントを削除すると、すべての進行状況が失われ元に戻せません。",
          "刪除帳號後，所有進度都將消失且無法復原。", "删除账号后，所有进度都将消失且无法恢复。"),
    201: ("삭제 버튼을 5초 동안 누르세요", "Hold the delete button for 5 seconds", "削除ボタンを5秒間長押し",
          "長按刪除按鈕5秒", "长按删除按钮5秒"),
    208: ("연동 계정", "Linked account", "連携アカウント", "綁定帳號", "绑定账号"),
    # The title of the guest confirmation at a first start.
    512: ("게스트로 플레이할까요?", "Play as a guest?", "ゲストで遊びますか？", "要以訪客身分遊玩嗎？", "要以游客身份游玩吗？"),
    506: ("게스트 계정은 앱을 지우면 복구할 수 없습니다.", "A guest account cannot be recovered once the app is removed.",
          "ゲストアカウントはアプリを削除すると復旧できません。", "訪客帳號在刪除應用程式後將無法復原。",
          "游客账号在删除应用后将无法恢复。"),
    507: ("연동된 계정도 함께 삭제됩니다.", "The linked account is deleted with it.", "連携アカウントも一緒に削除されます。",
          "綁定的帳號也會一併刪除。", "绑定的账号也会一并删除。"),
    513: ("오른쪽으로 밀어서 해제", "Swipe right to wake", "右にスワイプで解除", "向右滑動解除", "向右滑动解除"),
    9609: ("스테이지 {0}", "Stage {0}", "ステージ {0}", "關卡 {0}", "关卡 {0}"),
    9658: ("계정 선택", "Choose a save", "アカウント選択", "選擇存檔", "选择存档"),
    9911: ("이 계정에 다른 저장 데이터가 있습니다. 이어서 할 데이터를 고르세요.",
           "This account has a save of its own. Choose the save to play on.",
           "このアカウントには別のセーブデータがあります。続けるデータを選んでください。",
           "此帳號已有其他存檔。請選擇要繼續的存檔。", "此账号已有其他存档。请选择要继续的存档。"),
    9912: ("현재 기기", "This device", "この端末", "目前裝置", "当前设备"),
    # The account link's success toast keeps the Korean text it was written with.
    39507: ("계정 연결 성공!", "Account linked!", "アカウント連携に成功しました！", "帳號綁定成功！", "账号绑定成功！"),
    # The state texts of the option toggles.
    39508: ("켜짐", "On", "オン", "開", "开"),
    39509: ("꺼짐", "Off", "オフ", "關", "关"),
    39063: ("언어를 바꾸면 게임이 다시 시작됩니다.", "Changing the language restarts the game.",
            "言語を変更するとゲームが再起動します。", "變更語言後遊戲將重新啟動。", "更改语言后游戏将重新启动。"),
    39501: ("로그인이 취소되었습니다. 게스트로 계속합니다.", "Sign-in cancelled. You keep playing as a guest.",
            "ログインがキャンセルされました。ゲストのまま続けます。", "已取消登入，將以訪客身分繼續。", "已取消登录，将以游客身份继续。"),
    39502: ("계정 연결에 실패했습니다. 아무것도 바뀌지 않았습니다.", "The account could not be linked. Nothing was changed.",
            "アカウント連携に失敗しました。何も変更されていません。", "帳號綁定失敗，沒有任何變更。", "账号绑定失败，没有任何变更。"),
    39503: ("계정의 저장 데이터를 읽지 못했습니다. 아무것도 바뀌지 않았습니다.",
            "The account's save could not be read. Nothing was changed.",
            "アカウントのセーブデータを読み込めませんでした。何も変更されていません。",
            "無法讀取帳號的存檔，沒有任何變更。", "无法读取账号的存档，没有任何变更。"),
    39504: ("계정을 삭제하지 못했습니다. 저장 데이터는 그대로입니다. 다시 시도하세요.",
            "The account could not be deleted. Your save is kept; try again.",
            "アカウントを削除できませんでした。セーブデータはそのままです。もう一度お試しください。",
            "無法刪除帳號，存檔仍保留。請再試一次。", "无法删除账号，存档仍保留。请再试一次。"),
    39505: ("포기하는 저장 데이터: {0}, 전투력 {1}. 되돌릴 수 없습니다. 계속할까요?",
            "The save you give up: {0}, combat power {1}. This cannot be undone. Go on?",
            "手放すセーブデータ：{0}、戦闘力 {1}。元に戻せません。続けますか？",
            "將放棄的存檔：{0}，戰鬥力 {1}。無法復原。要繼續嗎？", "将放弃的存档：{0}，战斗力 {1}。无法恢复。要继续吗？"),
    39506: ("정말 계정과 모든 진행 상황을 삭제할까요?", "Delete the account and all progress for good?",
            "本当にアカウントとすべての進行状況を削除しますか？", "確定要刪除帳號與所有進度嗎？", "确定要删除账号与所有进度吗？"),
    39510: ("쿠폰 서비스에 연결할 수 없습니다. 잠시 후 다시 시도하세요.",
            "The coupon service cannot be reached. Try again in a while.",
            "クーポンサービスに接続できません。しばらくしてからもう一度お試しください。",
            "無法連線至兌換服務，請稍後再試。", "无法连接兑换服务，请稍后再试。"),
    100001: ("support@idlerpg.example.org",) * 5,
    100002: ("[문의] ", "[Support] ", "[お問い合わせ] ", "[客服] ", "[客服] "),
    100003: ("문의 내용을 적어 주세요.", "Please tell us what happened.", "お問い合わせ内容をご記入ください。",
             "請填寫您的問題。", "请填写您的问题。"),
    100004: (" 감사합니다.", " Thank you.", " よろしくお願いします。", " 謝謝。", " 谢谢。"),
}


def caption(name, r, value="", font=BODY, color=TEXT, align="Center"):
    return node(name, r, [label(value, font, color, align, wrap=False)])


def close_button(name="Btn_Exit"):
    return node(name, at([1, 1], [-30, -20], [180, 180], [1, 1]), [image(CLOSE, raycast=True), {"type": "Button"}])


def slide_toggle(name, y):
    return node(name, at([1, 1], [-80, y], [380, 150], [1, 0.5]), [
        image("Sprite/UI/Button_Pressed", sliced=True, raycast=True),
        {"type": "SlideToggle", "fields": {"sliderSprites": ["Sprite/UI/Button_Disabled", "Sprite/UI/Button_Pressed"]}},
    ], [
        node("Handle", at([0.5, 0.5], [95, 0], [170, 130]), [image("Sprite/UI/Panel_Lit", sliced=True)]),
        node("Text_State", at([0.5, 0.5], [-95, 0], [170, 130]), [label("On", CAPTION, INK, outline=False, wrap=False)]),
    ])


def toggle_layer():
    rows = []
    for i, key in enumerate(["BGM", "SFX", "Vibration", "Notice"]):
        y = -100 - 190 * i
        rows.append(caption(f"Text_{key}", at([0, 1], [80, y], [1200, 150], [0, 0.5]), align="Left"))
        rows.append(slide_toggle(f"Toggle_{key}", y))
    return node("ToggleLayer", rect([0, 1], [1, 1], [0.5, 1], [0, -240], [-120, 800]),
                [image("Sprite/UI/Panel_Dark", sliced=True)], rows)


def button_layer():
    names = ["Btn_Sign", "Btn_Language", "Btn_Coupon", "Btn_SleepMode", "Btn_Support", "Btn_PrivacyPolicy"]
    buttons = [button(n, at([0.5, 1], [-440 + 880 * (i % 2), -130 - 250 * (i // 2)], [840, 220]), caption="",
                      font=SMALL) for i, n in enumerate(names)]
    return node("ButtonLayer", rect([0, 1], [1, 1], [0.5, 1], [0, -1080], [-120, 780]), [], buttons)


def panel_layer(name, component, children, title=True):
    """A layer over the whole panel, stopping taps to what is under it."""
    kids = [text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 180]), "", TITLE, GOLD)] if title else []
    return node(name, stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": component}],
                kids + list(children), active=False)


def save_card(name, x):
    return node(name, at([0.5, 0.5], [x, 80], [860, 1000]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], [
        node("SelectMask", stretch((0, 0), (24, 24)), [image("Sprite/UI/Panel_Lit", tint_alpha(GOLD, 0.35), sliced=True)],
             active=False),
        node("DisableMask", stretch(), [image(color=CLEAR)], active=False),
        node("Image_SignType", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-80, 160]),
             [image("Sprite/UI/Panel", sliced=True)], [text("Text", stretch(), "", SMALL, GOLD)]),
        caption("Text_Stage", rect([0, 1], [1, 1], [0.5, 1], [0, -290], [-80, 140]), font=SMALL),
        caption("Text_CombatPower", rect([0, 1], [1, 1], [0.5, 1], [0, -470], [-80, 140]), font=LARGE, color=GOLD),
        caption("Text_CommitDate", rect([0, 1], [1, 1], [0.5, 1], [0, -650], [-80, 120]), font=SMALL, color=MUTED),
        node("SelectIcon", at([0.5, 0], [0, 100], [160, 160]), [image("Sprite/UI/Auto_On")], active=False),
    ])


def tint_alpha(color, alpha):
    return list(color[:3]) + [alpha]


def confirm_layer(yes_caption="", no_caption=""):
    """One more question over a layer: its text and a yes and a no on a frame."""
    return node("ConfirmLayer", stretch(), [image(color=DIALOG_SCRIM, raycast=True)], [
        frame("Box", at([0.5, 0.5], [0, 0], [1900, 1100])),
        text("Text_Confirm", at([0.5, 0.5], [0, 150], [1700, 560]), "", BODY),
        button("Btn_Yes", at([0.5, 0.5], [-440, -320], [760, 230]), caption=yes_caption),
        button("Btn_No", at([0.5, 0.5], [440, -320], [760, 230]), caption=no_caption,
               sprite="Sprite/UI/Button_Disabled"),
    ], active=False)


def select_account_layer():
    return node("SelectAccountLayer", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                                  {"type": "SelectAccountLayer"}], [
        node("Image_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-200, 180]), [],
             [text("Text", stretch(), "", TITLE, GOLD)]),
        node("Image_Describe", rect([0, 1], [1, 1], [0.5, 1], [0, -240], [-200, 360]), [],
             [text("Text", stretch(), "", SMALL, MUTED)]),
        save_card("CurrentData", -460),
        save_card("LoadData", 460),
        button("Btn_Cancel", at([0.5, 0], [-460, 160], [820, 230], [0.5, 0]), caption="",
               sprite="Sprite/UI/Button_Disabled"),
        button("Btn_Select", at([0.5, 0], [460, 160], [820, 230], [0.5, 0]), caption=""),
        confirm_layer(),
    ], active=False)


def sign_in_layer():
    return panel_layer("SignInLayer", "SignInLayer", [
        text("Text_Describe", rect([0, 1], [1, 1], [0.5, 1], [0, -260], [-240, 560]), "", SMALL, TEXT),
        button("Btn_Google", at([0.5, 1], [0, -960], [1300, 240]), caption="Google", font=BODY),
        button("Btn_Apple", at([0.5, 1], [0, -960], [1300, 240]), caption="Apple", font=BODY, active=False),
        node("Img_Connected", at([0.5, 1], [0, -960], [1300, 240]), [image("Sprite/UI/Panel_Lit", sliced=True)],
             [text("Text", stretch(), "", BODY, TEXT, outline=False)], active=False),
        button("Btn_RemoveAccount", at([0.5, 0], [0, 140], [1000, 200], [0.5, 0]), caption="", font=SMALL,
               sprite="Sprite/UI/Button_Disabled"),
        close_button(),
        select_account_layer(),
    ])


def language_layer():
    buttons = [switch_button(f"Btn_Language{i}", at([0.5, 1], [0, -130 - 260 * (i - 1)], [1300, 220]), caption="",
                             on="Sprite/UI/Button_Pressed", off="Sprite/UI/Button_Normal") for i in range(1, 6)]
    return panel_layer("LanguageLayer", "LanguageLayer", [
        node("Scroll View", stretch((0, -120), (-120, -420)), [], [
            node("Viewport", stretch(), [], [node("Content", stretch(), [], buttons)]),
        ]),
        close_button(),
    ])


def coupon_layer():
    return panel_layer("CouponLayer", "CouponLayer", [
        node("InputField_Coupon", at([0.5, 1], [0, -560], [1600, 240]), [
            image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
            {"type": "TextField", "fields": {"characterLimit": 32, "alphanumeric": True}},
        ], [
            node("Text Area", stretch((0, 0), (-80, 0)), [], [
                node("Placeholder", stretch(), [label("", SMALL, MUTED, "Left", wrap=False)]),
                node("Text", stretch(), [label("", BODY, TEXT, "Left", wrap=False)]),
            ]),
        ]),
        button("Btn_Cancel", at([0.5, 1], [-440, -960], [800, 230]), caption="", sprite="Sprite/UI/Button_Disabled"),
        switch_button("Btn_Submit", at([0.5, 1], [440, -960], [800, 230]), caption=""),
    ])


def sleep_mode_layer():
    # Well past the panel on every side, so it covers the screen.
    return node("SleepModeLayer", stretch((0, 0), (6000, 9000)), [
        image(color=[0.02, 0.02, 0.04, 1.0], raycast=True), {"type": "SleepModeLayer"}], [
        caption("Text_Time", at([0.5, 0.5], [0, 900], [1800, 520]), font=300, color=TEXT),
        node("Battery", at([0.5, 0.5], [0, 480], [420, 170]), [image("Sprite/UI/Bar_Background", sliced=True)], [
            node("Img_Fill", stretch((0, 0), (-30, -30)),
                 [image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal", fillAmount=1.0)]),
        ]),
        caption("Text_Stage", at([0.5, 0.5], [0, 150], [2000, 200]), font=LARGE, color=GOLD),
        caption("Text_Desc", at([0.5, 0.5], [0, -1000], [2000, 160]), font=SMALL, color=MUTED),
    ], active=False)


def option_panel():
    return node("OptionRect", stretch((0, -PANEL_TOP / 2), (0, -PANEL_TOP)), [
        image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UOptionUI"},
    ], [
        caption("Text_Title", rect([0, 1], [0, 1], [0, 1], [60, -20], [1200, 180]), font=TITLE, color=GOLD,
                align="Left"),
        close_button(),
        toggle_layer(),
        button_layer(),
        node("Btn_Banner", rect([0, 0], [1, 0], [0.5, 0], [0, 340], [-120, 240]),
             [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
             [text("Text", stretch(), "idlerpg.example.org", SMALL, SKY, outline=False)]),
        node("Text_UID", rect([0, 0], [1, 0], [0.5, 0], [-120, 180], [-360, 120]),
             [label("", CAPTION, MUTED, "Left", wrap=False)], [
            node("Btn_Copy", rect([1, 0.5], [1, 0.5], [0, 0.5], [20, 0], [200, 120]),
                 [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
                 [text("Text", stretch(), "ID", CAPTION, INK, outline=False)]),
        ]),
        node("Text_Version", rect([0, 0], [1, 0], [0.5, 0], [0, 60], [-120, 100]),
             [label("", CAPTION, MUTED, "Right", wrap=False)]),
        coupon_layer(),
        sign_in_layer(),
        language_layer(),
        sleep_mode_layer(),
    ], active=False)


def delete_popup():
    c = [0.5, 0.5]
    return node("UDeleteAccountUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UDeleteAccountUI"}], [
        frame("Panel", at(c, [0, 0], [2100, 1800])),
        node("Image_Title", at(c, [0, 750], [1800, 180]), [], [text("Text", stretch(), "", TITLE, GOLD)]),
        text("Text_WarningText", at(c, [0, 400], [1860, 420]), "", SMALL, TEXT),
        node("ProgressLayer", at(c, [0, -20], [1860, 360]), [], [
            caption("Text_Describe", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 130]), font=SMALL, color=MUTED),
            node("Img_Progress", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [0, 120]),
                 [image("Sprite/UI/Bar_Background", sliced=True)], [
                node("Img_Fill", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [1860, 120]),
                     [image("Sprite/UI/Bar_Fill", TIMER_RED, sliced=True)]),
            ]),
        ]),
        text("Text_Error", at(c, [0, -360], [1860, 160]), "", SMALL, TIMER_RED),
        node("Btn_Delete", at(c, [-460, -640], [800, 240]),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "PublicEventButton"}],
             [text("Text", stretch(), "", BODY, INK, outline=False)]),
        button("Btn_Cancel", at(c, [460, -640], [800, 240]), caption="", sprite="Sprite/UI/Button_Disabled"),
        confirm_layer(),
    ], active=False)


def language_check():
    c = [0.5, 0.5]
    return node("LanguageCheckLayerUI", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                                    {"type": "LanguageCheckLayer"}], [
        frame("Panel", at(c, [0, 0], [2000, 1300])),
        text("Text_Title", at(c, [0, 500], [1700, 180]), "", TITLE, GOLD),
        text("Text_WarningText", at(c, [0, 220], [1760, 300]), "", SMALL, TEXT),
        text("Text_WarningText2", at(c, [0, -20], [1760, 160]), "", SMALL, TIMER_RED),
        button("Btn_Change", at(c, [-440, -420], [760, 230]), caption=""),
        button("Btn_Cancel", at(c, [440, -420], [760, 230]), caption="", sprite="Sprite/UI/Button_Disabled"),
    ], active=False)


def build():
    return {f"Templates/{OPTION}.json": option_panel(), f"Templates/{DELETE}.json": delete_popup(),
            f"Templates/{LANGUAGE_CHECK}.json": language_check()}


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/account_layout.py", update_texts)

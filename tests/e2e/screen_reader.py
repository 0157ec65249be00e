"""What Orca says while a blind player plays the board from the keyboard.

Run by accessibility.sh inside the private session bus, with Orca listening and
the program past its chooser:
    screen_reader.py ORCA_DEBUG_LOG BOARD_X_WINDOW
Keys go to the real program through the X server; what Orca would speak is read
from its debug log. Prints one ok:/FAIL: line per check, exits 1 when any failed.
"""

import datetime
import re
import subprocess
import sys
import time

import checks
from checks import check

HHMM = r"\d\d:\d\d"
POST = "西軍の左翼後詰"  # post 0, where the keyboard is when the board opens
NEXT_POST = "西軍の左翼中備"  # post 3, to its right
# The words of an unreadable typed time's tooltip that a reader must hear too.
UNREADABLE = "読めません"


class Orca:
    """What Orca has said so far, read from its debug log as it grows."""

    # What Orca says of objects and flat review lines, then the voice it uses;
    # the echo of a key or a typed character has a space before the voice.
    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'( ?)(?:\[?\{'.*)?$")

    def __init__(self, log):
        self.log = open(log, encoding="utf-8", errors="replace")
        self.said = []

    def read(self):
        for line in self.log.readlines():
            match = self.SPOKEN.search(line.rstrip("\n"))
            if match and not match.group(2):
                # Orca ends what it says of an object with a full stop.
                said = match.group(1).rstrip()
                self.said.append(said[:-1] if said.endswith(".") else said)
        return self.said

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def wait(self, mark, wanted, seconds=10.0):
        """The first utterance since mark that fullmatches wanted, or None."""
        pattern = re.compile(wanted)
        end = time.monotonic() + seconds
        while True:
            for said in self.since(mark):
                found = pattern.fullmatch(said)
                if found:
                    return found
            if time.monotonic() >= end:
                return None
            time.sleep(0.1)

    def quiet(self, seconds=1.5, longest=10.0):
        """Waits until Orca has said nothing new for a while: what it says about
        one key is all in the log then."""
        end = time.monotonic() + longest
        count, still = len(self.read()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            if len(self.read()) != count:
                count, still = len(self.said), time.monotonic()
            elif time.monotonic() - still >= seconds:
                return


class Keyboard:
    """Keys as the player presses them: the window manager decides which window
    has them, the board or a notice over it."""

    def __init__(self, window):
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)

    def press(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def heard(orca, keys, what, wanted, seconds=10.0, mark=None):
    """Presses keys and checks that Orca says wanted (a regular expression for a
    whole utterance, without its closing full stop); returns the match."""
    mark = orca.mark() if mark is None else mark
    keys()
    found = orca.wait(mark, wanted, seconds)
    check(found, f"{what}: Orca says 「{found.group(0) if found else ''}」",
          f"{what}: Orca never says {wanted!r}; it says {orca.since(mark)}")
    return found


def hhmm_in(minutes):
    return {(datetime.datetime.now() + datetime.timedelta(minutes=m)).strftime("%H:%M") for m in minutes}


def check_steps(orca, keys):
    heard(orca, lambda: None, "the board opens with the keyboard on the posts", re.escape(POST) + "：健在 panel", 20, 0)
    heard(orca, lambda: keys.press("space"), "Space steps the post", "主将戦闘中、徳川家・.+")
    due = heard(orca, lambda: keys.press("space"), "Space into awaiting tells when the general is due",
                rf"主将配置待ち、北条家・.+、配置予定 ({HHMM})")
    if due:
        check(due.group(1) in hhmm_in((59, 60, 61)), f"the general is due an hour from now, at {due.group(1)}",
              f"the general is due at {due.group(1)}, not an hour from now")
    # Orca stays on the post while its time box fills: the next step is heard too.
    heard(orca, lambda: keys.press("space"), "Space again, the countdown running", "健在、北条家・.+")
    heard(orca, lambda: keys.press("shift+space"), "Shift+Space back to awaiting, the schedule restored",
          rf"主将配置待ち、北条家・.+、配置予定 {due.group(1) if due else HHMM}")
    return due.group(1) if due else None


def check_whole_once(orca, mark, value, what):
    """The box's value is heard whole, and once: no other reading of it, cut
    short or repeated, among what Orca says."""
    orca.quiet()
    said = orca.since(mark)
    readings = [s for s in said if re.fullmatch(r"[\d:]*( selected)?", s)]
    check(readings in ([value], [value + " selected"]), f"{what}: its value {value} is heard whole and once: {said}",
          f"{what}: its value {value} is read as {readings}: {said}")


def check_time_box(orca, keys, due):
    mark = orca.mark()
    heard(orca, lambda: keys.press("F2"), "F2 goes into the post's time box", "配置予定時刻 text")
    if due:
        check_whole_once(orca, mark, due, "the time box")


def check_typed_times(orca, keys):
    """An unreadable time is told at its read-back; a due one brings the notice,
    after which the keyboard is back on the post."""
    keys.type("2")
    heard(orca, lambda: keys.press("Return"), "Enter hands the keyboard back to the post",
          re.escape(POST) + "：主将配置待ち panel")
    heard(orca, lambda: keys.press("Right"), "Right goes to the next post", re.escape(NEXT_POST) + "：健在 panel")
    heard(orca, lambda: keys.press("shift+space"), "Shift+Space, the post's own general awaited",
          rf"主将配置待ち、徳川家・.+、配置予定 {HHMM}")
    keys.press("F2")
    now = datetime.datetime.now().strftime("%H:%M")
    keys.type(now)
    mark = orca.mark()
    keys.press("Return")
    # Both typed times are read back together, half a minute after the last key.
    told = orca.wait(mark, rf"{re.escape(POST)}：主将配置待ち、北条家・.+、配置予定 2（(.*)）", 60)
    check(told and UNREADABLE in told.group(1),
          f"the unreadable time of the other post is told at its read-back: 「{told.group(0) if told else ''}」",
          f"the unreadable time 2 is never told with the words of its tooltip; Orca says {orca.since(mark)}")
    notice = orca.wait(mark, ".*配置予定時刻になりました。.*", 40)
    check(notice, f"the placement notice is read: 「{notice.group(0) if notice else ''}」",
          f"no placement notice is read for the time {now}; Orca says {orca.since(mark)}")
    if notice:
        heard(orca, lambda: keys.press("Return"), "after the notice the keyboard is back on the post",
              re.escape(NEXT_POST) + "：健在 panel")


def check_answers(orca, keys):
    heard(orca, lambda: keys.press("ctrl+c"), "Ctrl+C answers", "クリップボードに書き出しました")
    for mode in ("武将名とマクロ", "武将の詳細", "武将名と状態"):
        heard(orca, lambda: keys.press("ctrl+z"), "Ctrl+Z answers with what the posts show", f"表示切替：{mode}")


def check_boxes(orca, keys):
    mark = orca.mark()
    heard(orca, lambda: keys.press("shift+Tab"), "Shift+Tab from the posts goes to 経過時間", "経過時間 text")
    elapsed = orca.wait(mark, rf"({HHMM})( selected)?", 5)
    if check(elapsed, "経過時間 says a time", f"経過時間 says no time: {orca.since(mark)}"):
        check_whole_once(orca, mark, elapsed.group(1), "経過時間")
    # A review of the screen while the forecast is hidden: Orca now holds its
    # hidden state, and must still read it once 戦果表示 shows it.
    mark = orca.mark()
    keys.press("Insert+KP_Home")
    orca.wait(mark, ".+")
    orca.quiet()
    # 戦果表示 on, from the keyboard: Tab past the posts to the check boxes.
    keys.press("Tab")
    heard(orca, lambda: keys.press("Tab", "Tab", "Tab"), "Tab reaches 戦果表示", "戦果表示 check box not checked")
    heard(orca, lambda: keys.press("space"), "Space ticks 戦果表示", "checked")
    # No general is counted down to now: the list says so as the keys come.
    heard(orca, lambda: keys.press("Tab"), "Tab goes to 次の配置 and its row is heard", "配置予定はありません")
    mark = orca.mark()
    heard(orca, lambda: keys.press("Tab"), "Tab goes to 西軍の戦果", "西軍の戦果 text")
    check_whole_once(orca, mark, "0", "西軍の戦果")
    # A score typed in: read whole and once when the keyboard comes back to it.
    keys.type("120")
    heard(orca, lambda: keys.press("Tab"), "Tab goes on to 東軍の戦果", "東軍の戦果 text")
    mark = orca.mark()
    heard(orca, lambda: keys.press("shift+Tab"), "Shift+Tab back to 西軍の戦果", "西軍の戦果 text")
    check_whole_once(orca, mark, "120", "西軍の戦果 holding 120")


def check_flat_review(orca, keys):
    """Orca's review of the screen, line by line from the top."""
    for _ in range(3):
        mark = orca.mark()
        keys.press("Insert+KP_Home")
        top = orca.wait(mark, ".+")
        if top and top.group(0) != "blank":
            break
        # Orca may hold a stale state of the window (it reads none of it, and
        # says "blank"): the keys going out and back have it read afresh.
        keys.press("Tab")
        orca.quiet()
        keys.press("shift+Tab")
        orca.quiet()
    lines = [top.group(0)] if top else []
    # Down to the forecast's time in the bottom strip (the line of its frame's
    # title comes first); the last line says nothing more.
    forecast = re.compile(rf"陣終了予想時刻 ({HHMM}|--:--)")
    while len(lines) < 40 and not any(forecast.search(line) for line in lines):
        mark = orca.mark()
        keys.press("KP_Prior")
        line = orca.wait(mark, ".+", 8)
        if not line:
            break
        lines.append(line.group(0))
    review = " / ".join(lines)
    clock = re.search(rf"現在の時刻 ({HHMM})", review)
    check(clock and clock.group(1) in hhmm_in((-1, 0)), f"flat review reads the clock: 「{review}」",
          f"flat review never reads the time of 現在の時刻: 「{review}」")
    rates = ("西軍の毎分の戦果 0", "東軍の毎分の戦果 4", "毎分の戦果の差 東軍が毎分 4 多く得ています")
    missing = [r for r in rates if r not in review]
    check(not missing, "flat review reads both rates and their balance",
          f"flat review never reads {missing}: 「{review}」")
    check(forecast.search(review), "flat review reads the forecast",
          f"flat review never reads 陣終了予想時刻 with its time: 「{review}」")


def main():
    orca = Orca(sys.argv[1])
    keys = Keyboard(sys.argv[2])
    due = check_steps(orca, keys)
    check_time_box(orca, keys, due)
    check_typed_times(orca, keys)
    check_answers(orca, keys)
    check_boxes(orca, keys)
    check_flat_review(orca, keys)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())

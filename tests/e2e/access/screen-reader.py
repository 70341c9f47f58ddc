#!/usr/bin/python3
"""Reads and drives the running program through the accessibility bus, as a screen reader does.

Usage: screen-reader.py PID. Needs DISPLAY and the session bus of the program, with the
accessibility bus switched on. Prints one line per check; exits 1 on the first that fails.
Keys and clicks go through xdotool; everything read comes from the bus.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10  # seconds any one wait may take


def fail(message):
    print(f"screen-reader: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print(f"screen-reader: ok: {message}", file=sys.stderr)


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # a node went away while it was read: ask again
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {TIMEOUT}s")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, predicate, depth=6):
    if predicate(node):
        return node
    if depth == 0:
        return None
    for child in children(node):
        if child is not None and (found := find(child, predicate, depth - 1)):
            return found
    return None


def has_state(node, state):
    return node.getState().contains(state)


def role_is(role, name=None):
    return lambda n: n.getRole() == role and (name is None or n.name == name)


def application(pid):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    return wait_for(f"application of process {pid} on the bus", probe)


class Events:
    """Events of the given kinds, gathered while the main loop runs."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self.seen.append, *kinds)

    def run(self, action, until):
        """Runs action, then the loop until until(seen) holds or the time is up."""
        loop = GLib.MainLoop()
        GLib.idle_add(lambda: (action(), False)[1])

        def poll():
            if until(self.seen):
                loop.quit()
                return False
            return True

        GLib.timeout_add(100, poll)
        GLib.timeout_add_seconds(TIMEOUT, loop.quit)
        loop.run()
        pyatspi.Registry.deregisterEventListener(self.seen.append, *self.kinds)
        return self.seen


def check_the_grid(app):
    """The main form and its grid; returns the grid's table and its table interface."""
    frame = wait_for("frame Form1", lambda: find(app, role_is(pyatspi.ROLE_FRAME, "Form1"), 1))
    check(True, "the main form is a frame named Form1")

    table = find(frame, role_is(pyatspi.ROLE_TABLE))
    check(table is not None, "the grid is a table")
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (3, 2), f"3 rows and 2 columns ({grid.nRows}, {grid.nColumns})")
    headers = [grid.getColumnHeader(c).name for c in range(2)]
    check(headers == ["開始年月日", "終了年月日"], f"column headers {headers}")
    check(grid.getRowHeader(0).getRole() == pyatspi.ROLE_TABLE_ROW_HEADER, "the fixed column heads the rows")
    return table, grid


def type_a_date(table, grid):
    """A date typed into the first cell is heard as typed and read back from the cell."""
    first = grid.getAccessibleAt(0, 0)
    check(has_state(first, pyatspi.STATE_FOCUSED) and has_state(first, pyatspi.STATE_SELECTED),
          "the current cell is focused and selected")
    # The first digit opens the editor over the cell, which is heard as the focus moving there
    # with its text; each digit after it replaces one of the mask's blanks.
    typed = Events("object:text-changed:insert", "object:text-changed:delete",
                   "object:text-caret-moved")
    seen = typed.run(lambda: type_text("20190114"),
                     lambda s: sum(e.type.startswith("object:text-changed:insert") for e in s) >= 7)
    inserted = "".join(e.any_data for e in seen if e.type.startswith("object:text-changed:insert"))
    removed = "".join(e.any_data for e in seen if e.type.startswith("object:text-changed:delete"))
    check(inserted == "0190114" and removed == " " * 7,
          f"typing is heard as text inserted over the blanks ({inserted!r} for {removed!r})")
    check(any(e.type == "object:text-caret-moved" for e in seen), "and the caret moving")

    editor = wait_for("the focused editor", lambda: entry_in(table))
    text = editor.queryText()
    check(text.getText(0, -1) == "2019年01月14日", f"the editor reads {text.getText(0, -1)!r}")
    check(text.caretOffset == 10, f"its caret after the last digit ({text.caretOffset})")
    check(has_state(editor, pyatspi.STATE_FOCUSED) and editor.name == "開始年月日",
          f"the editor is focused and named by its column ({editor.name!r})")
    cell = editor.parent
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL
          and grid.getRowAtIndex(cell.getIndexInParent()) == 0
          and grid.getColumnAtIndex(cell.getIndexInParent()) == 0,
          "it sits in the cell it edits, which gives its row and column")

    keys("Return")
    wait_for("the typed date in its cell",
             lambda: grid.getAccessibleAt(0, 0).name == "2019年01月14日")
    check(True, "the cell reads 2019年01月14日")


def open_the_calendar(app, table):
    """The calendar, opened through the editor's button's action; returns it and the editor."""
    keys("Up", "F2")  # Enter went on to the next row
    editor = wait_for("the editor again", lambda: entry_in(table))
    button = find(editor, role_is(pyatspi.ROLE_PUSH_BUTTON, "カレンダーを開く"), 1)
    check(button is not None, "the editor's button is a push button named カレンダーを開く")
    focus = Events("object:state-changed:focused", "focus:")
    focus.run(lambda: button.queryAction().doAction(0),
              lambda s: any(e.source.getRole() == pyatspi.ROLE_TABLE_CELL and e.detail1 == 1
                            for e in s if e.type.startswith("object:state-changed:focused")))
    popup = wait_for("the calendar dialog", lambda: find(
        app, role_is(pyatspi.ROLE_DIALOG, "2019年 1月"), 1))
    check(True, "pressing it opens the calendar, a dialog named 2019年 1月")
    focused = [e.source for e in focus.seen
               if e.type.startswith("object:state-changed:focused") and e.detail1 == 1]
    check(focused and focused[-1].name == "2019年1月14日 月曜日 平成31年1月14日 成人の日",
          f"the focus goes to the day ({focused[-1].name if focused else None!r})")
    return popup, editor


def check_the_calendar(popup):
    """The calendar's caption, days and buttons; returns the caption's label."""
    label = find(popup, role_is(pyatspi.ROLE_LABEL), 1)
    check(label is not None and label.name == "2019年 1月", "its caption is a label")
    month = find(popup, role_is(pyatspi.ROLE_TABLE), 1).queryTable()
    weekdays = [month.getColumnHeader(c).name for c in range(month.nColumns)]
    check(weekdays == list("日月火水木金土"), f"a 7-column table headed {''.join(weekdays)}")
    days = [month.getAccessibleAt(r, c) for r in range(month.nRows) for c in range(7)]
    names = [d.name for d in days]
    check("2019年1月1日 火曜日 平成31年1月1日 元日" in names
          and "2019年1月14日 月曜日 平成31年1月14日 成人の日" in names,
          "days named by date, weekday, era date and holiday")
    selected = [d.name for d in days if has_state(d, pyatspi.STATE_SELECTED)]
    check(selected == ["2019年1月14日 月曜日 平成31年1月14日 成人の日"],
          f"the calendar's day selected ({selected})")
    check(names.count("") == 42 - 31, "the cells without a day have no name")
    buttons = [b.name for b in children(popup) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(buttons == ["前年", "前月", "今日", "翌月", "翌年"], f"the five buttons {buttons}")
    hints = [b.description for b in children(popup) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(hints == ["前年 (Ctrl+-)", "前月 (-)", "今日 (T)", "翌月 (+)", "翌年 (Ctrl++)"],
          f"each described by its hint, which names its key {hints}")
    return label


def turn_the_month_and_close(popup, label, editor):
    next_month = find(popup, role_is(pyatspi.ROLE_PUSH_BUTTON, "翌月"), 1)
    next_month.queryAction().doAction(0)
    wait_for("the caption 2019年 2月", lambda: label.name == "2019年 2月")
    check(popup.name == "2019年 2月", "翌月 pressed through its action shows February")

    keys("Escape")
    wait_for("the focus back in the editor", lambda: has_state(editor, pyatspi.STATE_FOCUSED))
    check(True, "the calendar closes and the editor has the focus again")


def entry_in(table):
    """The in-place editor, which sits in the cell it edits."""
    return find(table, lambda n: n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT), 2)


def tab_and_refuse(table):
    """Tab to the end date is heard as a focus; a date that does not exist is refused aloud."""
    focus = Events("object:state-changed:focused", "focus:")
    seen = focus.run(lambda: keys("Tab"), lambda s: any(
        e.detail1 == 1 and e.source.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
        and e.source.name == "終了年月日" for e in s))
    check(any(e.detail1 == 1 and e.source.name == "終了年月日" for e in seen),
          "Tab to the end date sends a focus event for its editor")
    editor = wait_for("the end date's editor", lambda: entry_in(table))
    # The editor's text in screen coordinates: every character inside the editor.
    extents = editor.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    text = editor.queryText()
    boxes = [text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS) for i in range(text.characterCount)]
    inside = all(b[2] > 0 and b[3] > 0 and extents.x <= b[0] and b[0] + b[2] <= extents.x + extents.width
                 and extents.y <= b[1] and b[1] + b[3] <= extents.y + extents.height for b in boxes)
    check(boxes and inside, f"each character's extents lie inside the editor ({boxes[:2]} in {extents})")
    said = Events("object:property-change:accessible-description", "object:state-changed:showing")
    seen = said.run(lambda: (type_text("20191345"), keys("Return")),
                    lambda s: any(e.type.startswith("object:property-change") and e.source.description
                                  for e in s) and any(e.type.startswith("object:state-changed") for e in s))
    now = entry_in(table)
    hint = now.description
    check(hint.endswith("Esc キーで元に戻せます。"), f"the refused editor is described by the hint ({hint!r})")
    check(any(e.type.startswith("object:property-change") and e.source.description == hint for e in seen),
          f"the refusal is sent as the editor's new description ({[e.type for e in seen]})")
    # A reader speaks a notification as it shows (a tooltip it keeps quiet about).
    shown = [(e.source.getRole(), e.source.name) for e in seen
             if e.type.startswith("object:state-changed:showing") and e.detail1 == 1]
    check((pyatspi.ROLE_NOTIFICATION, hint) in shown,
          f"the hint shows as a notification with the hint's text ({shown})")
    keys("Escape", "Escape")
    wait_for("the refusal gone", lambda: not entry_in(table) or not entry_in(table).description)
    check(True, "Escape takes the refusal back")


def edit_through_the_bus(table):
    """The editor's editable text, driven as a reader drives it: typed in as the keyboard types."""
    keys("F2")
    editor = wait_for("the end date's editor again", lambda: entry_in(table))
    editable = editor.queryEditableText()
    text = editor.queryText()
    blank = text.getText(0, -1)
    editable.insertText(0, "x", 1)
    check(text.getText(0, -1) == blank, f"a letter inserted is refused as a typed one ({text.getText(0, -1)!r})")
    editable.setTextContents("20190520")
    wait_for("the date set", lambda: text.getText(0, -1) == "2019年05月20日")
    check(True, "a date set as the text contents goes in through the mask")
    editable.deleteText(5, 7)
    wait_for("the month deleted", lambda: text.getText(0, -1) == "2019年  月20日")
    check(True, "deleted text leaves the mask's blanks")
    editable.insertText(5, "06", 2)
    wait_for("the month inserted", lambda: text.getText(0, -1) == "2019年06月20日")
    check(True, "inserted text fills them")
    keys("Escape", "Escape")
    wait_for("the editor closed", lambda: not entry_in(table))


def add_a_row(table, grid):
    rows = grid.nRows
    added = Events("object:row-inserted", "object:children-changed:add")
    # NOTE: Qt 6.4's bridge passes no table model change on; the new row's cells are told as
    # children added to the table.
    seen = added.run(lambda: keys(*["Down"] * rows),
                     lambda s: any(e.type.startswith("object:children-changed:add") for e in s))
    check(any(e.type.startswith("object:children-changed:add") for e in seen),
          "and children-changed for the new row's cells")
    check(table.queryTable().nRows == rows + 1, f"the table has {rows + 1} rows")


def ask_before_closing(app, table):
    type_text("2019")
    keys("alt+F4")
    dialog = wait_for("the close question", lambda: find(app, role_is(pyatspi.ROLE_DIALOG), 1))
    check(dialog.description == "入力中の日付は不完全です。破棄して閉じますか？",
          f"the close question is a dialog described by its question ({dialog.description!r})")
    buttons = [b for b in children(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    focused = [b.name for b in buttons if has_state(b, pyatspi.STATE_FOCUSED)]
    check(focused == ["いいえ(N)"], f"its focused button is いいえ(N) ({focused})")
    keys("Tab")
    wait_for("はい focused", lambda: has_state(buttons[0], pyatspi.STATE_FOCUSED))
    check(True, "Tab moves the focus to はい(Y)")
    keys("Escape")
    wait_for("the question gone", lambda: not find(app, role_is(pyatspi.ROLE_DIALOG), 1))
    keys("Escape")


def main():
    app = application(int(sys.argv[1]))
    table, grid = check_the_grid(app)
    type_a_date(table, grid)
    popup, editor = open_the_calendar(app, table)
    label = check_the_calendar(popup)
    turn_the_month_and_close(popup, label, editor)
    tab_and_refuse(table)
    edit_through_the_bus(table)
    add_a_row(table, grid)
    ask_before_closing(app, table)


if __name__ == "__main__":
    main()

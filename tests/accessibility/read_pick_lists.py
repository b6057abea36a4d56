"""Reads the pick lists of a program's windows over AT-SPI, as a screen reader does.

Started with the program's process id. Each line on the input names a window by
its title; the answer is one line of JSON: the combo boxes shown in that window,
in the order of the accessible tree, each with its name, its role, its
children's roles, the entries of its list, the entries selected there and the
text of its text field. An unknown window is answered with {"error": ...}. The
reader ends at the end of its input.
"""

import json
import sys
import time

import pyatspi

# The program registers with the accessibility bus when it starts and shows
# its windows a little later; both are waited for this long.
PATIENCE_SECONDS = 10
# Lists, tables and trees hold no combo box a reader walks to; their cells are
# many and each costs a round trip on the bus.
NOT_SEARCHED = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}


def waited_for(find):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while True:
        found = find()
        if found is not None or time.monotonic() > deadline:
            return found
        time.sleep(0.02)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for candidate in app:
        if candidate is not None and candidate.name == title:
            return candidate
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def combo_boxes(accessible):
    for child in accessible:
        if child is None or not showing(child):
            continue
        if child.getRole() == pyatspi.ROLE_COMBO_BOX:
            yield child
        if child.getRole() not in NOT_SEARCHED:
            yield from combo_boxes(child)


def described(combo):
    children = [child for child in combo if child is not None]
    entries = []
    selected = []
    text = None
    for child in children:
        if child.getRole() == pyatspi.ROLE_LIST:
            for entry in child:
                entries.append(entry.name)
                if entry.getState().contains(pyatspi.STATE_SELECTED):
                    selected.append(entry.name)
        elif child.getRole() in TEXT_ROLES:
            text = child.queryText().getText(0, -1)
    return {
        "name": combo.name,
        "role": combo.getRoleName(),
        "children": [child.getRoleName() for child in children],
        "entries": entries,
        "selected": selected,
        "text": text,
    }


def main():
    pid = int(sys.argv[1])
    app = waited_for(lambda: application(pid))
    for line in sys.stdin:
        title = line.rstrip("\n")
        shown = waited_for(lambda: window(app, title)) if app is not None else None
        if shown is None:
            answer = {"error": f"no window \"{title}\" of process {pid} on the bus"}
        else:
            answer = {"pickLists": [described(combo) for combo in combo_boxes(shown)]}
        print(json.dumps(answer, ensure_ascii=False), flush=True)


if __name__ == "__main__":
    main()

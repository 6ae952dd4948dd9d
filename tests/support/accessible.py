# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a running program shows, read through its accessibility tree (AT-SPI).

  accessible.py menu APP MENU   the items of menu MENU of application APP, one a line,
                                once the menu is open on the screen
  accessible.py text APP NAME   the text of the text box named NAME
  accessible.py label APP NAME  what the label named NAME shows ("Zahl 1"), which the window
                                gives as its description
  accessible.py extents APP NAME
                                "x y width height" on the screen of the control named NAME,
                                once it shows
  accessible.py starting APP TEXT
                                the name of the first control that shows and whose name
                                begins with TEXT, such as a label's whole text

Waits up to 10 seconds for it; exits with 1 when it does not appear.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for child in children(node):
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application(name):
    desktop = Atspi.get_desktop(0)
    return next((app for app in children(desktop) if app.get_name() == name), None)


def shown(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def open_menu_items(app, title):
    menu = find(app, "menu item", title)
    if menu is None:
        return None
    popup = next((c for c in children(menu) if c.get_role_name() == "popup menu"), None)
    if popup is None or not shown(popup):
        return None
    return [item.get_name() for item in children(popup) if item.get_role_name() == "menu item"]


def text_of(app, name):
    box = find(app, "text", name)
    return None if box is None else Atspi.Text.get_text(box, 0, -1)


def label_text(app, name):
    label = find(app, "label", name)
    return None if label is None else label.get_description()


def find_named(node, name):
    if node.get_name() == name and shown(node):
        return node
    for child in children(node):
        found = find_named(child, name)
        if found is not None:
            return found
    return None


def find_starting(node, text):
    if node.get_name().startswith(text) and shown(node):
        return node
    for child in children(node):
        found = find_starting(child, text)
        if found is not None:
            return found
    return None


def name_starting(app, text):
    control = find_starting(app, text)
    return None if control is None else control.get_name()


def extents_of(app, name):
    control = find_named(app, name)
    if control is None:
        return None
    box = Atspi.Component.get_extents(control, Atspi.CoordType.SCREEN)
    return f"{box.x} {box.y} {box.width} {box.height}"


def main():
    what, app_name, name = sys.argv[1:4]
    read = {"menu": open_menu_items, "text": text_of, "label": label_text,
            "extents": extents_of, "starting": name_starting}[what]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        app = application(app_name)
        result = read(app, name) if app is not None else None
        if result is not None:
            print("\n".join(result) if isinstance(result, list) else result)
            return 0
        time.sleep(0.2)
    print(f"{what} '{name}' of '{app_name}' not found", file=sys.stderr)
    return 1


sys.exit(main())

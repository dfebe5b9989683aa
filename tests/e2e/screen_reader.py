"""screen_reader.py READY_FILE: the program as a screen reader hears it through AT-SPI, worked with
real keys and pointer moves by xdotool: Write to Log, a swatch menu, a pick from the screen with
two pointer moves, and the Samples window's status under a filter. Each step waits for the
description change a screen reader says on the object the user is on, or for the name it reads.
It creates READY_FILE once it listens, for the program to be started then. The root window must
show the tiled pattern, whose pixel at x,y is (x mod 256, y mod 256, 64)."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

heard = []
focus_moves = []


def on_description(event):
    # Qt's bridge sends the change without the text: the object is asked, as a screen reader
    # asks it.
    heard.append((event.source, event.source.get_description() or ""))


def on_focus(event):
    if event.type.startswith("focus:") or event.detail1 == 1:
        focus_moves.append(event.source)


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, test, seconds=10):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        found = test()
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"screen reader FAILED: {what}")
        time.sleep(0.05)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def walk(node, depth=0):
    # What AT-SPI cached of the tree may miss a window that has just opened.
    if depth == 0:
        node.clear_cache()
    yield node
    if depth < 12:
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                yield from walk(child, depth + 1)


def application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == "tinctara":
            return app
    return None


def focused(app):
    for node in walk(app):
        states = node.get_state_set()
        if states.contains(Atspi.StateType.FOCUSED) and node.get_role() not in (
            Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG):
            return node
    return None


def focused_named(app, name):
    def test():
        node = focused(app)
        return node if node is not None and node.get_name() == name else None
    return wait_for(f"the focus never reached {name!r}", test)


def hear_on(node, text):
    """Waits until a screen reader hears the text as the description of the node."""
    def test():
        return any(source == node and said == text for source, said in heard)
    wait_for(f"never heard {text!r} on {node.get_name()!r}; heard "
             f"{[(source.get_name(), said) for source, said in heard]}", test)
    print(f"heard on {node.get_name()!r}: {text}")


def main():
    listener = Atspi.EventListener.new(on_description)
    listener.register("object:property-change:accessible-description")
    focus_listener = Atspi.EventListener.new(on_focus)
    # Both, as a screen reader listens: Qt's bridge tells a focus to the kinds it has heard
    # asked for.
    focus_listener.register("object:state-changed:focused")
    focus_listener.register("focus:")
    # The program starts now: its bridge reads at its start what is listened for, and may miss
    # a listener added while it connects.
    with open(sys.argv[1], "w", encoding="utf-8"):
        pass
    app = wait_for("the program never registered on the accessibility bus", application, 30)

    # Write to Log by its access key from the first control, which keeps the focus.
    first = focused_named(app, "Input red component slider")
    key("alt+r")
    hear_on(first, "Written to ColorSMP.TXT and ColorSMP.CSV")

    # Back through the tab order to the input swatch, and its menu from the keyboard.
    key("shift+Tab", "shift+Tab")
    swatch = focused_named(app, "Input colour swatch")

    # A popup menu is no child of the application: a screen reader follows the focus into it.
    def open_menu():
        focus_moves.clear()
        key("shift+F10")

        def entry():
            return next((node for node in focus_moves if node.get_role() == Atspi.Role.MENU_ITEM),
                        None)
        return wait_for("Shift+F10 opened no menu with an active entry; the focus went to "
                        f"{[(node.get_role_name(), node.get_name()) for node in focus_moves]}",
                        entry)

    active = open_menu()
    menu = active.get_parent()
    if menu.get_name() != "Input colour swatch" or active.get_name() != "Pick from Screen":
        sys.exit(f"screen reader FAILED: the menu {menu.get_name()!r} opened on "
                 f"{active.get_name()!r}")
    print(f"menu {menu.get_name()!r} opened on {active.get_name()!r}")
    key("Escape")
    pump(0.5)

    # A pick: two pointer moves over the pattern, then Return takes the pixel under the pointer.
    open_menu()
    key("p")
    pump(1)
    for x, y in ((600, 700), (610, 705)):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        pump(0.5)
    key("Return")
    # The pattern at 610, 705 is (610 mod 256, 705 mod 256, 64).
    hear_on(swatch, "Input colour 62C140, ≈ lime green")

    # The Samples window: its status names the one record, and a filter is heard in its box.
    key("ctrl+l")
    wait_for("the Samples window's status never read '1 record'", lambda: next(
        (node for node in walk(app) if node.get_role() == Atspi.Role.LABEL and
         node.get_name() == "1 record"), None))
    print("status: 1 record")
    filter_box = focused_named(app, "Filter by comment")
    subprocess.run(["xdotool", "type", "zzz"], check=True)
    hear_on(filter_box, "0 of 1 record matches 'zzz'")



main()

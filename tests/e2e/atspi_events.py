"""atspi_events.py: what a screen reader hears, as it would hear it: prints one line for each
window activated, each focus and each change of an accessible description on the AT-SPI bus, as
EVENT<TAB>NAME<TAB>TEXT, where TEXT is the object's description as it is read back then;
"listening" once the listeners are in place."""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def heard(event):
    # Read back at once, as a screen reader reads the object the event names.
    try:
        name, text = event.source.get_name(), event.source.get_description()
    except GLib.Error as error:
        name, text = "", f"unreadable: {error.message}"
    print(f"{event.type}\t{name}\t{text}", flush=True)


def main():
    listener = Atspi.EventListener.new(heard)
    for kind in ("window:activate", "focus:", "object:state-changed:focused",
                 "object:property-change:accessible-description"):
        if not listener.register(kind):
            sys.exit(f"cannot listen to {kind}")
    print("listening", flush=True)
    Atspi.event_main()


main()

"""accessible.py press NAME | set-value NAME VALUE: works one control of the running program
through the AT-SPI accessibility bus, found by its accessible name. Waits up to ten seconds for
the program to register."""

import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"


def accessibility_bus():
    session = dbus.SessionBus()
    bus = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    return dbus.bus.BusConnection(bus.GetAddress(dbus_interface="org.a11y.Bus"))


def find(bus, destination, path, name, depth=0):
    node = bus.get_object(destination, path)
    if node.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES) == name:
        return node
    # The window's controls lie a few levels below the application.
    if depth < 4:
        for child_destination, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
            found = find(bus, child_destination, child_path, name, depth + 1)
            if found is not None:
                return found
    return None


def control(name):
    bus = accessibility_bus()
    deadline = time.monotonic() + 10
    while True:
        root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        for destination, path in root.GetChildren(dbus_interface=ACCESSIBLE):
            found = find(bus, destination, path, name)
            if found is not None:
                return found
        if time.monotonic() > deadline:
            sys.exit(f"no control named {name!r} on the accessibility bus")
        time.sleep(0.1)


def main():
    command, name = sys.argv[1], sys.argv[2]
    node = control(name)
    if command == "press":
        node.DoAction(0, dbus_interface="org.a11y.atspi.Action")
    elif command == "set-value":
        node.Set("org.a11y.atspi.Value", "CurrentValue", dbus.Double(float(sys.argv[3])),
                 dbus_interface=PROPERTIES)
    else:
        sys.exit(f"unknown command {command!r}")


main()

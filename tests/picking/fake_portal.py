"""fake_portal.py BUS_ADDRESS MODE [ARGUMENTS]: the desktop portal's Screenshot.PickColor on a
private bus. MODE "answer RED GREEN BLUE" responds with the colour (three numbers 0 to 1),
"silent" takes the call and never replies, "burst RESPONSE..." sends every response given back
to back on the request's path, each "colour:RED,GREEN,BLUE", "cancel" or "fail". Prints "ready"
once it owns the portal's name."""
import sys

import dbus
import dbus.exceptions
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
mode = sys.argv[2]


def colour_results(components):
    return dbus.Dictionary(
        {"color": dbus.Struct([dbus.Double(float(c)) for c in components], signature="ddd")},
        signature="sv")


# Each response as the code and the results the signal carries.
if mode == "answer":
    responses = [(0, colour_results(sys.argv[3:6]))]
else:
    codes = {"cancel": 1, "fail": 2}
    responses = [(0, colour_results(r[len("colour:"):].split(","))) if r.startswith("colour:")
                 else (codes[r], dbus.Dictionary({}, signature="sv")) for r in sys.argv[3:]]


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender",
                         async_callbacks=("reply", "error"))
    def PickColor(self, parent_window, options, sender, reply, error):
        if mode == "silent":
            return
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), options["handle_token"])
        request = Request(bus, path)
        reply(dbus.ObjectPath(path))

        def respond():
            for code, results in responses:
                request.Response(dbus.UInt32(code), results)
            return False

        GLib.timeout_add(50, respond)


# Another owner of the name would take the calls meant for this one: never queue behind it.
try:
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus, do_not_queue=True)
except dbus.exceptions.NameExistsException:
    sys.exit("fake_portal.py: org.freedesktop.portal.Desktop already has an owner on this bus")
portal = Portal(bus, "/org/freedesktop/portal/desktop")
print("ready", flush=True)
GLib.MainLoop().run()

"""fake_portal.py BUS_ADDRESS MODE [RED GREEN BLUE]: the desktop portal's Screenshot.PickColor
on a private bus. MODE "answer" responds with the colour (three numbers 0 to 1), "silent" takes
the call and never replies. Prints "ready" once it owns the portal's name."""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
mode = sys.argv[2]
colour = [float(c) for c in sys.argv[3:6]]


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
        results = dbus.Dictionary(
            {"color": dbus.Struct([dbus.Double(c) for c in colour], signature="ddd")},
            signature="sv")

        def respond():
            request.Response(dbus.UInt32(0), results)
            return False

        GLib.timeout_add(50, respond)


name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
portal = Portal(bus, "/org/freedesktop/portal/desktop")
print("ready", flush=True)
GLib.MainLoop().run()

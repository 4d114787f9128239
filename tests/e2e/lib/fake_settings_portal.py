#!/usr/bin/python3
# A stand-in for the desktop's settings portal on a private session bus, for the end-to-end
# tests: answers org.freedesktop.portal.Settings.Read of the two settings the game follows and,
# when told through its own Change method (group, key, "1" / "true" ...), sends SettingChanged
# as the real portal does when the desktop's setting moves. Prints "ready" once it owns the name.
#   /usr/bin/python3 fake_settings_portal.py [COLOR_SCHEME [ENABLE_ANIMATIONS]]
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
CONTROL = "org.velmora.FakeSettingsPortal"


def value_of(text, level):
    if text in ("true", "false"):
        return dbus.Boolean(text == "true", variant_level=level)
    return dbus.UInt32(int(text), variant_level=level)


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme, animations):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.table = {
            ("org.freedesktop.appearance", "color-scheme"): scheme,
            ("org.gnome.desktop.interface", "enable-animations"): animations,
        }

    # The real portal's Read answers the value in a variant of its own: <<uint32 1>>.
    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, group, key):
        if (group, key) not in self.table:
            raise dbus.exceptions.DBusException("no such setting", name="org.freedesktop.portal.Error.NotFound")
        return value_of(self.table[(group, key)], 2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, group, key, value):
        pass

    @dbus.service.method(CONTROL, in_signature="sss", out_signature="")
    def Change(self, group, key, text):
        self.table[(group, key)] = text
        self.SettingChanged(group, key, value_of(text, 1))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    Portal(bus, sys.argv[1] if len(sys.argv) > 1 else "2", sys.argv[2] if len(sys.argv) > 2 else "true")
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name


main()

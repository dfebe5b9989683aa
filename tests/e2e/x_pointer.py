"""What the X pointer shows and who holds it, for the end-to-end scripts, which no X tool tells.

x_pointer.py cursor: prints a digest of the cursor image on the screen now.
x_pointer.py free: succeeds when no client holds the pointer grabbed.
x_pointer.py keys-free: succeeds when no client holds the keyboard grabbed.
"""
import ctypes
import hashlib
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                             ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                             ctypes.c_ulong]
x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
x11.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xfixes = ctypes.CDLL("libXfixes.so.3")
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

GrabModeAsync = 1
GrabSuccess = 0


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    if sys.argv[1:] == ["cursor"]:
        image = xfixes.XFixesGetCursorImage(display).contents
        count = image.width * image.height
        pixels = ctypes.cast(image.pixels, ctypes.POINTER(ctypes.c_ulong * count)).contents
        print(f"{image.width}x{image.height}", hashlib.md5(bytes(pixels)).hexdigest())
        status = 0
    elif sys.argv[1:] == ["free"]:
        # A grab of our own succeeds only while nobody else holds one; it is let go at once.
        status = x11.XGrabPointer(display, x11.XDefaultRootWindow(display), False, 0,
                                  GrabModeAsync, GrabModeAsync, 0, 0, 0)
        x11.XUngrabPointer(display, 0)
        status = 0 if status == GrabSuccess else 1
    elif sys.argv[1:] == ["keys-free"]:
        status = x11.XGrabKeyboard(display, x11.XDefaultRootWindow(display), False,
                                   GrabModeAsync, GrabModeAsync, 0)
        x11.XUngrabKeyboard(display, 0)
        status = 0 if status == GrabSuccess else 1
    else:
        sys.exit(f"usage: {sys.argv[0]} cursor|free|keys-free")
    x11.XCloseDisplay(display)
    sys.exit(status)


main()

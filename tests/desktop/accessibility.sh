#!/usr/bin/env bash
# The program as a screen reader meets it: started on a virtual screen with
# the desktop's accessibility bus (at-spi), the main window and the record
# card open, every button in the tree that at-spi shows must have a name.
# Outside CI a missing tool skips the test; in CI it fails it.
#
# Usage: accessibility.sh PROGRAM_FOLDER
set -euo pipefail
built="$1"
missing() {
  if [ -n "${CI:-}" ]; then echo "FAIL: $1"; exit 1; fi
  echo "SKIP: $1"; exit 0
}
for tool in Xvfb xdotool dbus-launch /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || missing "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing "python3-pyatspi is not installed"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null; rm -rf "$work"' EXIT
cp "$built"/varnel "$built"/Varnel.vdf "$built"/NewFile.vdf "$built"/ListFile.txt "$work"/
printf '[Options]\r\nShow Form=0\r\n' >"$work/VarnIni.ini"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
mkdir -m 700 "$work/run"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work/run" ./varnel >"$work/log" 2>&1) &

status=0
/usr/bin/python3 - <<'PY' || status=$?
import sys, time, subprocess, pyatspi

def find_app():
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        app = desk.getChildAtIndex(i)
        if app is not None and app.name == 'Varnel':
            return app
    return None

def walk(acc, out):
    try:
        out.append((acc.getRoleName(), acc.name, acc))
        for i in range(acc.childCount):
            walk(acc.getChildAtIndex(i), out)
    except Exception:
        pass

app = None
for _ in range(120):
    app = find_app()
    if app is not None and app.childCount > 0:
        break
    time.sleep(0.5)
if app is None:
    print('FAIL: the program never appeared on the accessibility bus'); sys.exit(1)
# The record card, opened from the keyboard as a user without a mouse would.
subprocess.run(['xdotool', 'key', 'alt+a'])
windows = []
for _ in range(60):
    windows = [app.getChildAtIndex(i).name for i in range(app.childCount)]
    if 'Record Card' in windows:
        break
    time.sleep(0.5)
if 'Record Card' not in windows:
    print('FAIL: Alt+A did not open the record card: %s' % windows); sys.exit(1)
out = []
walk(app, out)
buttons = [(r, n) for r, n, a in out if r in ('push button', 'radio button', 'check box', 'toggle button')]
unnamed = [r for r, n in buttons if not (n or '').strip()]
names = set(n for r, n in buttons)
for wanted in ('Record', 'Delete', 'Next record', 'Post edit', '<< Back', '+ New Record', 'Next >>'):
    if wanted not in names:
        print('FAIL: no button called %r' % wanted); sys.exit(1)
if unnamed:
    print('FAIL: %d of %d buttons have no name' % (len(unnamed), len(buttons))); sys.exit(1)
print('%d buttons, every one named' % len(buttons))
PY
if [ "$status" -ne 0 ]; then
  echo "--- what the program printed:"
  tail -n 60 "$work/log"
fi
exit "$status"

# Sourced by the measuring scripts and tests/e2e: starts a private Xvfb on a free display number
# and exports DISPLAY; stop_xvfb ends it (safe to call twice). XVFB_SCREEN (WxHxDEPTH) picks
# another screen size.
start_xvfb() {
  local fifo display=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1600x900x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  # Xvfb writes its display number once it accepts clients; an Xvfb that fails closes the pipe.
  read -r display <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$display" ]; then
    echo "xvfb-display: Xvfb did not start" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$display"
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
  return 0
}

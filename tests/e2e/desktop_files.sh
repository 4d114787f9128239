#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
desktop-file-validate "$src/assets/desktop/io.velmora.Velmora.desktop"
appstreamcli validate --no-net --pedantic "$src/assets/desktop/io.velmora.Velmora.metainfo.xml"

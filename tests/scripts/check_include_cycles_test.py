#!/usr/bin/env python3
"""scripts/check-include-cycles on small made-up trees of src/: what it lets through, and the
lines it prints for what it does not."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts" / "check-include-cycles"


def check(files):
    """Runs the script on a src/ of `files` ({path under src/: text}); (exit code, printed lines)."""
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        run = subprocess.run([sys.executable, str(SCRIPT), str(src)], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()


# A tree by the layers, with platform's core still inside platform/.
LAYERED = {
    "platform/files.h": "#include <string>\n",
    "platform/engine.h": '#include <SDL.h>\n#include "platform/files.h"\n',
    "generator/generator.cpp": '#include "platform/files.h"\n',
    "game/game.cpp": '#include "platform/files.h"\n',
    "game/game.h": '#include "platform/files.h"\n',
    "board/board.h": '#include "game/game.h"\n#include "platform/engine.h"\n',
    "rules/sums.h": "#include <vector>\n#include <cstdint>\n",
    "rules/sums.cpp": '#include "rules/sums.h"\n#include "sums.h"\n#include <algorithm>\n',
    "app/main.cpp": '#include "board/board.h"\n#include "rules/sums.h"\n',
}

# The same with the core in platform/core/, where the folders that may only have the core get it.
WITH_CORE = {
    "platform/core/files.h": "#include <string>\n",
    "platform/core/files.cpp": '#include "files.h"\n#include "platform/core/files.h"\n',
    "platform/engine.h": '#include <SDL.h>\n#include "platform/core/files.h"\n',
    "generator/generator.cpp": '#include "platform/core/files.h"\n',
    "game/game.cpp": '#include "platform/core/files.h"\n',
    "board/board.cpp": '#include "platform/engine.h"\n',
}


class CheckIncludeCycles(unittest.TestCase):
    def test_trees_by_the_layers_pass_with_the_core_inside_platform_or_apart(self):
        for name, files in [("core inside platform/", LAYERED), ("core in platform/core/", WITH_CORE)]:
            with self.subTest(name):
                self.assertEqual(check(files), (0, []))

    def test_each_include_the_layers_forbid_is_one_line(self):
        cases = [
            ("a folder above", LAYERED, "board/board.cpp", '#include "ads/card.h"', "board/ may not include ads/"),
            ("the engine from a core-only folder", WITH_CORE, "generator/generator.cpp",
             '#include "platform/engine.h"', "generator/ may not include platform/"),
            ("the app from the core", WITH_CORE, "platform/core/files.cpp", '#include "app/main.h"',
             "platform/core/ may not include app/"),
            ("the engine's parts by bare name", WITH_CORE, "game/game.cpp", '#include "renderer.h"',
             "game/ may not include platform/"),
            ("a path up and over", LAYERED, "game/game.cpp", '#include "../board/board.h"',
             "game/ may not include board/"),
            ("a project header in angle brackets", LAYERED, "audio/sound.cpp", "#include <board/board.h>",
             "audio/ may not include board/"),
            ("the app from the scenes", LAYERED, "scenes/scenes.cpp", '#include "app/main.h"',
             "scenes/ may not include app/"),
        ]
        for name, base, path, line, reason in cases:
            with self.subTest(name):
                files = dict(base, **{"platform/detail/renderer.h": "", "ads/card.h": "", "app/main.h": "",
                                      "board/board.h": "", "game/game.h": ""})
                files[path] = files.get(path, "") + "#include <vector>\n" + line + "\n"
                number = files[path].count("\n")
                self.assertEqual(check(files), (1, [f"src/{path}:{number}: {line}  ({reason})"]))

    def test_rules_include_only_themselves_and_the_standard_library(self):
        reason = "rules/ includes only its own files and the C++ standard library"
        for line in ["#include <SDL.h>", "#include <pugixml.hpp>", "#include <gtest/gtest.h>",
                     "#include <stdio.h>", '#include "platform/files.h"', '#include "game.h"',
                     '#include "../tests/helper.h"']:
            with self.subTest(line):
                files = dict(LAYERED, **{"rules/model.cpp": f'#include "rules/sums.h"\n{line}\n'})
                self.assertEqual(check(files), (1, [f"src/rules/model.cpp:2: {line}  ({reason})"]))

    def test_a_folder_the_table_lacks_fails(self):
        files = dict(LAYERED, **{"network/socket.cpp": '#include "platform/files.h"\n'})
        self.assertEqual(check(files), (1, [
            "src/network/: a folder the table LAYERS of scripts/check-include-cycles does not list"]))

    def test_a_cycle_names_each_step(self):
        files = dict(WITH_CORE, **{"platform/core/log.cpp": '#include "platform/engine.h"\n'})
        self.assertEqual(check(files), (1, [
            'src/platform/core/log.cpp:1: #include "platform/engine.h"  (platform/core/ may not include platform/)',
            "include cycle between folders of src/: platform -> platform/core -> platform",
            '  platform -> platform/core: src/platform/engine.h:2: #include "platform/core/files.h"',
            '  platform/core -> platform: src/platform/core/log.cpp:1: #include "platform/engine.h"',
        ]))

if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-structure on small trees and libraries of its own: a circle between folders fails
unless listed, a listed include that closes no circle fails, a base that includes the rest of its
layer fails, the program including a dormant module fails, and a strong symbol defined twice in
one library fails while inline definitions may repeat."""
import os, shutil, subprocess, tempfile, types, unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-structure")
# The script has no .py ending, so it is read and run as a module of its own.
check = types.ModuleType("check_structure")
check.__file__ = SCRIPT
with open(SCRIPT, encoding="utf-8") as source:
    exec(compile(source.read(), SCRIPT, "exec"), check.__dict__)


class Tree:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="check-structure-")

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)

    def close(self):
        shutil.rmtree(self.root)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()
        self.addCleanup(self.tree.close)


class FolderCircles(TreeTest):
    def setUp(self):
        super().setUp()
        self.tree.write("framework/a/one.h", '#include "framework/b/two.h"\n')
        self.tree.write("framework/b/two.h", "#pragma once\n")
        # An include up into another layer is the linker's business, not a circle in one layer.
        self.tree.write("engine/core/base.h", '#include "framework/a/one.h"\n')

    def test_includes_one_way_pass(self):
        self.assertEqual(check.check_cycles(self.tree.root, {}), [])

    def test_a_circle_fails_and_names_the_includes_that_close_it(self):
        self.tree.write("framework/b/three.cpp", '#include "../a/one.h"\n')
        failures = check.check_cycles(self.tree.root, {})
        self.assertEqual(len(failures), 1)
        self.assertIn("framework/a -> framework/b -> framework/a", failures[0])
        self.assertIn('framework/a/one.h:1: #include "framework/b/two.h"', failures[0])
        self.assertIn('framework/b/three.cpp:1: #include "../a/one.h"', failures[0])

    def test_a_listed_include_lets_its_circle_pass(self):
        self.tree.write("framework/b/three.cpp", '#include "framework/a/one.h"\n')
        self.assertEqual(check.check_cycles(self.tree.root, {("framework/b", "framework/a"): "why"}), [])

    def test_a_listed_include_that_closes_no_circle_fails(self):
        for listed in [("framework/a", "framework/b"), ("framework/b", "framework/a")]:
            with self.subTest(listed=listed):
                failures = check.check_cycles(self.tree.root, {listed: "why"})
                self.assertEqual(len(failures), 1)
                self.assertIn(f"{listed[0]} -> {listed[1]} no longer closes a circle", failures[0])


class Bases(TreeTest):
    def setUp(self):
        super().setUp()
        self.tree.write("framework/core/events/bus.h", '#include "../time/clock.h"\n#include "engine/core/object.h"\n')
        self.tree.write("framework/core/time/clock.h", "#pragma once\n")
        self.tree.write("engine/core/object.h", "#pragma once\n")
        self.tree.write("framework/ui/panel.h", '#include "framework/core/events/bus.h"\n')

    def test_a_base_may_include_itself_and_the_layers_below(self):
        self.assertEqual(check.check_bases(self.tree.root, ["framework/core"]), [])

    def test_a_base_including_the_rest_of_its_layer_fails(self):
        self.tree.write("framework/core/time/clock.cpp", '#include "framework/ui/panel.h"\n')
        failures = check.check_bases(self.tree.root, ["framework/core"])
        self.assertEqual(len(failures), 1)
        self.assertIn("framework/core/time includes framework/ui", failures[0])
        self.assertIn('framework/core/time/clock.cpp:1: #include "framework/ui/panel.h"', failures[0])


@unittest.skipUnless(shutil.which("c++") and shutil.which("ar") and shutil.which("nm"), "needs c++, ar and nm")
class DormantModules(TreeTest):
    def setUp(self):
        super().setUp()
        self.tree.write("framework/tips/dormant/tips.h", "#pragma once\n")
        self.tree.write("framework/tips/dormant/tips_more.h", '#include "framework/tips/dormant/tips.h"\n')
        self.tree.write("tests/framework/tips_test.cpp", '#include "framework/tips/dormant/tips.h"\n')

    def test_tests_and_other_dormant_modules_may_include_one(self):
        self.assertEqual(check.check_dormant(self.tree.root), [])

    def test_the_program_including_one_fails_wherever_it_is(self):
        for user in ["game/shell/panel.cpp", "app/main.cpp", "framework/tips/tips_user.h"]:
            with self.subTest(user=user):
                self.tree.write(user, '#include "framework/tips/dormant/tips.h"\n')
                failures = check.check_dormant(self.tree.root)
                self.assertEqual(len(failures), 1)
                self.assertIn(f'{user}:1: #include "framework/tips/dormant/tips.h"', failures[0])
                os.remove(os.path.join(self.tree.root, user))


class TwiceDefinedSymbols(unittest.TestCase):
    def setUp(self):
        self.build = tempfile.mkdtemp(prefix="check-structure-build-")
        self.addCleanup(shutil.rmtree, self.build)

    def library(self, name, sources):
        objects = []
        for n, text in enumerate(sources):
            src = os.path.join(self.build, f"{name}{n}.cpp")
            with open(src, "w") as f:
                f.write(text)
            objects.append(src[:-4] + ".o")
            subprocess.run(["c++", "-c", src, "-o", objects[-1]], check=True)
        subprocess.run(["ar", "rcs", os.path.join(self.build, f"lib{name}.a"), *objects], check=True)

    def test_a_function_defined_in_two_members_fails(self):
        self.library("wendrix_x", ["int Twice() { return 1; }", "int Twice() { return 2; }"])
        failures = check.check_symbols(self.build)
        self.assertEqual(len(failures), 1)
        self.assertIn("Twice()", failures[0])

    def test_inline_and_file_local_definitions_may_repeat(self):
        inline = "inline int Shared() { return 1; } static int Own() { return 2; } int Use%d() { return Shared() + Own(); }"
        self.library("wendrix_x", [inline % 0, inline % 1])
        self.assertEqual(check.check_symbols(self.build), [])

    def test_no_library_is_a_failure(self):
        self.assertEqual(len(check.check_symbols(self.build)), 1)


if __name__ == "__main__":
    unittest.main()

"""The three programs as a user meets them: options, the driver's protocol, the real window."""

import signal
import subprocess

from desktop import Desktop, wait_until
from driver import BIN, DriverError, PlayTest

# One button in the middle of the screen, which covers it in red, with a label, when it is clicked.
BUTTON_SCENE = {"children": [{
    "name": "Screen",
    "components": {"Canvas": {}},
    "children": [
        {"template": "Templates/Ui/Button", "name": "Go", "components": {"Button": {"onClick": [
            {"target": "#Done", "method": "SetActive", "argument": True}]}}},
        {"name": "Done", "active": False, "components": {"Image": {"color": "#FF0000"}},
         "children": [{"name": "Label", "components": {"Label": {"text": "done"}}}]},
    ]}]}


class ProgramsTest(PlayTest):
    def run_program(self, name, *options, **environment):
        return subprocess.run([BIN / name, *options], capture_output=True, text=True, input="",
                              env={"XDG_DATA_HOME": self.folder, **environment}, timeout=120)

    def test_options_are_explained_and_checked(self):
        for name in ("vaultrix", "vaultrix-drive", "vaultrix-server"):
            self.assertIn("--data-dir", self.run_program(name, "--help").stdout)
            for options in (["--nonsense"], ["--assets"], ["--size", "5"], ["--backend", "ftp:x"]):
                with self.subTest(name=name, options=options):
                    result = self.run_program(name, *options)
                    self.assertEqual(result.returncode, 2)
                    self.assertRegex(result.stderr, rf"^{name}: .* \(see --help\)\n$")

    def test_no_display_is_one_clear_line(self):
        result = self.run_program("vaultrix", XDG_RUNTIME_DIR=self.folder)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^vaultrix: Cannot open a window: .*\n$")

    def test_driver_refuses_bad_commands_and_goes_on(self):
        game = self.launch(assets=[self.overlay({"Scenes/Main.json": BUTTON_SCENE})])
        for command in ("", "dance", "step -1", "step 1 2", "press 5", "key F1", "pref a int x",
                        "focus maybe", "draw 0", "sleep nan", "pause now"):
            with self.subTest(command), self.assertRaisesRegex(DriverError, "usage"):
                game(command)
        game("pref name string two words")
        self.assertEqual([game("pref name"), game("pref other")], ["two words", None])

        game("step")
        with self.assertRaisesRegex(DriverError, "no control"):
            game("click Stop")
        self.assertNotIn("done", game("texts"))
        game("click Screen/Go")
        self.assertIn("done", game("texts"))
        game("shot", self.folder / "shot.png")
        self.assertEqual((self.folder / "shot.png").read_bytes()[1:4], b"PNG")
        self.assertEqual(game.errors(), [])

    def test_a_click_reaches_a_button_in_the_real_window(self):
        desktop = self.enterContext(Desktop(self.folder))
        assets = self.overlay({"Scenes/Main.json": BUTTON_SCENE})
        game = desktop.start(BIN / "vaultrix", "--data-dir", self.folder, "--assets", assets)
        x, y = desktop.width // 2, desktop.height // 2

        wait_until(lambda: desktop.pixel(x - 80, y) != (0, 0, 0), "the button")
        self.assertNotEqual(desktop.pixel(x, y - 200), (255, 0, 0))
        desktop.xdotool("mousemove", x, y, "click", 1)
        wait_until(lambda: desktop.pixel(x, y - 200) == (255, 0, 0), "the red cover")

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=120), 0)

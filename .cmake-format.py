# cmake-format (Debian's 0.6.13) reads this for every CMakeLists.txt and .cmake file; the
# test every_file_is_formatted checks them with it.
with section("parse"):
    # The project's own functions: a target, then its sources.
    additional_commands = {
        "tarvelo_layer": {"pargs": "1+"},
        "tarvelo_gui_test": {"pargs": 1},
        "tarvelo_warnings": {"pargs": 1},
    }

with section("format"):
    # The width of the C++ files.
    line_width = 100

with section("markup"):
    # Comments keep the lines their writer chose.
    enable_markup = False

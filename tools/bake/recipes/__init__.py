"""Each module or subpackage with a `jobs()` function says how some packaged files are made."""

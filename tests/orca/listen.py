"""Orca, Debian's screen reader, started for a test: what it would say goes
to its debug log, one "SPEECH OUTPUT" line an utterance, written at once.

    python3 -I listen.py PREFS_DIR LOG_FILE

Orca's own launcher is not used, for two reasons: it refuses to start while
another Orca of the same user runs (the user's own, or another test's), and
its debug log is written in blocks, so a line can wait long after Orca said
it. This starts Orca's own main loop the way that launcher does, with its
preferences in PREFS_DIR and no speech server: the utterances are only
logged, so no sound device or speech synthesiser is needed.
"""

import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    prefs_dir, log_file = sys.argv[1], sys.argv[2]

    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    # Line-buffered: the test reads the log while Orca runs.
    debug.debugFile = open(log_file, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    if not manager:
        print("Orca's settings manager cannot be loaded", file=sys.stderr)
        return 1
    # No speech server factory: speech is generated and logged, never
    # synthesised. No braille display, no sounds, and no echo of the keys
    # pressed, so what is logged after a key is what the program made of it.
    manager.activate(prefs_dir, {
        "enableKeyEcho": False,
        "speechServerFactory": "",
        "speechFactoryModules": [],
        "enableBraille": False,
        "enableSound": False,
        "enableMouseReview": False,
    })
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())

"""Orca, the screen reader, as a blind player runs it, with everything it would
say written to its debug log instead of a speech synthesizer:
    orca_run.py SETTINGS_DIR DEBUG_LOG
The log's "SPEECH OUTPUT" lines are exactly what Orca hands to its speech
server. Started this way rather than by the orca command, which refuses to run
beside another Orca of the same user (another test, or the user's own).
"""

import sys

settings_dir, log = sys.argv[1], sys.argv[2]
sys.argv = ["orca"]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
# No speech server: a test machine has no sound card, and speech-dispatcher
# would hang on it. Braille and sounds are off for the same reason.
manager.activate(settings_dir, {
    "enableSpeech": True,
    "speechServerFactory": "",
    "enableBraille": False,
    "enableSound": False,
})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
"""The utterances read from the screen reader's debug file, in the forms its
releases write them: what follows the text (the voice, as a name, a
dictionary holding dictionaries, a list of them, or None) is not said, a
quote inside the text is, a text over several lines is one utterance, other
entries are not speech, and an entry still being written is not read yet."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_heard  # noqa: E402

CASES = [
    ("plain", "21:10:46.590340 - SPEECH OUTPUT: 'Name text.'\n", ["Name text."]),
    ("dictionary right after", "21:10:46.590340 - SPEECH OUTPUT: 'Screen reader on.'{'established': False}\n",
     ["Screen reader on."]),
    ("list of dictionaries", "21:23:31.244641 - SPEECH OUTPUT: 'File Help Donate'[{'established': False}]\n",
     ["File Help Donate"]),
    ("named voice", "21:23:31.244641 - SPEECH OUTPUT: 'ARIES' voice=uppercase{'average-pitch': 7.0}\n",
     ["ARIES"]),
    ("no voice", "21:23:31.244641 - SPEECH OUTPUT: 'Qel'None\n", ["Qel"]),
    ("dictionary holding dictionaries",
     "22:16:59.332755 - SPEECH OUTPUT: 'Screen reader on.' {'established': False, 'family': "
     "{'name': None, 'gender': None, 'lang': None, 'dialect': None, 'variant': None}}\n",
     ["Screen reader on."]),
    ("quote in the text", "22:16:59.332755 - SPEECH OUTPUT: 'Friend's Email Address text.' {'rate': 50}\n",
     ["Friend's Email Address text."]),
    ("over several lines", "22:16:59.332755 - SPEECH OUTPUT: 'There maybe an update\n"
     "                  Do you want to check?' {'rate': 50}\n",
     ["There maybe an update Do you want to check?"]),
    ("other entries", "21:09:42.193014 - BRAILLE: Attempting connection.\n"
     "21:09:42.193342 - SPEECH GENERATOR: Results: 'Birth month'\n"
     "21:09:42.193400 - SPEECH OUTPUT: 'Birth month combo box.'{}\n"
     "21:09:42.193450 - SPEECH DISPATCHER: Speaking '<speak>Birth month combo box.</speak>'\n"
     "                  ORCA rate 5.0, pitch 5.0\n"
     "21:09:42.193500 - SPEECH OUTPUT: 'January.'{}\n", ["Birth month combo box.", "January."]),
    ("last entry unfinished", "21:09:42.193400 - SPEECH OUTPUT: 'Back push button.'{}\n"
     "21:09:42.193500 - SPEECH OUTPUT: 'Your sun sign", ["Back push button."]),
]


class Heard(unittest.TestCase):
    def test_utterances(self):
        for name, log, said in CASES:
            with self.subTest(name), tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as f:
                f.write(log)
            try:
                self.assertEqual(orca_heard.utterances(f.name), said, name)
            finally:
                os.unlink(f.name)


if __name__ == "__main__":
    unittest.main()

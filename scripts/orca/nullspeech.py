"""A speech server for Orca that says nothing: Orca still logs what it would speak (its debug log's
"SPEECH OUTPUT" lines), and never waits on a synthesizer, which hangs without a sound device.
Chosen by "speechServerFactory": "nullspeech" in Orca's settings, with this folder on PYTHONPATH."""
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Null"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Null", "null"]

    def getVoiceFamilies(self):
        return []

    def sayAll(self, utteranceIterator, progressCallback):
        # Nothing is spoken, so every utterance is over at once.
        for context, acss in utteranceIterator:
            pass

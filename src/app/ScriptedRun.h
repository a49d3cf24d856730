#pragma once

#include <QString>

// Switches for scripted runs of the program (smoke tests, demos), read from the
// environment:
//   DERNOVA_NO_START_SEQUENCE=1       show the main window without the start
//                                     sequence (no sign-in, no store)
//   DERNOVA_TEST_MESSAGES_TO_STDERR=1 message and question dialogs also write
//                                     their text to stderr and close by
//                                     themselves (a question answers "Hayır");
//                                     the program notes its milestones there too
//   DERNOVA_QUIT_AFTER_MS=N           leave the event loop N ms after it starts
struct ScriptedRun
{
    bool skipStartSequence = false;
    bool messagesToStderr = false;
    int quitAfterMs = -1; // negative: never

    static ScriptedRun fromEnvironment();

    // Writes one line to stderr when messagesToStderr is set.
    void note(const QString &line) const;
};

#include "app/ScriptedRun.h"

#include <QtGlobal>

#include <cstdio>

// Reads the scripted-run switches from the environment and echoes lines to stderr when asked.
ScriptedRun ScriptedRun::fromEnvironment()
{
    ScriptedRun run;
    run.skipStartSequence = qEnvironmentVariableIntValue("DERNOVA_NO_START_SEQUENCE") != 0;
    run.messagesToStderr = qEnvironmentVariableIntValue("DERNOVA_TEST_MESSAGES_TO_STDERR") != 0;
    bool ok = false;
    // Unset or non-numeric leaves ok false and quitAfterMs at -1; a negative value is ignored as
    // well, so 1500 gives 1500 and -5 gives -1.
    const int quitAfter = qEnvironmentVariableIntValue("DERNOVA_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter >= 0)
        run.quitAfterMs = quitAfter;
    return run;
}

void ScriptedRun::note(const QString &line) const
{
    if (!messagesToStderr)
        return;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// A tiny program around InstanceGuard for the instance-guard test, so that two
// real processes can meet without the whole program.
//
//   instance_guard_helper run    registers (prints REGISTERED) or finds a running
//                                instance (prints PREVIOUS, exit code 3); while
//                                registered prints COME_FORWARD for each request
//                                and ends when stdin closes or reads "quit"
//   instance_guard_helper crash  registers and ends at once without releasing,
//                                as a crashed program would

#include "app/InstanceGuard.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("run");

    InstanceGuard guard(QCoreApplication::applicationFilePath());
    if (guard.CheckPrevious(qint32(QCoreApplication::applicationPid()), 1)) {
        say("PREVIOUS");
        return 3;
    }
    say("REGISTERED");
    if (mode == QLatin1String("crash"))
        std::_Exit(0);

    QObject::connect(&guard, &InstanceGuard::comeForwardRequested, [] { say("COME_FORWARD"); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, int(n)).contains("quit"))
            QCoreApplication::quit();
    });
    return app.exec();
}

/*
 * Starts the Qt console application, sets its name and version, and returns AdminTool's exit code.
 */
#include "AdminTool.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dernova-admin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DERNOVA_VERSION));
    AdminTool tool;
    return tool.run(QCoreApplication::arguments());
}

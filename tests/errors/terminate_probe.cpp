// Installs the error capture's terminate handler with the log file given as
// the first argument, then lets an exception escape.
#include "data/DbError.h"
#include "errors/ErrorCapture.h"

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    ErrorCapture capture({}, ErrorLog(QString::fromLocal8Bit(argv[1])));
    capture.installTerminateHandler();
    throw DbError(DbError::Kind::Statement, QStringLiteral("Kimsenin yakalamadığı hata"));
}

#pragma once

#include "errors/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <exception>

// The texts that mark an error as a lost connection when its message contains
// one of them (case-sensitive, anywhere in the message).
const QStringList &connectionErrorTexts();

// True when the message contains one of connectionErrorTexts().
bool HataKontrol(const QString &message);
// True for a lost connection: a DbError of kind Connection, or any error whose
// message contains one of the connection-error texts.
bool HataKontrol(const ErrorInfo &error);
bool HataKontrol(const std::exception &error);

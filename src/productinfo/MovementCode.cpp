/*
 * Holds the current code and the trimmed previous one, so a blank previous code blocks toggle.
 */
#include "productinfo/MovementCode.h"

MovementCode::MovementCode(QString current, QString previous)
    : m_code(std::move(current))
    , m_previous(previous.trimmed())
{
}

bool MovementCode::toggle()
{
    if (m_previous.isEmpty())
        return false;
    m_current = !m_current;
    return true;
}

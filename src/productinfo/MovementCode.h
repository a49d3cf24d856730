#pragma once

#include <QString>

// Which code the stock movement windows query: the product's current stock
// code (fGercekKod true, the start) or its previous code.  Switching does
// nothing while the product has no previous code.
class MovementCode
{
public:
    MovementCode() = default;
    MovementCode(QString current, QString previous);

    // fGercekKod.
    bool current() const { return m_current; }
    // The code the lists are asked for.
    QString code() const { return m_current ? m_code : m_previous; }
    QString previous() const { return m_previous; }

    // Flips between the codes; false, and nothing changes, without a
    // previous code.
    bool toggle();

private:
    QString m_code;
    QString m_previous;
    bool m_current = true;
};

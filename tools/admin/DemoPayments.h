#pragma once

#include <QMap>
#include <QString>

class Database;

// The virtual POS of the demo: the payment site switched on at a local
// address with its announcement picture, card receipts (masked card numbers)
// for the demo customers, today's card payments of the salesmen's customers,
// the second payment system and two payments the staff's alert has not
// announced yet.  Adds the row counts of its tables to `counts`.
void loadDemoPayments(Database &db, quint64 seed, QMap<QString, qint64> &counts);

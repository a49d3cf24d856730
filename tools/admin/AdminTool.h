#pragma once

#include "DemoData.h"

#include <QCommandLineParser>
#include <QStringList>

struct ConnectionSettings;

// The commands of dernova-admin:
//   create     a new store with the current schema (optionally with demo data)
//   migrate    brings an existing store to the current schema
//   demo       replaces the demo data of a store
//   write-ini  writes the connection and installation values of Ayarlar.ini
//   users      sets a customer's terminal password or a salesman's password
// Every failure is one line on stderr and a non-zero exit code (2 for a wrong
// command line, 1 for anything else); no secret is ever printed.
class AdminTool
{
public:
    AdminTool();

    int run(const QStringList &arguments);

private:
    void defineOptions();
    void allowOnly(const QString &command, const QStringList &allowed) const;
    DemoData::Options demoOptions() const;
    qint64 number(const QString &option, qint64 min, qint64 max, qint64 fallback) const;
    QString passwordFromEnvironment() const;
    void loadDemo(class Database &db, const DemoData::Options &options) const;

    void create();
    void migrate();
    void demo();
    void writeIni();
    void users();
    // Clears the lock of an order request whose password is lost.
    void unlockOrder();

    QCommandLineParser m_parser;
};

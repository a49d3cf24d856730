#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The demo data: a made-up spare-parts distributor with supplier and vehicle
// brands, product groups, products with prices and stock in four warehouses,
// equivalence groups, complementary groups and campaigns, 200 customers with terminals, passwords,
// conditions and discounts, salesmen and staff, branches, exchange rates, shipping types, order
// requests (waiting, approved and rejected) and the settings row.  A seed always gives the same rows; the product count changes
// only the product tables.
//
// load() replaces the content of every table it fills, in one transaction.
class DemoData
{
public:
    static constexpr quint64 DefaultSeed = 2404017;
    static constexpr qint64 DefaultProducts = 3000;
    static constexpr int Customers = 200;
    // The password of every demo user and terminal.
    static QString demoPassword();

    struct Options
    {
        qint64 products = DefaultProducts;
        quint64 seed = DefaultSeed;
        // Rows per INSERT statement (0: the backend's default).
        int rowsPerStatement = 0;
        // The day the account history runs up to (invalid: today).
        QDate today;
    };

    DemoData(Database &db, const Options &options);

    void load();
    // Rows written per table by the last load().
    const QMap<QString, qint64> &counts() const { return m_counts; }

    // The tables load() fills, children before parents.
    static const QStringList &tables();

private:
    struct IndexDefinition
    {
        QString name;
        QString definition;
    };
    // Drops the secondary indexes of the tables and returns their definitions.
    QList<IndexDefinition> dropIndexes(const QStringList &tables);
    void clear();
    void loadSettings();
    void loadBranchesAndCurrencies();
    void loadUsers();
    void loadCustomers();
    void loadProductLists();
    void loadProducts();
    void loadBaskets();
    void loadOrders();
    void loadComplementGroups();
    void loadFollowUps();
    void loadCatalogues();
    void loadHistory();
    int rowsPerStatement(int wanted) const;

    Database &m_db;
    Options m_options;
    QMap<QString, qint64> m_counts;
    // Latest exchange rates in ten-thousandths of a lira (dollar, euro).
    qint64 m_dollar = 0;
    qint64 m_euro = 0;
    // Supplier brands per main group, as indexes into the brand list.
    QMap<QString, QList<int>> m_brandsOfGroup;
};

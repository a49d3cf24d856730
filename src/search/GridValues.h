#pragma once

#include "common/Money.h"

#include <QMap>
#include <QString>
#include <QStringList>

class Database;

// The column switches of the search and basket grids for one user, as
// GetGridValues reads them: the customer's row of tb_carisabit, or the
// salesman's own row of tb_plasiyer.
struct GridValues
{
    bool found = false;   // false: no row, every switch reads 0
    QString kl_baslik;    // caption of the customer's own price column
    Money kl_carpan;      // price and discount multipliers of that column
    Money kl_iskcarpan;
    QMap<QString, int> switches; // by the names of switchNames()

    // The 32 switches in the order of the statement (kl_resim ... KL_KOLIADEDI).
    static const QStringList &switchNames();

    // The value of a switch (0 for a null or an unknown name).
    int value(const QString &name) const;
    // 0 and 2 hide a column, any other value shows it.
    bool shows(const QString &name) const;

    // Reads the row of the user: for a customer (plasiyermi false) the row of
    // `cariKodu` in tb_carisabit, for a salesman the row of `kullaniciKodu` in
    // tb_plasiyer.  The code is a bound parameter.
    static GridValues read(Database &db, bool plasiyermi, const QString &cariKodu, const QString &kullaniciKodu);

    // Writes the caption, the two multipliers and every switch but
    // kl_TedarikciDurum (which the column-settings dialog does not offer) to
    // the same row; the number of rows changed, 0 when the user has no row.
    // Switch values outside 0-2 and multipliers outside 0-99999.9999 are
    // refused (std::invalid_argument) before anything is written.
    static int write(Database &db, bool plasiyermi, const QString &cariKodu, const QString &kullaniciKodu,
                     const GridValues &values);
};

// The read behind GetGridValues: GridValues::read.
inline GridValues GetGridValues(Database &db, bool plasiyermi, const QString &cariKodu, const QString &kullaniciKodu)
{
    return GridValues::read(db, plasiyermi, cariKodu, kullaniciKodu);
}

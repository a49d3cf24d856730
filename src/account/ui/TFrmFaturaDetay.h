#pragma once

#include "data/RowSet.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QUrl>

#include <functional>

class DataGrid;
class Database;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Report;

// "Fatura Detay": the header, lines, extra texts and totals of one invoice
// of the customer, read-only.  The caller sets FaturaNo, CariKodu, fTarih
// and the customer name before showing it; FormShow reads the invoice.
class TFrmFaturaDetay : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void(const Report &)> printReport; // "Basım Yap"
        std::function<bool(const QUrl &)> openUrl;        // "E-Belge Getir"; QDesktopServices when not set
        std::function<void(const QString &, int)> message; // MesajGoster when not set
        QString eBelgePortal;                              // base address of the e-document portal
        QString musteriId;                                 // the edition's identifier at the portal
        QString firmaUnvan;                                // the distributor's title on the print
    };

    TFrmFaturaDetay(Database &db, Hooks hooks, QWidget *parent = nullptr);

    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    // The document kind when the caller knows it (a returns invoice may share
    // number and date with a sales invoice); empty: any kind.
    QString FTIRSIP;
    void setCustomerName(const QString &name);

    // Reads the invoice into the dialog (run by showEvent, once).
    void FormShow();

    // "Basım Yap", "E-Belge Getir" and "Kopyala" (Ctrl+C).
    void print();
    void fetchEDocument();
    void copyCell();

    const RowSet &headerRows() const { return m_header; }
    DataGrid *lineGrid() const { return grdFaturaDetay; }
    QPushButton *eDocumentButton() const { return btnEBelge; }
    // The box of a header field by its column (FATIRS_NO, KDV, ...).
    QLineEdit *box(const QString &field) const { return m_boxes.value(field.toUpper()); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *addBox(const QString &field, const QString &objectName);
    void fillBoxes();

    Database &m_db;
    Hooks m_hooks;
    bool m_shown = false;
    RowSet m_header;
    RowSet m_extras;
    QTabWidget *pgcDetay;
    DataGrid *grdFaturaDetay;
    QLineEdit *cxDBTextEdit4;
    QPushButton *btnTamam;
    QPushButton *btnBasim;
    QPushButton *btnEBelge;
    QPushButton *btnKargo;
    QHash<QString, QLineEdit *> m_boxes;
};

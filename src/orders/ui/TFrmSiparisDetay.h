#pragma once

#include "data/RowSet.h"
#include "orders/OrderRequest.h"
#include "orders/TransferTypes.h"

#include <QDialog>

#include <functional>
#include <optional>

class Database;
class DataGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
struct ServerSettings;

// "Sipariş Detay": one waiting order request as the office reviews it before
// the transfer to the ERP.  The header ("Sipariş Bilgileri", with an editable
// note, shipping type and text, branch and warehouse), the lines (read-only; a
// line with isk4 above 0 painted light red), the customer's balance and the
// order's grade ("Finans"), the totals ("Alt Toplamlar"), the ERP document's
// number, date, series, print flag and salesman ("Netsis Bilgi Ekranı") and the
// reply to the customer ("Cevap").
//
// A double-click on a line opens "Stok Güncelleme" (server setting
// SIPARIS_DEGISIM); "Satir Sil" deletes the focused line; "Muhasebe Onay" gives
// the accounting approval, "Siparişi Sil" rejects the order request and
// "Netsis'e Aktar" hands it to the transfer hook, each after its question.
// The transfer, the printing, the aging report and the merging dialog are
// the caller's, through Hooks.  Every message and question goes through
// MesajGoster and SoruSor.
class TFrmSiparisDetay : public QDialog
{
    Q_OBJECT
public:
    // The server settings the dialog follows.
    struct Options
    {
        bool printCheck = false;        // ISPRINTCHECK: "Basım" ticked at first
        QString seriNo;                 // SERINO: the series at first
        bool muhasebeOnay = false;      // MUHASEBEONAY: approval before the transfer
        bool plasiyerChange = false;    // ISPLSCHANGE: the salesman may be chosen
        bool siparisDegisim = false;    // SIPARIS_DEGISIM: lines may be changed
        bool iskontoKilitli = false;    // SIPARIS_ISKONTODEGISTIREMESIN
        bool yaslandirma = false;       // YASLANDIRMACIKSIN: aging before the approval
        bool seriOtomatik = false;      // SERIOTOGELSIN: next number of the series
        bool irsaliye = false;          // ISIRSALIYE: offer the merging afterwards

        static Options from(const ServerSettings &settings);
    };

    struct Hooks
    {
        std::function<TransferResult(const TransferRequest &)> transfer;
        // SiparisBas: prints the ERP order document.
        std::function<void(const QString &cariKodu, const QString &number)> print;
        // "Borç Yaşlandırma Listesi", and the aging shown before the approval.
        std::function<void(const QString &cariKodu)> openAging;
        // The merging of the customer's open lines into a delivery note.
        std::function<void(const QString &cariKodu)> openMerging;
    };

    static const QString Caption;
    static const QString OpenFailed;
    static const QString ApprovalFirst;
    static const QString NoLines;
    static const QString NoHeader;
    static const QString TransferQuestion;
    static const QString AlreadyTransferred;
    static const QString InProgress;
    static const QString Transferred;
    static const QString TransferFailed; // "%1": the error text
    static const QString MergeQuestion;
    static const QString ApproveQuestion;
    static const QString RejectQuestion;
    static const QString NotWaiting;
    static const QString DeleteLineQuestion;

    TFrmSiparisDetay(Database &db, const Options &options, const QString &kullaniciKodu, Hooks hooks,
                     QWidget *parent = nullptr);

    void setSiparisNo(qint64 siparisNo) { m_siparisNo = siparisNo; }
    qint64 siparisNo() const { return m_siparisNo; }

    // Fills the dialog for SiparisNo: the boxes of the ERP document, header,
    // lines, balance and grade.  An error shows "Sipariş Açılamadı : " and the
    // dialog stays empty; false then (and when there is no such order).
    bool load();

    const std::optional<OrderRequestHeader> &header() const { return m_header; }
    const RowSet &lines() const { return m_lines; }
    DataGrid *grid() const { return grdKalemler; }

    // The actions of the buttons, the line menu and the double-click.
    void transferOrder();
    void approveOrder();
    void rejectOrder();
    void deleteLine();
    void changeLine(int row);

private:
    void reloadOrder();
    void showHeader();
    void showTotals();
    void showFinance();
    void fillSalesmen();
    void saveHeaderEdits();
    TransferRequest transferRequest() const;
    QString cariKodu() const;

    Database &m_db;
    Options m_options;
    QString m_kullaniciKodu;
    Hooks m_hooks;
    qint64 m_siparisNo = 0;
    std::optional<OrderRequestHeader> m_header;
    RowSet m_lines;

    QGroupBox *grpSiparisBilgileri;
    QLineEdit *edtSiparisNo;
    QLineEdit *edtCariKodu;
    QLineEdit *edtCariIsim;
    QLineEdit *edtTarih;
    QCheckBox *chkPlasiyer;
    QLineEdit *edtPlasiyerKodu;
    QPlainTextEdit *memNot;
    QComboBox *cmbSevkTipi;
    QLineEdit *edtSevk;
    QSpinBox *spnSube;
    QSpinBox *spnDepo;

    QGroupBox *grpFinans;
    QLineEdit *edtBorc;
    QLineEdit *edtAlacak;
    QLineEdit *edtBakiye;
    QLineEdit *edtPuan;
    QToolButton *btnYaslandirma;

    QGroupBox *grpAltToplamlar;
    QLineEdit *edtBrutToplam;
    QLineEdit *edtIskonto;
    QLineEdit *edtAraToplam;
    QLineEdit *edtKdv;
    QLineEdit *edtGenelToplam;

    QGroupBox *grpNetsis;
    QLineEdit *edtNetsisNo;
    QDateEdit *dteTarih;
    QLineEdit *edtSeri;
    QCheckBox *chkBasim;
    QWidget *pnlPlasiyer;
    QComboBox *cmbPlasiyer;

    QGroupBox *grpCevap;
    QPlainTextEdit *memCevap;

    DataGrid *grdKalemler;
    QAction *actSatirSil;
    QPushButton *btnNetsiseAktar;
    QPushButton *btnSiparisSil;
    QPushButton *btnMuhasebeOnay;
};

#pragma once

#include "orders/ui/TfrmSiparisEkle.h"

#include <QString>

#include <functional>

class Database;
class QWidget;
class TStokBilgi;

// SiparisEkle: the one way from a product grid or the basket into the
// current customer's basket.  It fills the shared product information, asks
// the product's warning and the open-order question, refuses a product
// without a price, and shows the order-line dialog.
class OrderEntry
{
public:
    struct Hooks
    {
        // The dialog's setup at the moment of the call: the search grid's
        // visible columns, the settings, the user's rights and the writer.
        std::function<OrderLineSetup()> setup;
        // SIPARIS_UYARISI: ask about open orders of the product.
        std::function<bool()> openOrderQuestion;
        std::function<void(const QString &text, int kind)> message;
        std::function<bool(const QString &text)> question;
        std::function<void(const QString &code, const QString &name)> showPicture;
        // Runs the dialog; exec() when not set (tests answer it themselves).
        std::function<int(TfrmSiparisEkle &dialog)> run;
        // After a line was written.
        std::function<void(const QString &stokKodu)> saved;
        QWidget *parent = nullptr;
    };

    OrderEntry(Database &db, TStokBilgi &info, Hooks hooks);

    // origin "liste" (a product grid) or "sepet" (the basket).  True when a
    // line was written.
    bool SiparisEkle(const QString &stokKodu, const QString &origin);

private:
    void message(const QString &text, int kind);
    bool question(const QString &text);

    Database &m_db;
    TStokBilgi &m_info;
    Hooks m_hooks;
};

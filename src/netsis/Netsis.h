#pragma once

#include "netsis/NetsisError.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class Database;

// The ERP component: kernel, company sign-in and the company's services
// (document numbers, the branch's condition parameter, the query object,
// order look-up and closing of order lines), carried out on the company
// store.  Documents are NetsisDocument.
namespace Netsis {

// The document kinds a program creates.
enum class DocumentKind {
    CustomerOrder = 7, // kept with FTIRSIP '6'
    DeliveryNote = 2   // kept with FTIRSIP '3'
};
QString ftirsip(DocumentKind kind);

// The product code the ERP knows: the code before the first "_K", or the
// whole code ("AB123_K2" -> "AB123").
QString ReelCode(const QString &stokKodu);

// The company sign-in: the company database (vtsunucu_dbase), the ERP user's
// name and password.
struct Login
{
    QString companyDatabase;
    QString userName;
    QString password;
};

// The digest the ERP keeps of a password: PBKDF2-SHA256 over the UTF-8
// password with the salt (hexadecimal), as 64 hexadecimal digits.
QString passwordDigest(const QString &password, const QString &saltHex);
// A new random salt (32 hexadecimal digits).
QString newSalt();
// Adds or replaces an ERP user with the password's digest.
void setUser(Database &company, const QString &userName, const QString &password);

// The fixed database login name the company sign-in passes along.
inline constexpr const char *DatabaseLoginName = "NETSISDB";

} // namespace Netsis

// The kernel (KernelCreate): the company store it works on.  Throws
// NetsisError when the store is not open.
class NetsisKernel
{
public:
    explicit NetsisKernel(Database &store);
    NetsisKernel(const NetsisKernel &) = delete;
    NetsisKernel &operator=(const NetsisKernel &) = delete;
    Database &store() const { return m_store; }

private:
    Database &m_store;
};

// A company sign-in for one branch (SirketCreate): the ERP user's name and
// password are checked against the ERP's users.  A wrong user or password,
// or an empty one, throws NetsisError; closing (SirketClose) is the
// destructor.
class NetsisCompany
{
public:
    NetsisCompany(NetsisKernel &kernel, int branch, const Netsis::Login &login);
    NetsisCompany(const NetsisCompany &) = delete;
    NetsisCompany &operator=(const NetsisCompany &) = delete;

    Database &store() const { return m_kernel.store(); }
    int branch() const { return m_branch; }
    const QString &userName() const { return m_userName; }

    // GetFaturaNo: the next number of a new document of the kind in the
    // series, taken from the counter in one conditional update and skipping
    // numbers already used: the series followed by the counter, zero-padded
    // to 15 characters ("A" -> "A00000000000042").  Throws NetsisError
    // "Numara Alınamadı. Hata mesaji: ..." (also for a series longer than 14
    // characters).
    QString GetFaturaNo(const QString &series, Netsis::DocumentKind kind = Netsis::DocumentKind::CustomerOrder);

    // KosulKontrol: whether the branch prices with the customers' trade
    // conditions (TBLSFATUPRM.C_YEDEK16 'E').
    bool KosulKontrol();

    // The query object: a value of the first row as text (empty without
    // rows), and a statement run with bound values (rows changed).
    QString readText(const QString &sql, const QVariantMap &params, const QString &field);
    int execute(const QString &sql, const QVariantMap &params);

    // The number of the customer order carrying the order reference, if one
    // was saved.
    std::optional<QString> findOrder(const QString &orderReference);

    // Closes an open customer order line: the line (TBLSIPATRA) gets
    // STHAR_HTUR 'K' and its closing time, the movement lines made of it
    // (TBLSTHAR) STHAR_SIP_TURU 'K'; in one transaction.  False when no open
    // line matched.
    bool closeOrderLine(const QString &fisNo, const QString &stokKodu, int sipKont, const QString &cariKod);

private:
    NetsisKernel &m_kernel;
    int m_branch;
    QString m_userName;
};

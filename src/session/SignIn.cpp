/*
 * Runs the sign-in check. KullaniciGirisTest reopens the company connection under a session tag,
 * runs the login procedure with the password digest, and passes the returned row to fillSession,
 * which writes it into the shared TProgramUser. Connection trouble comes back as a result code
 * plus connectionError instead of an exception.
 */
#include "session/SignIn.h"

#include "common/Digest.h"
#include "common/Encoding.h"
#include "common/FileVersion.h"
#include "config/SettingsError.h"
#include "config/TProperties.h"
#include "data/CustomerRestriction.h"
#include "data/DbError.h"
#include "data/TDataListeModul.h"
#include "data/procedures/Login.h"
#include "data/procedures/Sessions.h"
#include "session/SessionQueries.h"
#include "session/TProgramUser.h"

#include <QCoreApplication>

SignIn::SignIn(TProperties &properties, TDataListeModul &data, TProgramUser &user, const Installation &installation)
    : m_properties(properties)
    , m_data(data)
    , m_user(user)
    , m_installation(installation)
{
    // Both fields start as the installation terminal. A salesman sign-in later sets TerninalNo to
    // 1, while installationTerminal keeps the installation's number.
    m_user.TerninalNo = installation.terminalNo;
    m_user.installationTerminal = installation.terminalNo;
}

int SignIn::KullaniciGirisTest(const QString &kullaniciKodu, const QString &kullaniciSifre, int signInKind)
{
    // Cleared on every attempt so that an old text never follows a later success.
    m_connectionError.clear();
    const int terminal = m_installation.terminalNo;
    // The tag is fixed here, before the result can change the session's
    // terminal number.
    const QString tag = Sessions::sessionTag(kullaniciKodu, terminal, programVersion());
    try {
        m_properties.setKDatabase(m_properties.decipher(m_properties.DataBase()));
        m_data.dbSirket.close();
        const ConnectionSettings settings = m_properties.connectionSettings(tag);
        // Events are processed only when an application object exists, so this also runs where
        // there is none.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        m_data.connectSirket(settings);
    } catch (const SettingsError &e) {
        m_connectionError = e.message();
        return ConnectionFailed;
    } catch (const DbError &e) {
        // Only a lost connection becomes ConnectionFailed; any other store error goes on to the
        // caller.
        if (!e.isConnectionLost())
            throw;
        m_connectionError = e.message();
        return ConnectionFailed;
    }
    // The tag and terminal go into the session only after the connection has succeeded.
    m_user.sessionTag = tag;
    m_user.installationTerminal = terminal;

    const bool salesman = signInKind == Installation::SalesmanOrStaff;
    const RowSet rows = Procedures::ap_LoginKontrol(m_data.dbSirket, kullaniciKodu,
                                                    SifreOzeti(kullaniciSifre), terminal, salesman);
    // No row at all maps to TerminalNotDefined (8).
    if (rows.isEmpty())
        return TerminalNotDefined;
    fillSession(m_user, rows, kullaniciKodu, signInKind, terminal);
    return rows.value(0, QStringLiteral("SONUC")).toInt();
}

void SignIn::fillSession(TProgramUser &user, const RowSet &rows, const QString &code, int signInKind,
                         int installationTerminal)
{
    using SessionQueries::flag;
    auto value = [&](const char *column) { return rows.value(0, QLatin1String(column)); };

    user.KullaniciKodu = code;
    user.CariPlasiyerKodu = value("PLSKODU").toString();
    user.bYedek = flag(value("BYEDEK"));
    user.FYedek = value("FYEDEK").toDouble();
    user.SYedek = value("SYEDEK").toString();
    user.IadeYetki = value("IADEYETKI").toString();

    // Every kind other than SalesmanOrStaff is handled as a customer: user type 0, the
    // installation terminal, and the salesman fields cleared.
    if (signInKind != Installation::SalesmanOrStaff) {
        user.KullaniciTipi = 0;
        user.TerninalNo = installationTerminal;
        user.Durumu = value("CARIDURUM").toString();
        user.Plasiyermi = QStringLiteral("H");
        user.PlasiyerKodu.clear();
        user.CepIsk = false;
        user.KargoLimitAktif = flag(value("IS_KARGOLIMIT"));
        return;
    }

    user.TicarisetUser = value("NETSISADI").toString();
    user.TicarisetPassword = MetinCoz(value("NETSISFIFRE").toString());
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = code;
    // Salesmen and staff always get terminal 1 in the session, whatever the installation number
    // is.
    user.TerninalNo = 1;
    user.KullaniciTipi = value("KULLANICITIPI").toInt();
    // The restrictions of this sign-in are added once, also when a wrong
    // password made the user try again.
    for (const CustomerRestriction &entry : parseCustomerRestrictions(value("PLSKISIT").toString())) {
        // PlasiyerCariKisit is not cleared first, so entries from earlier calls stay; the contains
        // check keeps repeats out.
        if (!user.PlasiyerCariKisit.contains(entry))
            user.PlasiyerCariKisit.append(entry);
    }
    user.CepIsk = flag(value("ISK_ISACTIVE"));
    user.CepIskKisit = flag(value("ISKKISIT_ISACTIVE"));
    user.SiparisMessage = flag(value("SIPARIS_MESSAGE"));
    user.PosMessage = flag(value("POS_MESSAGE"));
    user.IsOzelFiyat = flag(value("ISOZELFIYAT"));
    user.SiparisGecebilme = true;
}

#pragma once

#include <QLatin1String>

// Sections and keys of Ayarlar.ini.
//
// [Connect]  Driver     "sqlite" or "postgres" (plain)
//            Host       server address                     (enciphered)
//            Host_Local server address on the local network (enciphered)
//            Port       TCP port in decimal                 (enciphered)
//            DataBase   database name, or the SQLite file path; a relative
//                       path is taken from the folder of Ayarlar.ini (enciphered)
//            UserName   database login                      (enciphered)
//            Password   database password                   (enciphered)
// [Program]  ProgramKey the program key in the 6-bit text encoding; the
//                       environment variable DERNOVA_PROGRAM_KEY overrides it
//            EmailPass  password of the error-mail account  (enciphered)
// [Giris]    bayi_kodu, Terminal, local, PassChk, Pass  (remembered sign-in)
//
// "Enciphered" values are SifreKodla(value, AnahtarTuret(MetinCoz(ProgramKey))).
namespace SettingsKeys {

inline constexpr QLatin1String IniFileName{"Ayarlar.ini"};

inline constexpr QLatin1String Connect{"Connect"};
inline constexpr QLatin1String Driver{"Driver"};
inline constexpr QLatin1String Host{"Host"};
inline constexpr QLatin1String HostLocal{"Host_Local"};
inline constexpr QLatin1String Port{"Port"};
inline constexpr QLatin1String DataBase{"DataBase"};
inline constexpr QLatin1String UserName{"UserName"};
inline constexpr QLatin1String Password{"Password"};

inline constexpr QLatin1String Program{"Program"};
inline constexpr QLatin1String ProgramKey{"ProgramKey"};
inline constexpr QLatin1String EmailPass{"EmailPass"};
inline constexpr QLatin1String ProgramKeyEnv{"DERNOVA_PROGRAM_KEY"};

inline constexpr QLatin1String Giris{"Giris"};
inline constexpr QLatin1String BayiKodu{"bayi_kodu"};
inline constexpr QLatin1String Terminal{"Terminal"};
inline constexpr QLatin1String Local{"local"};
inline constexpr QLatin1String PassChk{"PassChk"};
inline constexpr QLatin1String Pass{"Pass"};

// The port used when Ayarlar.ini names none (PostgreSQL's own).
inline constexpr int DefaultPort = 5432;

// [Kurulum]  GirisTuru  sign-in kind of the installation: 0 salesman or staff,
//                       1 customer (plain)
//            TerminalNo terminal number of this workstation, a positive whole
//                       number (plain)
inline constexpr QLatin1String Kurulum{"Kurulum"};
inline constexpr QLatin1String GirisTuru{"GirisTuru"};
inline constexpr QLatin1String TerminalNo{"TerminalNo"};

// [Mail]     Host       SMTP server of the error reports (plain)
//            Port       its submission port, 587 when missing (plain)
//            User       login and sender address (plain)
//            Recipient  mailbox that receives the reports (plain)
//            The password is [Program] EmailPass.
inline constexpr QLatin1String Mail{"Mail"};
inline constexpr QLatin1String MailHost{"Host"};
inline constexpr QLatin1String MailPort{"Port"};
inline constexpr QLatin1String MailUser{"User"};
inline constexpr QLatin1String MailRecipient{"Recipient"};

// [EBelge]  PortalAdres base address of the e-document portal, e.g.
//                       "https://ebelge.example.com" (plain); the environment
//                       variable DERNOVA_EBELGE_PORTAL overrides it
inline constexpr QLatin1String EBelge{"EBelge"};
inline constexpr QLatin1String EBelgePortal{"PortalAdres"};
inline constexpr QLatin1String EBelgePortalEnv{"DERNOVA_EBELGE_PORTAL"};

// [Web]     SistemTarayici  1: web pages (catalogues, announcements, payment
//                            pages) open in the user's browser instead of
//                            inside the program; 0 or missing: inside (plain)
//           SohbetAdres     send page of the chat service the representative
//                            panel opens, with the number as its "phone" key
//                            (plain); DefaultChatAddress when missing
inline constexpr QLatin1String Web{"Web"};
inline constexpr QLatin1String SystemBrowser{"SistemTarayici"};
inline constexpr QLatin1String ChatAddress{"SohbetAdres"};
inline constexpr QLatin1String DefaultChatAddress{"https://api.whatsapp.com/send"};

} // namespace SettingsKeys

/*
 * Holds the fixed reference tables for the demo data: supplier brands, vehicle brands with their
 * models, a two-level product catalogue, engine labels, regions with districts, pieces of firm
 * names, street names and product notes. Each table is a function-local static vector, built on
 * its function's first call and then handed out by const reference, so every caller sees the same
 * object for the rest of the program. The functions share no state and need no call order. Entries
 * keep their written order, so adding, removing or reordering an entry shifts the position of
 * every entry after it.
 */
#include "DemoLists.h"

namespace DemoLists {

// Returns the 40 supplier brands. The vector is built once; later calls return the same reference
// without rebuilding it.
const std::vector<SupplierBrand> &supplierBrands()
{
    // Each entry gives a short name, a full name that always starts with that short name, a
    // CodeStyle and a string. Every entry with CodeStyle::Letters has a non-empty string (for
    // example "OC" or "VKBA"), and every entry with Spaced, Plain, Dashed or Dotted has an empty
    // one. Keep that pairing when adding brands. Short names contain Turkish capitals such as Ö, İ
    // and Ş, so in a UTF-8 source their byte length is larger than their letter count.
    static const std::vector<SupplierBrand> list = {
        {"BOSCHAN", "BOSCHAN OTOMOTİV PARÇA", CodeStyle::Spaced, ""},
        {"MAHLEX", "MAHLEX FİLTRE SİSTEMLERİ", CodeStyle::Letters, "OC"},
        {"VALEOS", "VALEOS DEBRİYAJ", CodeStyle::Plain, ""},
        {"SACHSO", "SACHSO SÜSPANSİYON", CodeStyle::Dashed, ""},
        {"LEMFÖRDEX", "LEMFÖRDEX ŞASİ PARÇALARI", CodeStyle::Dotted, ""},
        {"FEBIR", "FEBIR YEDEK PARÇA", CodeStyle::Plain, ""},
        {"TRWAY", "TRWAY FREN VE DİREKSİYON", CodeStyle::Letters, "GDB"},
        {"ATEKO", "ATEKO FREN SİSTEMLERİ", CodeStyle::Dotted, ""},
        {"BREMBOS", "BREMBOS FREN", CodeStyle::Dotted, ""},
        {"TEXTARO", "TEXTARO BALATA", CodeStyle::Plain, ""},
        {"FERODOS", "FERODOS FREN ÜRÜNLERİ", CodeStyle::Letters, "FDB"},
        {"MANNOS", "MANNOS FİLTRE", CodeStyle::Letters, "W"},
        {"KNECHTA", "KNECHTA FİLTRE", CodeStyle::Letters, "LX"},
        {"FİLTRONİK", "FİLTRONİK FİLTRE SANAYİ", CodeStyle::Letters, "OP"},
        {"HENGSTA", "HENGSTA FİLTRASYON", CodeStyle::Letters, "E"},
        {"ESKAYEF", "ESKAYEF RULMAN", CodeStyle::Letters, "VKBA"},
        {"İNASAN", "İNASAN MOTOR PARÇALARI", CodeStyle::Dashed, ""},
        {"LUKAS", "LUKAS DEBRİYAJ SİSTEMLERİ", CodeStyle::Dashed, ""},
        {"GATESO", "GATESO KAYIŞ", CodeStyle::Dashed, ""},
        {"KONTİTEK", "KONTİTEK KAYIŞ VE HORTUM", CodeStyle::Letters, "CT"},
        {"DAYKO", "DAYKO KAYIŞ", CodeStyle::Plain, ""},
        {"MONROX", "MONROX AMORTİSÖR", CodeStyle::Letters, "G"},
        {"KAYABO", "KAYABO AMORTİSÖR", CodeStyle::Plain, ""},
        {"BİLSTAR", "BİLSTAR SÜSPANSİYON", CodeStyle::Dashed, ""},
        {"NEGEKA", "NEGEKA BUJİ", CodeStyle::Letters, "BKR"},
        {"DENSAN", "DENSAN ELEKTRİK", CodeStyle::Letters, "K"},
        {"BERUX", "BERUX ATEŞLEME", CodeStyle::Letters, "Z"},
        {"HELLAX", "HELLAX AYDINLATMA", CodeStyle::Dotted, ""},
        {"MAGNETTİ", "MAGNETTİ ELEKTRONİK", CodeStyle::Plain, ""},
        {"OSRAMİK", "OSRAMİK AMPUL", CodeStyle::Plain, ""},
        {"PİERBORG", "PİERBORG YAKIT SİSTEMLERİ", CodeStyle::Dotted, ""},
        {"DELFA", "DELFA DİZEL", CodeStyle::Letters, "HRD"},
        {"NİSSENSO", "NİSSENSO SOĞUTMA", CodeStyle::Plain, ""},
        {"BEHRO", "BEHRO KLİMA VE SOĞUTMA", CodeStyle::Dotted, ""},
        {"WALKERA", "WALKERA EGZOZ", CodeStyle::Dashed, ""},
        {"MOTORSAN", "MOTORSAN OTOMOTİV", CodeStyle::Plain, ""},
        {"FRENSAŞ", "FRENSAŞ FREN SANAYİ", CodeStyle::Dashed, ""},
        {"ÖZPAR", "ÖZPAR YEDEK PARÇA", CodeStyle::Spaced, ""},
        {"DİNAMİK", "DİNAMİK OTO ELEKTRİK", CodeStyle::Plain, ""},
        {"KAYAPAR", "KAYAPAR KAUÇUK", CodeStyle::Letters, "KP"},
    };
    // The reference points at a static, so it stays valid after the function returns and for the
    // rest of the program.
    return list;
}

// Returns the 30 vehicle brands. Each brand has a name, a pattern string and between two (IVECO)
// and seven (RENAULT, VOLKSWAGEN) model names.
const std::vector<VehicleBrand> &vehicleBrands()
{
    // The pattern strings are made of the characters 9 and A, with spaces, dashes or dots between
    // groups. RENAULT and DACIA also start with other digits. Several brands share one pattern:
    // VOLKSWAGEN, AUDI, SKODA and SEAT use "9A9 999 999 A"; PEUGEOT and CITROEN use "9999.99";
    // HYUNDAI and KIA use "99999-9AA99"; FIAT, CHEVROLET, VOLVO, TOFAŞ and ALFA ROMEO use
    // "99999999". Model names are not unique across brands in form, so a model is identified only
    // together with its brand.
    static const std::vector<VehicleBrand> list = {
        {"RENAULT", "7799999999", {"CLIO III", "CLIO IV", "MEGANE II", "MEGANE III", "FLUENCE", "KANGOO", "SYMBOL"}},
        {"FIAT", "99999999", {"DOBLO", "LINEA", "EGEA", "PALIO", "PUNTO", "FIORINO"}},
        {"FORD", "9 999 999", {"FOCUS II", "FOCUS III", "FIESTA", "TRANSIT CONNECT", "COURIER", "MONDEO"}},
        {"VOLKSWAGEN", "9A9 999 999 A", {"GOLF V", "GOLF VI", "PASSAT B6", "POLO", "CADDY", "JETTA", "TRANSPORTER T5"}},
        {"OPEL", "99 999 999", {"ASTRA H", "ASTRA J", "CORSA D", "VECTRA C", "INSIGNIA", "COMBO"}},
        {"TOYOTA", "99999-99999", {"COROLLA", "YARIS", "AURIS", "HILUX", "RAV4"}},
        {"HYUNDAI", "99999-9AA99", {"ACCENT ERA", "I20", "I30", "TUCSON", "GETZ"}},
        {"PEUGEOT", "9999.99", {"206", "301", "307", "308", "PARTNER", "3008"}},
        {"CITROEN", "9999.99", {"C3", "C4", "BERLINGO", "C-ELYSEE", "NEMO"}},
        {"HONDA", "99999-AAA-A99", {"CIVIC", "JAZZ", "CR-V", "CITY"}},
        {"MERCEDES-BENZ", "A 999 999 99 99", {"SPRINTER", "C SERİSİ W204", "E SERİSİ W212", "VITO"}},
        {"BMW", "99 99 9 999 999", {"3 SERİSİ E90", "5 SERİSİ F10", "1 SERİSİ E87", "X1"}},
        {"AUDI", "9A9 999 999 A", {"A3", "A4 B8", "A6 C6", "Q5"}},
        {"SKODA", "9A9 999 999 A", {"OCTAVIA", "FABIA", "SUPERB", "RAPID"}},
        {"SEAT", "9A9 999 999 A", {"LEON", "IBIZA", "TOLEDO"}},
        {"DACIA", "6099999999", {"LOGAN", "SANDERO", "DUSTER", "LODGY"}},
        {"NISSAN", "99999-AA999", {"QASHQAI", "MICRA", "NAVARA", "NOTE"}},
        {"KIA", "99999-9AA99", {"RIO", "CEED", "SPORTAGE", "PICANTO"}},
        {"MAZDA", "AA99-99-999", {"3", "6", "CX-5"}},
        {"MITSUBISHI", "9999A999", {"L200", "LANCER", "COLT"}},
        {"SUZUKI", "99999-99A99", {"SWIFT", "VITARA", "SX4"}},
        {"CHEVROLET", "99999999", {"AVEO", "CRUZE", "LACETTI", "CAPTIVA"}},
        {"VOLVO", "99999999", {"S60", "S80", "XC90", "V40"}},
        {"TOFAŞ", "99999999", {"ŞAHİN", "DOĞAN", "KARTAL"}},
        {"ISUZU", "9-99999999-9", {"D-MAX", "NPR", "NKR"}},
        {"IVECO", "9999999999", {"DAILY", "EUROCARGO"}},
        {"LAND ROVER", "AAA999999", {"DEFENDER", "FREELANDER", "DISCOVERY"}},
        {"JEEP", "99999999AA", {"RENEGADE", "COMPASS", "CHEROKEE"}},
        {"ALFA ROMEO", "99999999", {"GIULIETTA", "147", "159"}},
        {"LADA", "99999-9999999", {"NIVA", "SAMARA", "VEGA"}},
    };
    return list;
}

// Returns the product catalogue as 12 main groups, 47 subgroups and 140 product entries in total.
const std::vector<MainGroup> &mainGroups()
{
    // Main group codes run "01" to "12", zero-padded to two digits so that string order matches
    // numeric order. Each subgroup code is its main code followed by two more digits, for example
    // "1001" under "10", counting up from 01 inside each group. A product entry has a name, a unit
    // ("ADET", "TAKIM" or, only for ŞANZUMAN YAĞI, "LİTRE"), two whole numbers and a flag. The
    // first number is smaller than the second in every entry: for BUJİ the numbers are 120 and
    // 900, and for TURBO KOMPLE they are 12000 and 50000. The flag is true for 13 entries: brake
    // fluid, oils, batteries, antifreeze, bulbs, wiper blades and refrigerant gas. It is false for
    // all others. Keep the codes unique and the first number below the second when adding entries.
    static const std::vector<MainGroup> list = {
        {"01", "FREN SİSTEMİ", {
            {"0101", "FREN BALATALARI", {
                {"FREN BALATASI ÖN", "TAKIM", 600, 3500, false},
                {"FREN BALATASI ARKA", "TAKIM", 500, 3000, false},
                {"EL FREN BALATASI", "TAKIM", 700, 2500, false},
                {"BALATA FİŞİ", "ADET", 80, 400, false}}},
            {"0102", "FREN DİSKLERİ VE KAMPANALAR", {
                {"FREN DİSKİ ÖN", "ADET", 900, 6000, false},
                {"FREN DİSKİ ARKA", "ADET", 800, 5000, false},
                {"FREN KAMPANASI ARKA", "ADET", 900, 4000, false}}},
            {"0103", "FREN HİDROLİĞİ", {
                {"FREN MERKEZİ", "ADET", 1200, 6000, false},
                {"FREN SİLİNDİRİ ARKA", "ADET", 300, 1500, false},
                {"FREN HORTUMU ÖN", "ADET", 150, 800, false},
                {"FREN HİDROLİĞİ DOT4 1LT", "ADET", 200, 600, true}}},
            {"0104", "ABS VE SENSÖRLER", {
                {"ABS SENSÖRÜ ÖN", "ADET", 600, 3500, false},
                {"ABS SENSÖRÜ ARKA", "ADET", 600, 3500, false},
                {"BALATA İKAZ KABLOSU", "ADET", 80, 400, false}}}}},
        {"02", "FİLTRELER", {
            {"0201", "YAĞ FİLTRELERİ", {
                {"YAĞ FİLTRESİ", "ADET", 150, 900, false}}},
            {"0202", "HAVA FİLTRELERİ", {
                {"HAVA FİLTRESİ", "ADET", 250, 1500, false}}},
            {"0203", "YAKIT FİLTRELERİ", {
                {"YAKIT FİLTRESİ", "ADET", 250, 2000, false},
                {"MAZOT FİLTRESİ", "ADET", 300, 2200, false}}},
            {"0204", "POLEN FİLTRELERİ", {
                {"POLEN FİLTRESİ", "ADET", 150, 900, false},
                {"POLEN FİLTRESİ KARBONLU", "ADET", 250, 1200, false}}},
            {"0205", "FİLTRE SETLERİ", {
                {"BAKIM FİLTRE SETİ", "TAKIM", 900, 4000, false}}}}},
        {"03", "MOTOR PARÇALARI", {
            {"0301", "TRİGER VE KAYIŞLAR", {
                {"TRİGER SETİ", "TAKIM", 2500, 12000, false},
                {"TRİGER KAYIŞI", "ADET", 600, 3000, false},
                {"V KAYIŞI", "ADET", 200, 1200, false},
                {"KANAL KAYIŞI", "ADET", 300, 1500, false},
                {"GERGİ RULMANI", "ADET", 500, 2500, false}}},
            {"0302", "CONTA VE KEÇELER", {
                {"SİLİNDİR KAPAK CONTASI", "ADET", 400, 3000, false},
                {"KARTER CONTASI", "ADET", 150, 900, false},
                {"KRANK KEÇESİ ÖN", "ADET", 120, 700, false},
                {"EKSANTRİK KEÇESİ", "ADET", 100, 600, false},
                {"MOTOR CONTA TAKIMI", "TAKIM", 1500, 9000, false}}},
            {"0303", "MOTOR TAKOZLARI", {
                {"MOTOR TAKOZU SAĞ", "ADET", 500, 3000, false},
                {"MOTOR TAKOZU SOL", "ADET", 500, 3000, false},
                {"ŞANZUMAN TAKOZU", "ADET", 400, 2500, false}}},
            {"0304", "PİSTON VE YATAKLAR", {
                {"PİSTON SEGMAN SETİ", "TAKIM", 3000, 15000, false},
                {"ANA YATAK", "TAKIM", 800, 4000, false},
                {"KOL YATAK", "TAKIM", 600, 3000, false}}},
            {"0305", "MOTOR YAĞLARI", {
                {"MOTOR YAĞI 5W-30 4LT", "ADET", 1200, 3500, true},
                {"MOTOR YAĞI 10W-40 4LT", "ADET", 900, 2500, true},
                {"ŞANZUMAN YAĞI 75W-90 1LT", "LİTRE", 300, 900, true}}}}},
        {"04", "SÜSPANSİYON VE DİREKSİYON", {
            {"0401", "AMORTİSÖRLER", {
                {"AMORTİSÖR ÖN SAĞ", "ADET", 1200, 7000, false},
                {"AMORTİSÖR ÖN SOL", "ADET", 1200, 7000, false},
                {"AMORTİSÖR ARKA", "ADET", 900, 5000, false},
                {"AMORTİSÖR TAKOZU ÖN", "ADET", 300, 1800, false},
                {"AMORTİSÖR TOZ KÖRÜĞÜ", "TAKIM", 200, 1000, false}}},
            {"0402", "SALINCAK VE ROTİLLER", {
                {"SALINCAK ÖN SAĞ", "ADET", 900, 5000, false},
                {"SALINCAK ÖN SOL", "ADET", 900, 5000, false},
                {"ROTİL", "ADET", 300, 1500, false},
                {"SALINCAK BURCU", "ADET", 100, 600, false}}},
            {"0403", "ROT VE DİREKSİYON", {
                {"ROT BAŞI SAĞ", "ADET", 300, 1500, false},
                {"ROT BAŞI SOL", "ADET", 300, 1500, false},
                {"ROT MİLİ", "ADET", 400, 2000, false},
                {"DİREKSİYON KUTUSU", "ADET", 6000, 30000, false},
                {"HİDROLİK DİREKSİYON POMPASI", "ADET", 3000, 15000, false}}},
            {"0404", "VİRAJ DEMİRLERİ", {
                {"Z ROT ÖN", "ADET", 250, 1500, false},
                {"VİRAJ DEMİRİ LASTİĞİ", "TAKIM", 100, 600, false}}},
            {"0405", "HELEZON YAYLAR", {
                {"HELEZON YAY ÖN", "ADET", 700, 3500, false},
                {"HELEZON YAY ARKA", "ADET", 600, 3000, false}}},
            {"0406", "RULMANLAR VE AKS", {
                {"TEKER RULMANI ÖN", "ADET", 500, 3000, false},
                {"TEKER RULMANI ARKA", "ADET", 500, 3000, false},
                {"AKS KÖRÜĞÜ", "TAKIM", 150, 900, false}}}}},
        {"05", "DEBRİYAJ VE ŞANZUMAN", {
            {"0501", "DEBRİYAJ SETLERİ", {
                {"DEBRİYAJ SETİ", "TAKIM", 3000, 15000, false},
                {"DEBRİYAJ BASKI", "ADET", 1500, 8000, false},
                {"DEBRİYAJ DİSKİ", "ADET", 1200, 6000, false},
                {"DEBRİYAJ RULMANI", "ADET", 400, 2500, false}}},
            {"0502", "VOLANLAR", {
                {"ÇİFT KÜTLELİ VOLAN", "ADET", 8000, 35000, false}}},
            {"0503", "DEBRİYAJ HİDROLİĞİ", {
                {"DEBRİYAJ MERKEZİ ÜST", "ADET", 500, 3000, false},
                {"DEBRİYAJ MERKEZİ ALT", "ADET", 500, 3000, false},
                {"DEBRİYAJ TELİ", "ADET", 250, 1200, false}}},
            {"0504", "AKSLAR", {
                {"AKS KOMPLE SAĞ", "ADET", 3000, 14000, false},
                {"AKS KOMPLE SOL", "ADET", 3000, 14000, false},
                {"AKS BAŞI", "ADET", 900, 5000, false}}}}},
        {"06", "ELEKTRİK VE ATEŞLEME", {
            {"0601", "ATEŞLEME", {
                {"BUJİ", "ADET", 120, 900, false},
                {"KIZDIRMA BUJİSİ", "ADET", 250, 1500, false},
                {"ATEŞLEME BOBİNİ", "ADET", 800, 4500, false},
                {"BUJİ KABLO TAKIMI", "TAKIM", 400, 2000, false}}},
            {"0602", "MARŞ VE ŞARJ", {
                {"MARŞ MOTORU", "ADET", 3500, 14000, false},
                {"ŞARJ DİNAMOSU", "ADET", 4000, 16000, false},
                {"KONJEKTÖR", "ADET", 600, 3000, false}}},
            {"0603", "SENSÖRLER VE MÜŞÜRLER", {
                {"OKSİJEN SENSÖRÜ", "ADET", 1200, 6000, false},
                {"KRANK SENSÖRÜ", "ADET", 500, 2500, false},
                {"EKSANTRİK SENSÖRÜ", "ADET", 500, 2500, false},
                {"HARARET MÜŞÜRÜ", "ADET", 150, 800, false},
                {"YAĞ MÜŞÜRÜ", "ADET", 150, 800, false},
                {"MAP SENSÖRÜ", "ADET", 900, 4000, false}}},
            {"0604", "AKÜLER", {
                {"AKÜ 12V 60AH", "ADET", 3500, 7000, true},
                {"AKÜ 12V 72AH", "ADET", 4500, 9000, true}}}}},
        {"07", "SOĞUTMA SİSTEMİ", {
            {"0701", "RADYATÖRLER", {
                {"MOTOR SU RADYATÖRÜ", "ADET", 2500, 12000, false},
                {"KALORİFER RADYATÖRÜ", "ADET", 1200, 5000, false},
                {"İNTERCOOLER", "ADET", 3000, 12000, false}}},
            {"0702", "SU POMPALARI", {
                {"DEVİRDAİM POMPASI", "ADET", 900, 5000, false}}},
            {"0703", "TERMOSTATLAR", {
                {"TERMOSTAT", "ADET", 300, 1800, false},
                {"TERMOSTAT GÖVDESİ", "ADET", 400, 2200, false}}},
            {"0704", "FAN VE HORTUMLAR", {
                {"FAN MOTORU", "ADET", 2000, 9000, false},
                {"RADYATÖR ÜST HORTUMU", "ADET", 200, 1200, false},
                {"RADYATÖR ALT HORTUMU", "ADET", 200, 1200, false},
                {"ANTİFRİZ 3LT", "ADET", 300, 900, true}}}}},
        {"08", "EGZOZ SİSTEMİ", {
            {"0801", "SUSTURUCULAR", {
                {"EGZOZ ARKA SUSTURUCU", "ADET", 1500, 7000, false},
                {"EGZOZ ORTA SUSTURUCU", "ADET", 1200, 6000, false},
                {"EGZOZ ÖN BORU", "ADET", 900, 4000, false}}},
            {"0802", "KATALİZÖR VE DPF", {
                {"KATALİTİK KONVERTÖR", "ADET", 6000, 30000, false},
                {"DPF PARTİKÜL FİLTRESİ", "ADET", 10000, 45000, false}}},
            {"0803", "EGR VE BAĞLANTILAR", {
                {"EGR VALFİ", "ADET", 2500, 12000, false},
                {"EGZOZ MANİFOLD CONTASI", "ADET", 100, 700, false},
                {"EGZOZ ASKI LASTİĞİ", "ADET", 50, 300, false}}}}},
        {"09", "AYDINLATMA", {
            {"0901", "FARLAR", {
                {"FAR SAĞ", "ADET", 2500, 15000, false},
                {"FAR SOL", "ADET", 2500, 15000, false},
                {"SİS FARI SAĞ", "ADET", 600, 3000, false},
                {"SİS FARI SOL", "ADET", 600, 3000, false}}},
            {"0902", "STOP LAMBALARI", {
                {"STOP LAMBASI SAĞ", "ADET", 900, 5000, false},
                {"STOP LAMBASI SOL", "ADET", 900, 5000, false}}},
            {"0903", "AMPULLER", {
                {"AMPUL H7 12V 55W", "ADET", 60, 400, true},
                {"AMPUL H4 12V 60/55W", "ADET", 60, 400, true},
                {"AMPUL W5W", "ADET", 15, 80, true}}}}},
        {"10", "KAPORTA VE DIŞ AKSAM", {
            {"1001", "TAMPONLAR", {
                {"ÖN TAMPON", "ADET", 2500, 12000, false},
                {"ARKA TAMPON", "ADET", 2500, 12000, false},
                {"TAMPON BRAKETİ", "ADET", 150, 900, false}}},
            {"1002", "AYNALAR", {
                {"DİKİZ AYNASI SAĞ ELEKTRİKLİ", "ADET", 1500, 7000, false},
                {"DİKİZ AYNASI SOL ELEKTRİKLİ", "ADET", 1500, 7000, false},
                {"AYNA CAMI SAĞ", "ADET", 200, 1200, false}}},
            {"1003", "SİLECEKLER", {
                {"SİLECEK SÜPÜRGESİ 600MM", "ADET", 150, 700, true},
                {"SİLECEK SÜPÜRGESİ 450MM", "ADET", 120, 600, true},
                {"SİLECEK MOTORU ÖN", "ADET", 1500, 6000, false}}},
            {"1004", "KAPI VE CAM", {
                {"CAM KRİKOSU ÖN SAĞ", "ADET", 800, 4000, false},
                {"CAM KRİKOSU ÖN SOL", "ADET", 800, 4000, false},
                {"KAPI KOLU DIŞ", "ADET", 200, 1200, false},
                {"BAGAJ AMORTİSÖRÜ", "ADET", 200, 1000, false}}}}},
        {"11", "YAKIT SİSTEMİ", {
            {"1101", "ENJEKTÖRLER", {
                {"ENJEKTÖR", "ADET", 3000, 15000, false},
                {"ENJEKTÖR CONTASI", "TAKIM", 80, 500, false}}},
            {"1102", "YAKIT POMPALARI", {
                {"YAKIT POMPASI ŞAMANDIRALI", "ADET", 1500, 7000, false},
                {"YÜKSEK BASINÇ POMPASI", "ADET", 9000, 40000, false}}},
            {"1103", "TURBO VE HAVA", {
                {"TURBO KOMPLE", "ADET", 12000, 50000, false},
                {"GAZ KELEBEĞİ", "ADET", 2500, 10000, false},
                {"HAVA AKIŞ METRESİ", "ADET", 1500, 7000, false}}}}},
        {"12", "KLİMA VE ISITMA", {
            {"1201", "KLİMA", {
                {"KLİMA KOMPRESÖRÜ", "ADET", 7000, 30000, false},
                {"KLİMA RADYATÖRÜ", "ADET", 2000, 9000, false},
                {"KLİMA KURUTUCUSU", "ADET", 400, 2000, false},
                {"KLİMA GAZI R134A", "ADET", 500, 1500, true}}},
            {"1202", "KALORİFER", {
                {"KALORİFER MOTORU", "ADET", 1500, 7000, false},
                {"KALORİFER REZİSTANSI", "ADET", 500, 2500, false}}}}},
    };
    // All 12 groups are built in one initialiser, so the nested vectors exist in full from the
    // first call on.
    return list;
}

const std::vector<const char *> &engines()
{
    // The entries are plain const char pointers to string literals. Their storage lasts for the
    // whole program, so callers may keep the pointers.
    static const std::vector<const char *> list = {
        "1.2 16V", "1.4 8V", "1.4 16V", "1.5 DCI", "1.6 16V", "1.6 TDI", "2.0 TDI", "1.3 MULTIJET",
        "1.6 HDI", "1.4 TSI", "1.9 TDI", "1.6 BENZİNLİ", "2.2 DİZEL", "1.0 TURBO", "1.8 VVT-I", "2.5 DİZEL",
    };
    // Every caller gets the same vector, built on the first call.
    return list;
}

// Returns the 8 regions. Each region has a three-letter code, an upper-case city name, a
// three-digit string and four to six district names.
const std::vector<Region> &regions()
{
    // The three-letter codes are unique and written without Turkish letters, for example "IST" for
    // İSTANBUL. The city names do use Turkish letters, so the code and the name do not match
    // letter for letter. District lists differ in length (İSTANBUL has 6, BURSA has 4), so
    // anything that picks a district must bound its index by that region's own list, not by a
    // fixed count.
    static const std::vector<Region> list = {
        {"IST", "İSTANBUL", "212", {"BAYRAMPAŞA", "İKİTELLİ", "ÜMRANİYE", "KARTAL", "ESENYURT", "ŞİŞLİ"}},
        {"ANK", "ANKARA", "312", {"OSTİM", "SİTELER", "YENİMAHALLE", "ETİMESGUT", "ÇANKAYA"}},
        {"IZM", "İZMİR", "232", {"BORNOVA", "KARŞIYAKA", "BUCA", "ÇİĞLİ", "BAYRAKLI"}},
        {"BRS", "BURSA", "224", {"OSMANGAZİ", "NİLÜFER", "YILDIRIM", "İNEGÖL"}},
        {"ANT", "ANTALYA", "242", {"MURATPAŞA", "KEPEZ", "KONYAALTI", "ALANYA"}},
        {"KNY", "KONYA", "332", {"SELÇUKLU", "KARATAY", "MERAM", "EREĞLİ"}},
        {"ADN", "ADANA", "322", {"SEYHAN", "YÜREĞİR", "ÇUKUROVA", "CEYHAN"}},
        {"SMS", "SAMSUN", "362", {"İLKADIM", "ATAKUM", "CANİK", "BAFRA"}},
    };
    return list;
}

// Returns 25 single-word name stems. Some of them, such as ŞAHİN and DOĞAN, are also TOFAŞ model
// names in vehicleBrands().
const std::vector<const char *> &firmWords()
{
    // The short stems "ÖZ", "ER" and "EGE" sit beside longer ones, so names built from this list
    // vary in length.
    static const std::vector<const char *> list = {
        "ÖZ", "YILDIZ", "GÜVEN", "AKIN", "ŞAHİN", "ER", "ÇELİK", "DOĞAN", "ASLAN", "ÜNAL", "TÜRKMEN", "ANADOLU",
        "MARMARA", "EGE", "KARADENİZ", "BAŞKENT", "ATLAS", "ORHAN", "KOÇAK", "GÜNEŞ", "ERSOY", "KARACA", "POLAT",
        "YİĞİT", "TUNÇ",
    };
    return list;
}

// Returns 7 trade phrases. "OTOMOTİV" also appears at the start of "OTOMOTİV YEDEK PARÇA", so a
// search for one phrase can also match the other.
const std::vector<const char *> &firmTrades()
{
    // Phrases contain spaces, so joining them with other words needs its own separators.
    static const std::vector<const char *> list = {
        "OTO YEDEK PARÇA", "OTOMOTİV", "OTO SANAYİ", "OTO MARKET", "MOTORLU ARAÇLAR", "OTO PARÇA",
        "OTOMOTİV YEDEK PARÇA",
    };
    return list;
}

// Returns 6 legal-form suffixes, from the short "TİC." to "SAN. VE TİC. A.Ş.".
const std::vector<const char *> &firmForms()
{
    // Each suffix already contains its dots and inner spaces. Only the space before the suffix is
    // left out.
    static const std::vector<const char *> list = {
        "LTD. ŞTİ.", "A.Ş.", "TİC. LTD. ŞTİ.", "SAN. VE TİC. A.Ş.", "SAN. TİC. LTD. ŞTİ.", "TİC.",
    };
    return list;
}

// Returns 8 street or site names, all upper case.
const std::vector<const char *> &streets()
{
    // Entries mix abbreviated forms ("CAD.") and full ones ("BULVARI", "ÇARŞISI"). The strings are
    // used as written and are not normalised here.
    static const std::vector<const char *> list = {
        "SANAYİ SİTESİ", "OTO SANAYİ SİTESİ", "ATATÜRK CAD.", "CUMHURİYET CAD.", "İSTİKLAL CAD.", "GAZİ BULVARI",
        "İNÖNÜ CAD.", "YEDEK PARÇACILAR ÇARŞISI",
    };
    return list;
}

// Returns 6 product notes. Unlike the other lists, these are mixed-case full sentences, each
// ending with a period.
const std::vector<const char *> &productNotes()
{
    // One note contains the digit 2 inside its text, and another contains a semicolon. Anything
    // that splits or escapes these notes has to handle digits and punctuation as well as letters.
    static const std::vector<const char *> list = {
        "Orijinal kutusunda, faturalı olarak gönderilir.",
        "Montaj öncesi araç şasi numarası ile uyumluluğu kontrol ediniz.",
        "Ürün çift olarak değiştirilmelidir.",
        "Tedarikçi garantisi 2 yıldır; montaj faturası ile geçerlidir.",
        "Sökülen parça iade alınmaz.",
        "Sipariş öncesi stok durumunu satış temsilcinize teyit ettiriniz.",
    };
    // Every accessor above follows the same pattern: a const static vector built on first use and
    // returned by const reference. C++ initialises such statics once, even when the first calls
    // come from several threads.
    return list;
}

} // namespace DemoLists

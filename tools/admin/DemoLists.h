#pragma once

#include <vector>

// The fixed word lists the demo data is drawn from: supplier brands, vehicle
// brands and models, product groups with the parts they hold, and the places
// and names of the demo customers.  Texts are UTF-8.
namespace DemoLists {

// How a supplier writes its part numbers (the manufacturer code) from the ten
// digits of the stock code.
enum class CodeStyle {
    Plain,   // 0986452041
    Spaced,  // 0 986 452 041
    Dashed,  // 098-645-2041
    Dotted,  // 09.8645-2041
    Letters, // prefix and the last digits: "HU 4520/41"
};

struct SupplierBrand
{
    const char *name;
    const char *title;
    CodeStyle style;
    const char *prefix; // letters of CodeStyle::Letters
};

struct VehicleBrand
{
    const char *name;
    // The vehicle maker's part numbers: '9' a digit, 'A' a letter, anything
    // else as written.
    const char *oemPattern;
    std::vector<const char *> models;
};

struct PartType
{
    const char *name;
    const char *unit;
    int minPrice; // list price range in lira
    int maxPrice;
    bool universal; // fits no particular vehicle
};

struct SubGroup
{
    const char *code;
    const char *name;
    std::vector<PartType> parts;
};

struct MainGroup
{
    const char *code;
    const char *name;
    std::vector<SubGroup> subs;
};

struct Region
{
    const char *group;    // customer group code (GRUBU)
    const char *city;
    const char *areaCode; // telephone
    std::vector<const char *> districts;
};

const std::vector<SupplierBrand> &supplierBrands();
const std::vector<VehicleBrand> &vehicleBrands();
const std::vector<MainGroup> &mainGroups();
const std::vector<const char *> &engines();
const std::vector<Region> &regions();
const std::vector<const char *> &firmWords();
const std::vector<const char *> &firmTrades();
const std::vector<const char *> &firmForms();
const std::vector<const char *> &streets();
const std::vector<const char *> &productNotes();

} // namespace DemoLists

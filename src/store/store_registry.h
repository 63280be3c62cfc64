#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

/// The stores that share one set of price rules, named after the first of them.
enum class PriceRuleGroup {
    Lambre,
    Solvante,
    Maruceda,
    Volterim, // VOLTERIM and ZENDRAKO
    Ferundag,
    Cirva,
    Parvilot, // PARVILOT, KT-OSVEL, KTV-1 and KTW-1
    KtFerunda,
    Sibelan,
};

/// One selectable store of the chain.
struct Store {
    std::string_view code;         ///< as the combo box shows it, compared exactly ("MARUÇEDA")
    std::string_view configKey;    ///< its key in section "DB" of dbconfig.ini ("MARUCEDA")
    std::string_view footerButton; ///< the footer's radio button for it ("cMaruceda")
    PriceRuleGroup ruleGroup;
};

inline constexpr size_t kStoreCount = 13;

/// The thirteen stores in the order of the store combo box.
inline constexpr std::array<Store, kStoreCount> kStores = {{
    {"LAMBRE", "LAMBRE", "cLambre", PriceRuleGroup::Lambre},
    {"SOLVANTE", "SOLVANTE", "cQuivane", PriceRuleGroup::Solvante},
    {"MARUÇEDA", "MARUCEDA", "cMaruceda", PriceRuleGroup::Maruceda},
    {"VOLTERIM", "VOLTERIM", "cVolterim", PriceRuleGroup::Volterim},
    {"FERUNDAG", "FERUNDA", "cFerunda", PriceRuleGroup::Ferundag},
    {"CIRVA", "CIRVA", "cCirva", PriceRuleGroup::Cirva},
    {"PARVILOT", "PARVILOT", "cParvilot", PriceRuleGroup::Parvilot},
    {"KT-FERUNDA", "KT-FERUNDA", "cKtFerunda", PriceRuleGroup::KtFerunda},
    {"KT-OSVEL", "KT-OSVEL", "cKtOsvel", PriceRuleGroup::Parvilot},
    {"KTV-1", "KTV-1", "cKTV1", PriceRuleGroup::Parvilot},
    {"KTW-1", "KTW-1", "cKtw1", PriceRuleGroup::Parvilot},
    {"ZENDRAKO", "ZENDRAKO", "cZendrako", PriceRuleGroup::Volterim},
    {"SIBELAN", "SIBELAN", "cSibelan", PriceRuleGroup::Sibelan},
}};

/// The key of the support database's location in section "DB" of dbconfig.ini.
inline constexpr std::string_view kSupportConfigKey = "SUPORTE";

/// The store code the saving code writes into the price-table rows; never selectable.
inline constexpr std::string_view kTableRowStoreCode = "QUENDAL";

/// The store whose code is exactly `code` (case and "Ç" count); nullopt for any other text,
/// the empty text of an unselected combo box included.
std::optional<Store> findStore(std::string_view code);

} // namespace calc

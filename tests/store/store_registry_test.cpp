/*
 * Pins the store table and its lookup: the order of the codes, exact matching, the config key and
 * footer button of a store, and the price rule groups that stores share. The tests only read
 * constant tables and findStore, so they need no database or folder.
 */
#include "store/database_locations.h"
#include "store/store_registry.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using calc::PriceRuleGroup;

TEST(StoreRegistry, ListsTheThirteenStoresInComboOrder) {
    std::vector<std::string_view> codes;
    for (const auto& store : calc::kStores)
        codes.push_back(store.code);
    EXPECT_EQ(codes,
              (std::vector<std::string_view>{"LAMBRE", "SOLVANTE", "MARUÇEDA", "VOLTERIM",
                                             "FERUNDAG", "CIRVA", "PARVILOT", "KT-FERUNDA",
                                             "KT-OSVEL", "KTV-1", "KTW-1", "ZENDRAKO", "SIBELAN"}));
}

TEST(StoreRegistry, FindsCodesExactly) {
    // These stores have a key or button that cannot be derived from the code, so the table has to
    // spell it out.
    EXPECT_EQ(calc::findStore("MARUÇEDA")->configKey, "MARUCEDA");
    EXPECT_EQ(calc::findStore("FERUNDAG")->configKey, "FERUNDA");
    EXPECT_EQ(calc::findStore("SOLVANTE")->footerButton, "cQuivane");
    // Near misses must not match: config keys used as codes, another letter case, a leading space
    // and the empty text.
    for (const char* other :
         {"", "MARUCEDA", "maruçeda", "FERUNDA", "lambre", " LAMBRE", "QUENDAL"})
        EXPECT_FALSE(calc::findStore(other)) << other;
}

TEST(StoreRegistry, EveryStoreHasItsOwnConfigKeyAndFooterButton) {
    std::vector<std::string_view> keys, buttons;
    for (const auto& store : calc::kStores) {
        // TempHome::location throws for a key outside this list, so a store with such a key could
        // get no test database.
        EXPECT_NE(
            std::find(calc::kDbConfigKeys.begin(), calc::kDbConfigKeys.end(), store.configKey),
            calc::kDbConfigKeys.end())
            << store.code;
        keys.push_back(store.configKey);
        buttons.push_back(store.footerButton);
    }
    // adjacent_find compares neighbours only, so sorting must come first for a duplicate to show.
    std::sort(keys.begin(), keys.end());
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(std::adjacent_find(buttons.begin(), buttons.end()), buttons.end());
    EXPECT_EQ(calc::kDbConfigKeys.front(), calc::kSupportConfigKey);
}

TEST(StoreRegistry, StoresShareRuleSetsOnlyInTheirGroups) {
    auto groupOf = [](std::string_view code) { return calc::findStore(code)->ruleGroup; };
    for (const char* code : {"KT-OSVEL", "KTV-1", "KTW-1"})
        EXPECT_EQ(groupOf(code), PriceRuleGroup::Parvilot) << code;
    EXPECT_EQ(groupOf("ZENDRAKO"), PriceRuleGroup::Volterim);
    EXPECT_EQ(groupOf("KT-FERUNDA"), PriceRuleGroup::KtFerunda);
    EXPECT_NE(groupOf("KT-FERUNDA"), groupOf("FERUNDAG"));
    std::vector<PriceRuleGroup> groups;
    for (const auto& store : calc::kStores)
        groups.push_back(store.ruleGroup);
    std::sort(groups.begin(), groups.end());
    // unique also needs sorted input. Of the thirteen stores, KT-OSVEL, KTV-1, KTW-1 and ZENDRAKO
    // join a group that another store has, which leaves nine.
    EXPECT_EQ(std::unique(groups.begin(), groups.end()) - groups.begin(), 9);
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class Query;
class Transaction;
} // namespace db

namespace calc {

/// The rights that are a plain yes or no for a user, each a property of the support database.
enum class PlainRight { Calculo, Calculo50000, Negativo };

/// The property that holds a plain right: "PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000",
/// "PERMISSAO_CALCULO_NEGATIVO".
std::string_view propertyName(PlainRight right);

/// The property of the promotions right and of the locked promotions.
inline constexpr std::string_view kPromotionsProperty = "PERMISSAO_CALCULO_PROMOCOES";

/// What a permission load works with: the screen's connection, the pair it queries on, where
/// the support database lies, the working database to come back to and the session's user.
struct PermissionSession {
    db::Database& database;
    db::Transaction& transaction;
    db::Query& query;
    const std::string& supportLocation;
    const std::string& workingDatabase;
    const std::string& user;
};

/// True when the property of `right` has a row with an ID above 0 whose value contains the
/// user name anywhere (a LIKE '%user%' parameter, so "ANA" also matches "MARIANA"); false
/// without such a row. Visits the support database and comes back to the working database,
/// also when a step fails (the error then goes on).
bool loadPlainRight(const PermissionSession& session, PlainRight right);

/// The promotions right and the list of locked promotions.
struct PromotionsRight {
    bool granted = true;
    /// The new list; nullopt when the property does not exist (the old list stays).
    std::optional<std::vector<std::string>> locked;
};

/// Reads the promotions property from the support database (visited as for loadPlainRight):
/// without the property the right is granted and no list comes back; otherwise as
/// readPromotionsValue on the first row's value.
PromotionsRight loadPromotionsRight(const PermissionSession& session);

/// The right and the list in a property value V: the list is the text that starts three
/// characters after the first ":" and ends two characters before the first "," (empty when
/// there is no room, so a value without a comma locks nothing), split by
/// splitPromotionList; the right is granted when `user` occurs in V (case-sensitive).
/// Positions count characters, not bytes.
PromotionsRight readPromotionsValue(std::string_view value, std::string_view user);

/// The pieces of `text` between ";" and line breaks, empty ones dropped; a piece enclosed in
/// single or double quotes keeps the separators inside it (a doubled quote stands for one).
std::vector<std::string> splitPromotionList(std::string_view text);

/// True when `numericPromotion` is an entry of `locked` (compared without letter case) and
/// the user lacks the promotions right; an empty list locks nothing.
bool promotionLocked(std::string_view numericPromotion, const std::vector<std::string>& locked,
                     bool permPromocoes);

} // namespace calc

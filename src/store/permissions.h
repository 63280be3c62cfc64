#pragma once

#include <exception>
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

/// The promotions right and the list of locked promotions.
struct PromotionsRight {
    bool granted = true;
    /// The new list; nullopt when the property does not exist (the old list stays).
    std::optional<std::vector<std::string>> locked;
};

/// The rights an activation loads, each nullopt when it was not loaded.
struct SessionRights {
    std::optional<bool> calculo50000;
    std::optional<bool> calculo;
    std::optional<PromotionsRight> promotions;
    std::optional<bool> negativo;
    /// What stopped the loads; null when every right was loaded.
    std::exception_ptr error;
};

/// Loads, in this order, PermCalculo50000, PermCalculo, the promotions right and PermNegativo
/// from the support database, in one visit of it, then comes back to the working database,
/// also when a step fails. A plain right is granted when its property has a row with an ID
/// above 0 whose value contains the user name anywhere (a LIKE '%user%' parameter, so "ANA"
/// also matches "MARIANA"). Without the promotions property that right is granted and no list
/// comes back; otherwise as readPromotionsValue on the first row's value. The first read
/// that fails ends the loads: the rights before it come back, with its error, or with the
/// error of coming back when that fails too; when only coming back fails, none comes back,
/// as a visit of its own for each right would have failed at the first.
SessionRights loadSessionRights(const PermissionSession& session);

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

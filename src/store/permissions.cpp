/*
 * Loads a user's rights from the support database over the screen's own connection and tells
 * whether a promotion is locked for that user. One visit switches the connection to support, reads
 * the four rights through the shared query, and switches back whatever happened. Failures are
 * returned inside the result rather than thrown, so the caller has to look at the error field. The
 * promotions value is cut out by position, split into entries, and later matched by
 * promotionLocked.
 */
#include "store/permissions.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/utf8.h"
#include "store/connection_switch.h"

#include <algorithm>

namespace calc {

namespace {

// Changes A to Z only; the bytes of accented UTF-8 letters pass through, so "Ç" and "ç" stay
// different.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

/// The 1-based position of the first `c` in `text`, 0 when absent.
std::size_t positionOf(const std::u32string& text, char32_t c) {
    const std::size_t at = text.find(c);
    return at == std::u32string::npos ? 0 : at + 1;
}

} // namespace

std::string_view propertyName(PlainRight right) {
    switch (right) {
    case PlainRight::Calculo:
        return "PERMISSAO_CALCULO";
    case PlainRight::Calculo50000:
        return "PERMISSAO_CALCULO_50000";
    case PlainRight::Negativo:
        return "PERMISSAO_CALCULO_NEGATIVO";
    }
    return {};
}

namespace {

bool readPlainRight(const PermissionSession& session, PlainRight right) {
    // One statement for the three plain rights: prepared once per attachment.
    session.query.setSql("select ID from Propriedade where NOME = :Nome and VALOR like :Valor");
    session.query.setText("Nome", propertyName(right));
    session.query.setText("Valor", "%" + session.user + "%");
    session.query.open();
    // The row test comes first because asInt reads the current row; a row whose ID is 0 grants
    // nothing.
    const bool granted = !session.query.eof() && session.query.asInt("ID") > 0;
    session.query.close();
    return granted;
}

PromotionsRight readPromotionsRight(const PermissionSession& session) {
    // Starts as granted with no list, and stays so when the query finds no row.
    PromotionsRight right;
    session.query.setSql("select ID, Valor from Propriedade where NOME = '" +
                         std::string(kPromotionsProperty) + "'");
    session.query.open();
    if (!session.query.eof())
        right = readPromotionsValue(session.query.asString("Valor"), session.user);
    session.query.close();
    return right;
}

} // namespace

SessionRights loadSessionRights(const PermissionSession& session) {
    SessionRights rights;
    try {
        // The switch must precede the restart and the reads, which all run on this connection.
        connectToSupport(session.database, session.supportLocation);
        session.transaction.restart();
        rights.calculo50000 = readPlainRight(session, PlainRight::Calculo50000);
        rights.calculo = readPlainRight(session, PlainRight::Calculo);
        rights.promotions = readPromotionsRight(session);
        rights.negativo = readPlainRight(session, PlainRight::Negativo);
    } catch (...) {
        // Each right is stored as soon as it is read: if the promotions read fails, calculo50000
        // and calculo are kept and negativo stays nullopt.
        rights.error = std::current_exception();
    }
    try {
        connectTo(session.database, session.workingDatabase);
    } catch (...) {
        if (!rights.error) // each right's own visit would have failed coming back from the first
            rights = SessionRights{};
        rights.error = std::current_exception();
    }
    return rights;
}

PromotionsRight readPromotionsValue(std::string_view value, std::string_view user) {
    const std::u32string text = ui::decodeUtf8(value);
    const std::size_t colon = positionOf(text, U':');
    const std::size_t comma = positionOf(text, U',');
    // The characters from position colon + 3, comma - colon - 4 of them (positions from 1).
    const auto count = static_cast<long long>(comma) - static_cast<long long>(colon) - 4;
    const std::size_t start = colon + 2;
    std::u32string list;
    if (count > 0 && start < text.size())
        list = text.substr(start, static_cast<std::size_t>(count));
    return {.granted = value.find(user) != std::string_view::npos,
            .locked = splitPromotionList(ui::encodeUtf8(list))};
}

std::vector<std::string> splitPromotionList(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    auto endPiece = [&] {
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        // A moved-from string has no guaranteed content, so it is emptied before the next piece.
        piece.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ';' || c == '\r' || c == '\n') {
            endPiece();
            ++i;
        } else if (piece.empty() && (c == '"' || c == '\'')) {
            // Quotes open only at the start of a piece; an unclosed one runs to the end of the
            // text. 12;"a;b";;7 gives 12, a;b and 7.
            for (++i; i < text.size(); ++i) {
                if (text[i] != c) {
                    piece += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == c) {
                    piece += c;
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            piece += c;
            ++i;
        }
    }
    // The last piece has no separator after it to end it.
    endPiece();
    return pieces;
}

bool promotionLocked(std::string_view numericPromotion, const std::vector<std::string>& locked,
                     bool permPromocoes) {
    if (permPromocoes)
        return false;
    // Entries match whole: "12" does not lock "123".
    return std::ranges::any_of(locked, [&](const std::string& entry) {
        return equalIgnoringCase(entry, numericPromotion);
    });
}

} // namespace calc

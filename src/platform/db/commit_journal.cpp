#include "platform/db/commit_journal.h"

#include "platform/db/sql_text.h"

#include <array>
#include <cctype>
#include <sstream>
#include <string_view>

namespace db {
namespace {

thread_local CommitJournal* innermost = nullptr;

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

CommitJournal::CommitJournal() : outer_(innermost) {
    innermost = this;
}

CommitJournal::~CommitJournal() {
    innermost = outer_;
}

CommitJournal* CommitJournal::current() {
    return innermost;
}

void CommitJournal::recordCommitted(std::vector<Write> writes) {
    committed_.insert(committed_.end(), std::make_move_iterator(writes.begin()),
                      std::make_move_iterator(writes.end()));
}

void CommitJournal::recordUnconfirmed(std::vector<Write> writes) {
    unconfirmed_.insert(unconfirmed_.end(), std::make_move_iterator(writes.begin()),
                        std::make_move_iterator(writes.end()));
}

Write describeWrite(const std::string& sql, std::optional<std::int64_t> code) {
    Write write{.table = "", .code = code, .statement = firstLine(sql)};
    std::istringstream words(write.statement);
    std::vector<std::string> leading;
    for (std::string word; leading.size() < 5 && words >> word;)
        leading.push_back(word);
    // The words before the table in each kind of write, lower case.
    static const std::array<std::vector<std::string_view>, 5> kinds{{
        {"update", "or", "insert", "into"},
        {"insert", "into"},
        {"delete", "from"},
        {"execute", "procedure"},
        {"update"},
    }};
    for (const auto& kind : kinds) {
        if (leading.size() <= kind.size())
            continue;
        bool matches = true;
        for (std::size_t i = 0; i < kind.size() && matches; ++i)
            matches = lowerCase(leading[i]) == kind[i];
        if (matches) {
            std::string table = leading[kind.size()];
            write.table = table.substr(0, table.find_first_of("( "));
            return write;
        }
    }
    write.table = leading.empty() ? "" : leading.front();
    return write;
}

} // namespace db

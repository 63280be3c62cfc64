#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

/// SQL text with named parameters turned into the engine's positional form.
struct PositionalSql {
    std::string text;                        ///< each ":Name" replaced by "?"
    std::vector<std::string> parameterNames; ///< upper-case name of each "?", in order
};

/// Replaces every ":Name" (a letter or "_", then letters, digits, "_" or "$") by "?", leaving
/// string literals, quoted identifiers and comments alone; a name may stand more than once.
/// Names compare in any letter case. A bare "?" throws platform::Error ("EDatabaseError"),
/// since its value could not be set by name.
PositionalSql toPositional(std::string_view sql);

/// The statements of a script, split at ";" outside literals, quoted identifiers and
/// comments, each without surrounding blanks; statements of blanks or comments only are
/// dropped.
std::vector<std::string> splitStatements(std::string_view script);

/// The first line of `sql` that holds more than blanks, without surrounding blanks: how an
/// error names the statement that failed.
std::string firstLine(std::string_view sql);

} // namespace db

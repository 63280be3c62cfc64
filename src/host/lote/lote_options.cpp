#include "host/lote/lote_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

namespace lote {
namespace {

const char* const kUsage =
    "usage: calc-lote --home DIR --user U [--password-file F] (--store LOJA... | --all-stores) "
    "(--list FILE | --workbook FILE) [--no-calc] [--allow-negative] [--keep-previous] "
    "[--dry-run] [--max-change PCT] [--report FILE.xlsx|FILE.csv]\n"
    "       calc-lote --home DIR --user U [--password-file F] (--store LOJA... | --all-stores) "
    "--restore-previous "
    "(--list FILE | --last) [--dry-run]";

/// A percentage from 0 up, with a decimal point or comma.
double percentage(const std::string& option, std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) ||
        !std::isfinite(value))
        throw BadArguments(option + " needs a percentage from 0 up, not " + text);
    return value;
}

} // namespace

BadArguments::BadArguments(const std::string& why) : std::invalid_argument(why + "\n" + kUsage) {}

LoteOptions parseLoteOptions(const std::vector<std::string>& arguments) {
    LoteOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option != "--store" && !seen.insert(option).second)
            throw BadArguments(option + " is given twice");
        if (option == "--password")
            throw BadArguments("--password is refused: give the password in a file "
                               "(--password-file)");
        bool* flag = option == "--no-calc"            ? &options.noCalc
                     : option == "--allow-negative"   ? &options.allowNegative
                     : option == "--keep-previous"    ? &options.keepPrevious
                     : option == "--dry-run"          ? &options.dryRun
                     : option == "--restore-previous" ? &options.restorePrevious
                     : option == "--last"             ? &options.last
                     : option == "--all-stores"       ? &options.allStores
                                                      : nullptr;
        if (flag != nullptr) {
            *flag = true;
            continue;
        }
        std::string* value = option == "--home"            ? &options.home
                             : option == "--user"          ? &options.user
                             : option == "--password-file" ? &options.passwordFile
                             : option == "--store"         ? &options.store
                             : option == "--list"          ? &options.list
                             : option == "--workbook"      ? &options.workbook
                             : option == "--report"        ? &options.report
                                                           : nullptr;
        std::string maxChange;
        if (option == "--max-change")
            value = &maxChange;
        if (value == nullptr)
            throw BadArguments("unknown option " + option);
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            throw BadArguments(option + " needs a value");
        *value = arguments[++i];
        if (value == &maxChange)
            options.maxChange = percentage(option, maxChange);
        if (value == &options.store) {
            if (std::find(options.stores.begin(), options.stores.end(), *value) !=
                options.stores.end())
                throw BadArguments("--store " + *value + " is given twice");
            options.stores.push_back(*value);
        }
    }
    for (const auto& [name, value] :
         {std::pair{"--home", &options.home}, std::pair{"--user", &options.user}})
        if (value->empty())
            throw BadArguments(std::string(name) + " is missing");
    if (options.allStores && !options.stores.empty())
        throw BadArguments("--all-stores names every store: not with --store");
    if (!options.allStores && options.stores.empty())
        throw BadArguments("--store is missing (or --all-stores)");
    if (!options.stores.empty())
        options.store = options.stores.front();
    if (options.last && !options.restorePrevious)
        throw BadArguments("--last names the list to undo: only with --restore-previous");
    if (!options.report.empty()) {
        std::string ext = std::filesystem::path(options.report).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext != ".xlsx" && ext != ".csv")
            throw BadArguments("--report writes a .xlsx or a .csv file, not " + options.report);
        if (options.restorePrevious)
            throw BadArguments(
                "--report reports a run or its preview: not with --restore-previous");
    }
    if (options.restorePrevious) {
        if (!options.workbook.empty())
            throw BadArguments("--restore-previous undoes a list: give --list or --last");
        if (options.list.empty() == !options.last)
            throw BadArguments("--restore-previous needs either --list or --last");
        return options;
    }
    if (options.list.empty() == options.workbook.empty())
        throw BadArguments("give either --list or --workbook");
    if (options.allowNegative && options.noCalc)
        throw BadArguments("--allow-negative applies to calculated rows: not with --no-calc");
    return options;
}

} // namespace lote

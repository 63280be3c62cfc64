/*
 * Turns the arguments of calc-lote into a LoteOptions whose options fit together, or throws
 * BadArguments. The work goes in two steps: cli::parse writes each value straight into the struct
 * through the pointers loteCommandLine hands it, then the combinations are checked, first those
 * common to both modes and then those of the undo or of a run. The order matters, since the checks
 * read the filled fields and also derive the first store and the numeric limit from them.
 */
#include "host/lote/lote_options.h"

#include "host/lote/report_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lote {
namespace {

/// A percentage from 0 up, with a decimal point or comma.
double percentage(const std::string& option, std::string text) {
    // std::from_chars knows only the decimal point, whatever the locale. The text is a copy, so
    // the caller's string keeps its comma: "12,5" is read as 12.5, while "1.000,5" becomes
    // "1.000.5" and is refused below.
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end is compared too:
    // "50%" would otherwise pass as 50. Writing !(value >= 0) also refuses NaN, which it can
    // parse, as it can the infinity that isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) ||
        !std::isfinite(value))
        throw BadArguments(option + " needs a percentage from 0 up, not " + text);
    return value;
}

/// The checks of the undo, of the report file and of the stores.
void checkUndoReportAndStores(LoteOptions& options) {
    // Together with the next check this demands exactly one of the two ways to name stores.
    if (options.allStores && !options.stores.empty())
        throw BadArguments("--all-stores names every store: not with --store");
    if (!options.allStores && options.stores.empty())
        throw BadArguments("--store is missing (or --all-stores)");
    // Each store is looked for only among those before it, so in A, B, A the third is the one
    // refused. The comparison is by exact text.
    for (auto at = options.stores.begin(); at != options.stores.end(); ++at)
        if (std::find(options.stores.begin(), at, *at) != at)
            throw BadArguments("--store " + *at + " is given twice");
    // A run on the screen works on the single store in this field. With --all-stores the list is
    // empty here and the field is left alone.
    if (!options.stores.empty())
        options.store = options.stores.front();
    // The option is kept as text until here so that "not given" differs from "0", which turns the
    // limit off. When it is absent, maxChange keeps the value LoteOptions starts with.
    if (!options.maxChangeText.empty())
        options.maxChange = percentage("--max-change", options.maxChangeText);
    if (options.last && !options.restorePrevious)
        throw BadArguments("--last names the list to undo: only with --restore-previous");
    if (!options.report.empty()) {
        const std::string ext = reportExtension(options.report);
        if (ext != ".xlsx" && ext != ".csv")
            throw BadArguments("--report writes a .xlsx or a .csv file, not " + options.report);
        if (options.restorePrevious)
            throw BadArguments("--report reports a run or its preview: not with "
                               "--restore-previous");
    }
}

} // namespace

// Shared by the option table and by BadArguments, so both carry the same program text. The
// synopsis is written by hand: a new option needs its place here as well as an entry in
// loteCommandLine.
const cli::Program kProgram{
    "calc-lote",
    "--home DIR --user U [--password-file F] (--store LOJA... | --all-stores)\n"
    "       (--list FILE | --workbook FILE) [--no-calc] [--allow-negative] [--keep-previous]\n"
    "       [--dry-run] [--max-change PCT] [--report FILE.xlsx|FILE.csv]\n"
    "   or: calc-lote --home DIR --user U [--password-file F] (--store LOJA... | --all-stores)\n"
    "       --restore-previous (--list FILE | --last) [--dry-run]",
    "Prices a list file or a workbook on a store's database without a window, through the\n"
    "batch window and run of the calculation screen, and prints the rows with the prices\n"
    "they now have. Exit status: 0 the run reached its end, 1 an error stopped it or nothing\n"
    "ran, 2 bad arguments, 128 + N when the signal N stopped it; with many stores, the worst\n"
    "of them."};

// Binds the usage error to this program, so that whoever throws gives only the reason.
BadArguments::BadArguments(const std::string& why) : cli::UsageError(kProgram, why) {}

// The table holds pointers into the given options, which must therefore outlive it and stay where
// they are until parsing is over. The type of the target shapes the option: --store fills a vector
// and may be repeated, while the bool switches take no value and leave the value's name empty.
cli::CommandLine loteCommandLine(LoteOptions& options) {
    return {kProgram,
            {
                {"--home", &options.home, "DIR",
                 "the program folder: dbconfig.ini, config_columns.ini, ListaCalculo/"},
                {"--user", &options.user, "U", "the database user"},
                {"--password-file", &options.passwordFile, "F",
                 "the file whose first line is the user's password"},
                {"--store", &options.stores, "LOJA",
                 "the store, as the store list shows it or as lists write it; again for more"},
                {"--all-stores", &options.allStores, "",
                 "every store, each with the rows of its own in the list or workbook"},
                {"--list", &options.list, "FILE", "a list file, opened as \"Abrir\" does"},
                {"--workbook", &options.workbook, "FILE",
                 "a workbook, imported by the home's config_columns.ini"},
                {"--no-calc", &options.noCalc, "", "\"Não calcular\": write the prices directly"},
                {"--allow-negative", &options.allowNegative, "",
                 "\"Permitir Lucro Negavito\": save rows whose profit is not above 0"},
                {"--keep-previous", &options.keepPrevious, "",
                 "\"Guardar Preço Anterior\": keep the previous prices"},
                {"--dry-run", &options.dryRun, "",
                 "preview the run exactly (rehearsed, then rolled back); write nothing"},
                {"--max-change", &options.maxChangeText, "PCT",
                 "refuse rows whose 30-day price moves more than PCT % (50; 0: off)"},
                {"--report", &options.report, "FILE", "also write the table to FILE.xlsx or .csv"},
                {"--restore-previous", &options.restorePrevious, "",
                 "undo: write back the prices kept by --keep-previous for the list's products"},
                {"--last", &options.last, "",
                 "with --restore-previous: the list of the last run (CalcTemp.xml)"},
            }};
}

LoteOptions parseLoteOptions(const std::vector<std::string>& arguments) {
    LoteOptions options;
    try {
        cli::parse(loteCommandLine(options), arguments);
    } catch (const cli::UsageError& error) {
        // Rethrown with the same reason, so that a caller meets one type for bad arguments,
        // whether parsing, the checks here or runBatch found them.
        throw BadArguments(error.why());
    }
    for (const auto& [name, value] :
         {std::pair{"--home", &options.home}, std::pair{"--user", &options.user}})
        if (value->empty())
            throw BadArguments(std::string(name) + " is missing");
    // Comes before the two modes part, so the undo gets the same checks of the stores and the
    // report.
    checkUndoReportAndStores(options);
    // The undo has its own rule for the source of the list and returns early: --last alone is
    // valid here but would fail the check for --list or --workbook further down.
    if (options.restorePrevious) {
        if (!options.workbook.empty())
            throw BadArguments("--restore-previous undoes a list: give --list or --last");
        // The undo would ignore what shapes a run: refused, so that none seems to take effect.
        for (const auto& [name, given] :
             {std::pair{"--no-calc", options.noCalc},
              std::pair{"--allow-negative", options.allowNegative},
              std::pair{"--keep-previous", options.keepPrevious},
              std::pair{"--max-change", !options.maxChangeText.empty()}})
            if (given)
                throw BadArguments(std::string(name) +
                                   " is an option of a run: not with --restore-previous");
        // Equal sides mean both or neither: with neither option it is true == true, with both
        // false == false, and both cases are refused. With --list alone it is false == true, which
        // passes.
        if (options.list.empty() == !options.last)
            throw BadArguments("--restore-previous needs either --list or --last");
        return options;
    }
    // The same comparison for a run: the two are equal when both files or no file is given, so
    // exactly one source gets through.
    if (options.list.empty() == options.workbook.empty())
        throw BadArguments("give either --list or --workbook");
    if (options.allowNegative && options.noCalc)
        throw BadArguments("--allow-negative applies to calculated rows: not with --no-calc");
    return options;
}

} // namespace lote

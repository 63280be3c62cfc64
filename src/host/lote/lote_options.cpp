#include "host/lote/lote_options.h"

namespace lote {

const cli::Program kProgram{
    "calc-lote",
    "--home DIR --user U [--password-file F] --store LOJA (--list FILE | --workbook FILE) "
    "[--no-calc] [--allow-negative] [--keep-previous] [--dry-run]",
    "Prices a list file or a workbook on a store's database without a window, through the\n"
    "batch window and run of the calculation screen, and prints the rows with the prices\n"
    "they now have. Exit status: 0 the run reached its end, 1 an error stopped it or nothing\n"
    "ran, 2 bad arguments, 128 + N when the signal N stopped it."};

BadArguments::BadArguments(const std::string& why) : cli::UsageError(kProgram, why) {}

cli::CommandLine loteCommandLine(LoteOptions& options) {
    return {kProgram,
            {
                {"--home", &options.home, "DIR",
                 "the program folder: dbconfig.ini, config_columns.ini, ListaCalculo/"},
                {"--user", &options.user, "U", "the database user"},
                {"--password-file", &options.passwordFile, "F",
                 "the file whose first line is the user's password"},
                {"--store", &options.store, "LOJA",
                 "the store, as the store list shows it or as lists write it"},
                {"--list", &options.list, "FILE", "a list file, opened as \"Abrir\" does"},
                {"--workbook", &options.workbook, "FILE",
                 "a workbook, imported by the home's config_columns.ini"},
                {"--no-calc", &options.noCalc, "", "\"Não calcular\": write the prices directly"},
                {"--allow-negative", &options.allowNegative, "",
                 "\"Permitir Lucro Negavito\": save rows whose profit is not above 0"},
                {"--keep-previous", &options.keepPrevious, "",
                 "\"Guardar Preço Anterior\": keep the previous prices"},
                {"--dry-run", &options.dryRun, "", "show what the run would price; write nothing"},
            }};
}

LoteOptions parseLoteOptions(const std::vector<std::string>& arguments) {
    LoteOptions options;
    try {
        cli::parse(loteCommandLine(options), arguments);
    } catch (const cli::UsageError& error) {
        throw BadArguments(error.why());
    }
    for (const auto& [name, value] :
         {std::pair{"--home", &options.home}, std::pair{"--user", &options.user},
          std::pair{"--store", &options.store}})
        if (value->empty())
            throw BadArguments(std::string(name) + " is missing");
    if (options.list.empty() == options.workbook.empty())
        throw BadArguments("give either --list or --workbook");
    if (options.allowNegative && options.noCalc)
        throw BadArguments("--allow-negative applies to calculated rows: not with --no-calc");
    return options;
}

} // namespace lote

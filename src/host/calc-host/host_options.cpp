/*
 * Turns the command line into HostOptions in one pass, where an option is either a switch or takes
 * the argument after it. Rules between options are checked after the loop, so their order on the
 * line does not matter. Each refusal throws through refuse.
 */
#include "host_options.h"

#include <stdexcept>

namespace host {
namespace {

const char* const kUsage = "usage: calc-host [--home DIR] [--user USER --password-file FILE] "
                           "[--db LOCATION] [--library PATH] [--open [--grab FILE.png]]";

[[noreturn]] void refuse(const std::string& why) {
    throw std::invalid_argument(why + "\n" + kUsage);
}

} // namespace

HostOptions parseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--open") {
            options.open = true;
            continue;
        }
        // Tested by itself so that the user is pointed to the file option instead of reading
        // "unknown option".
        if (option == "--password")
            refuse("--password is refused: give the password in a file (--password-file)");
        // Picks the field the value goes to; a repeated option overwrites the earlier value.
        std::string* value = option == "--home"            ? &options.home
                             : option == "--user"          ? &options.user
                             : option == "--password-file" ? &options.passwordFile
                             : option == "--db"            ? &options.database
                             : option == "--library"       ? &options.library
                             : option == "--grab"          ? &options.grab
                                                           : nullptr;
        if (value == nullptr)
            refuse("unknown option " + option);
        // The next argument is taken as it stands, even one that begins with dashes.
        if (i + 1 >= arguments.size())
            refuse(option + " needs a value");
        *value = arguments[++i];
    }
    if (!options.passwordFile.empty() && options.user.empty())
        refuse("--password-file needs --user");
    if (!options.grab.empty() && !options.open)
        refuse("--grab needs --open");
    return options;
}

} // namespace host

/*
 * Gives the layer its one way into the Firebird client, reads the client's status vectors for
 * their text and for signs of a lost connection, and words the first lines of the timeout and stop
 * errors.
 */
#include "platform/db/firebird.h"

#include "platform/db/database_error.h"

namespace db::fb {

Firebird::IMaster* master() {
    static Firebird::IMaster* const instance = Firebird::fb_get_master_interface();
    return instance;
}

std::string messageOf(const Firebird::FbException& error) {
    // The last byte is held back from the client and stays zero, so a longer text is cut at 4095
    // bytes and still ends properly.
    char buffer[4096] = {};
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer - 1, error.getStatus());
    return buffer;
}

bool isNetworkError(const Firebird::IStatus* status) {
    // The vector is items of a kind and a value (a counted string takes two); the codes are
    // the values of isc_arg_gds.
    const intptr_t* item = status->getErrors();
    while (item[0] != isc_arg_end) {
        if (item[0] == isc_arg_gds) {
            switch (item[1]) {
            case isc_network_error:
            case isc_net_read_err:
            case isc_net_write_err:
            case isc_lost_db_connection:
            case isc_conn_lost:
            case isc_att_shutdown:
                return true;
            default:
                break;
            }
        }
        // A counted string holds kind, length and pointer; a step of two would take its pointer
        // for the next kind.
        item += item[0] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

std::string noAnswerText(long seconds) {
    return "Servidor não respondeu em " + std::to_string(seconds) + " s";
}

std::string stoppedWaitText() {
    return "Espera pelo servidor interrompida por um sinal de parada";
}

} // namespace db::fb

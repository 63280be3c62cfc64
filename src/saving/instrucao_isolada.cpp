#include "saving/instrucao_isolada.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace calc {
namespace {

/// Rolls the transaction back unless it was committed; a failing rollback cannot undo more
/// than the engine already dropped, and the statement's own error is the one to report.
class DesfazSeFalhar {
public:
    explicit DesfazSeFalhar(db::Transaction& transacao) : transacao_(transacao) {}
    ~DesfazSeFalhar() {
        if (!transacao_.active())
            return;
        try {
            transacao_.rollback();
        } catch (const std::exception&) {
            // The handle is released by rollback() even then; the original error goes on.
        }
    }

private:
    db::Transaction& transacao_;
};

} // namespace

void executarIsolada(db::Transaction& transacao, db::Query& query) {
    transacao.restart();
    DesfazSeFalhar desfaz(transacao);
    query.exec();
    transacao.commit();
}

} // namespace calc

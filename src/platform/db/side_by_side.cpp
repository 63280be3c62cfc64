/*
 * The constructor moves the connection's own attachment into its store of kept ones, runs one
 * thread for each name that is not empty and joins them; the destructor puts the visits'
 * attachments into that same store. Each thread works at its own index of the visits, attachments
 * and errors, so they share these without a lock.
 */
#include "platform/db/side_by_side.h"

#include "platform/db/database.h"
#include "platform/db/database_impl.h"
#include "platform/error.h"

#include <optional>
#include <thread>

namespace db {

SideBySide::SideBySide(Database& connection, const std::vector<std::string>& names,
                       const Work& work)
    : connection_(connection), errors_(names.size()) {
    Database::Impl& own = *connection.impl_;
    own.reattach = false;
    const AttachmentKey leftKey = own.key();
    // Kept before the names are looked up, so that a visit to the database just left can take this
    // attachment.
    if (std::optional<Attachment> left = connection.leave(own.kept.most() > 0))
        own.kept.keep(leftKey, std::move(*left), own.watchdog);

    std::vector<std::optional<Attachment>> kept(names.size());
    // An empty name still gets a Database, so one index fits every vector: of "A", "" and "B", B
    // stays visit 2. The store is used here, before a thread starts.
    for (const std::string& name : names) {
        auto& visit = visits_.emplace_back(std::make_unique<Database>());
        visit->setDatabaseName(name);
        visit->setLogin(own.userName, own.password);
        if (!name.empty())
            kept[visits_.size() - 1] = own.kept.takeOut(visit->impl_->key());
    }
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty())
            continue;
        threads.emplace_back([this, &kept, &work, i] {
            Database& visit = *visits_[i];
            Database::Impl& impl = *visit.impl_;
            try {
                std::optional<Attachment>& attachment = kept[i];
                if (attachment &&
                    KeptAttachments::stillUsable(*attachment, impl.key(), impl.watchdog))
                    impl.current = std::move(*attachment);
                else
                    visit.connect();
                work(visit, i);
            } catch (...) {
                // An exception that left the thread's function would end the process.
                errors_[i] = std::current_exception();
            }
        });
    }
    // The threads refer to the local attachments and the caller's work, so they must end before
    // this returns.
    for (std::thread& thread : threads)
        thread.join();
}

SideBySide::~SideBySide() {
    Database::Impl& own = *connection_.impl_;
    for (const std::unique_ptr<Database>& visit : visits_) {
        own.attaches += visit->impl_->attaches;
        try {
            if (std::optional<Attachment> attachment = visit->leave(true))
                own.kept.keep(visit->impl_->key(), std::move(*attachment), own.watchdog);
        } catch (const platform::Error&) {
            // The attachment is closed already; the next visit attaches anew.
        }
    }
}

} // namespace db

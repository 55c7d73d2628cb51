// Who changed which node, and the way back.
#pragma once

#include <string>
#include <vector>

#include "tesselund/host/map/block_loader.h"

namespace tesselund::host {

class RollbackRecord : public Rollback {
public:
    RollbackRecord(Core& core, Database& database, BlockLoader& loader)
        : core_(core), database_(database), loader_(loader) {}

    std::optional<std::vector<RollbackAction>> get_node_actions(Cell centre, int range,
                                                                double seconds, int limit) override;
    // A node that somebody has changed since, or filled with items, stays, and that is a failure.
    RollbackOutcome revert_actions_by(std::string_view actor, double seconds) override;

    // The changes that follow are this actor's; with "", or the recording off, they are not
    // recorded.
    void set_actor(std::string actor);
    void node_changing(Cell cell, ContentId id, int param2) {
        if (!actor_.empty()) record(cell, id, param2);
    }

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved() { unsaved_.clear(); }

private:
    struct Change {
        RollbackAction action;
        int old_param2 = 0;
        std::string old_metadata;
    };

    bool is_recording() const { return core_.settings.is_on("enable_rollback_recording"); }
    void record(Cell cell, ContentId id, int param2);
    std::vector<Change> newest_first(double seconds,
                                     const std::function<bool(const RollbackAction&)>& is_wanted);
    std::optional<std::string> revert(const Change& change);

    Core& core_;
    Database& database_;
    BlockLoader& loader_;
    std::string actor_;
    std::vector<Change> unsaved_;
};

}  // namespace tesselund::host

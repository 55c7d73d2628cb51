// The statistics counters.
#pragma once

#include <map>
#include <string>

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/server.h"

namespace tesselund::host {

class Counters : public Statistics {
public:
    explicit Counters(Database& database) : database_(database) {}

    double get(std::string_view counter) override;
    void do_add(std::string_view key, std::string_view player, double amount) override;

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved() { unsaved_.clear(); }

private:
    Database& database_;
    // What was counted since the last save.
    std::map<std::string, double, std::less<>> unsaved_;
};

}  // namespace tesselund::host
